// SimplePick: the level-and-step first-break picker of one trace.
#pragma once
#include <span>

// The first sample i (1-based) where the trace leaves the noise band in one direction and
// stays beyond it for a pulse of w samples without a step of stepFraction x scale against
// that direction; downward onsets are tested first. 0 when no sample qualifies, when the
// trace holds no more than 2w samples or when w < 1. Reads nothing past the last sample
// and allocates nothing, so training can call it millions of times.
int SimplePick(std::span<const float> x, float scale, float stepFraction, float levelFraction, int w);

// The pulse width in samples that every caller uses: nint(width / dt), at least 3. A
// width or interval that gives no finite count gives 3.
int SimplePulseSamples(float widthMs, float dtMs);
