// The wavelet picker's correlation and onset search.
#include "shots/wavelet_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "support/array_stats.h"

// out[i] is the mean product of w with x from sample i on, for i from 0 to n - m - 1; the rest of
// out, or all of it when n <= m, stays 0.
void CorrelateWavelet(std::span<float> out, std::span<const float> x, std::span<const float> w)
{
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t n = std::min(out.size(), x.size());
    const std::size_t m = w.size();
    if (m == 0 || n <= m)
        return;
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t i = 0; i < n - m; ++i) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < m; ++k)
            sum += x[i + k] * w[k];
        out[i] = scale * sum;
    }
}

int FindWaveletOnset(std::span<const float> c, float scale, float p1, float p2, float p3, int lobe)
{
    const std::int64_t n = static_cast<std::int64_t>(c.size());
    if (lobe < 1)
        return 0;
    const std::int64_t l = lobe;
    if (n == 0)
        return 0;
    // C(1) .. C(n), counted from 1 as the search is written.
    const auto C = [&c](std::int64_t i) { return c[static_cast<std::size_t>(i - 1)]; };

    // The threshold starts at p2 times the correlation's largest magnitude; each accepted triple
    // a, b, cc spaced lobe apart raises it to p1 * min(g, h). d is therefore the last triple that
    // is strong enough and balanced within p3, centred at i + lobe.
    float t = scale * p2;
    std::int64_t d = 0;
    // Stops 7 lobes before the end; a shorter correlation finds nothing and d stays 0.
    for (std::int64_t i = 1; i <= n - 7 * l; ++i) {
        const float a = C(i), b = C(i + l), cc = C(i + 2 * l);
        const float h = std::fabs(b - a - cc);
        const float g = std::fabs(a) + std::fabs(b) + std::fabs(cc);
        const float len = 0.5f * (h + g) + 1e-10f;
        if (t < h && t < g && std::fabs(cc - a) / len <= p3 && std::fabs(h - g) / len <= p3) {
            d = i + l;
            t = p1 * std::min(g, h);
        }
    }

    double best = 0.0;
    // Refines d within one lobe either side, keeping j - lobe >= 1 and j + lobe <= n; a d of 0
    // gives an empty loop and 0 is returned.
    const std::int64_t first = std::max(d - l, l + 1);
    const std::int64_t last = std::min(d + l, n - l);
    for (std::int64_t j = first; j <= last; ++j) {
        const float a = C(j - l), b = C(j), cc = C(j + l);
        const float h = std::fabs(b - cc - a);
        const float g = std::fabs(a) + std::fabs(b) + std::fabs(cc);
        const float score = 0.5f * (h + g) - std::fabs(cc - a) - std::fabs(h - g);
        // Only a positive score moves d, so a window without one keeps the first search's d.
        if (static_cast<double>(score) > best) {
            best = score;
            d = j;
        }
    }
    return static_cast<int>(d);
}

int WaveletLobe(int m)
{
    // A quarter of the wavelet length rounded up, at least 3: 20 samples give 5 and 8 give 3.
    return std::max((m + 3) / 4, 3);
}

int WaveletOnset(std::span<const float> x, std::span<const float> wavelet, const WaveletPickParams& params,
                 std::vector<float>& work)
{
    // work is resized to x and fully rewritten; the returned onset is a 1-based index into it, 0
    // for none.
    work.resize(x.size());
    CorrelateWavelet(work, x, wavelet);
    float mn = 1e30f, mx = -1e30f;
    WidenMinMax(work.data(), static_cast<int>(work.size()), mn, mx);
    const float scale = std::fabs(std::max(std::fabs(mn), mx));
    return FindWaveletOnset(work, scale, params.laterPickIncrease, params.minimumAmplitude,
                            params.sidelobeDifference, WaveletLobe(static_cast<int>(wavelet.size())));
}
