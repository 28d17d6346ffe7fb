// The wavelet picker: correlation of a trace with a wavelet cut from a trace, and the
// onset of the best three-lobed match in that correlation.
#pragma once
#include <span>
#include <vector>

#include "dialogs/pick_params.h"

// out(i) = (1/m) sum over k of x(i+k-1) w(k) for i = 1 .. n - m; the remaining outputs
// are 0 (all of them when the trace is no longer than the wavelet). out has n elements.
void CorrelateWavelet(std::span<float> out, std::span<const float> x, std::span<const float> w);

// The onset (1-based sample of c, 0 = none): a coarse scan for a peak flanked by two
// opposite lobes lobe samples away, each later match replacing the earlier one when it is
// p1 times stronger, then the best-scoring sample within one lobe of it. scale is the
// largest magnitude of c, p1 .. p3 the three WaveletPickParams. lobe below 1 finds nothing.
int FindWaveletOnset(std::span<const float> c, float scale, float p1, float p2, float p3, int lobe);

// The lobe spacing of a wavelet of m samples: max((m + 3) div 4, 3).
int WaveletLobe(int m);

// The onset of the wavelet in one trace as every wavelet picker finds it: the
// correlation into work (resized to the trace), its largest valid magnitude as the scale,
// FindWaveletOnset with the wavelet's lobe spacing.
int WaveletOnset(std::span<const float> x, std::span<const float> wavelet, const WaveletPickParams& params,
                 std::vector<float>& work);
