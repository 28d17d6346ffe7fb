// Cutting the wavelet for the wavelet picker out of a trace.
#include "shots/selected_wavelet.h"

#include <algorithm>
#include <cmath>

bool CutWavelet(const TraceRecord& rec, int trace, int first, int last, SelectedWavelet& wavelet)
{
    if (trace < 1 || trace > rec.NTRACE || rec.NSAMP < 1)
        return false;
    first = std::clamp(first, 1, rec.NSAMP);
    last = std::clamp(last, 1, rec.NSAMP);
    if (first > last)
        std::swap(first, last);
    const int n = last - first + 1;
    double sum = 0.0;
    for (int k = first; k <= last; ++k)
        sum += rec.TRACES(k, trace);
    // A wavelet whose samples add up to nothing (or to no number) cannot be scaled by
    // their sum: the one selected before stays.
    if (!std::isfinite(sum) || sum == 0.0)
        return false;
    std::vector<float> samples(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // A quarter cosine from 1 at the first sample to 0 at the last.
        const double taper = n > 1 ? std::cos((k - 1) * 1.570796 / (n - 1)) : 1.0;
        samples[static_cast<std::size_t>(k - 1)] =
            static_cast<float>(rec.TRACES(first + k - 1, trace) * taper / sum);
    }
    wavelet.samples = std::move(samples);
    wavelet.dt = rec.SAMPINT;
    wavelet.selected = true;
    return true;
}
