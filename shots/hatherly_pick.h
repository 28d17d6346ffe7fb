// HatherlyPick: the first-break picker that follows running amplitude statistics.
#pragma once
#include <span>

// The first break of one trace (1-based sample, 0 = none) found in up to four passes of
// halving threshold: three samples above the threshold while the running spread of the
// amplitudes and of their differences grows, the differences keeping one sign, then a
// build-up, a larger opposite swing and a livelier stretch after than before. scale is
// the trace's largest magnitude, noise the starting threshold as a fraction of it. A
// pick must lie in lo .. hi; hi beyond the trace counts as its last sample and lo below
// 1 as 1. The first 12 samples are always muted (those that exist).
int HatherlyPick(std::span<const float> x, float scale, float noise, int lo, int hi);
