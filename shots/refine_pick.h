// RefinePick: moves an automatic pick onto the first sample near it where the trace
// clearly leaves its noise.
#pragma once
#include <span>

#include "dialogs/pick_params.h"

// pick (1-based sample, in and out) moves to the first sample within the half window
// around it that lies beyond the trimmed-RMS noise level of the trace up to a little past
// the pick and starts a run of samples all beyond twice that level on one side; repeated
// from the new pick until it stays. A run that would reach past the trace fails; the
// statistics and the scan stop at the last sample. Picks outside the trace stay.
void RefinePick(std::span<const float> x, int& pick, const RefinePickParams& params = {});
