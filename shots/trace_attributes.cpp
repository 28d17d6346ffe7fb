// Trace attributes.
#include "shots/trace_attributes.h"

#include <algorithm>
#include <cstdint>

void HilbertTransform(std::span<float> out, std::span<const float> x, int m)
{
    // Every step is bounded by the shorter span, and m is clamped to 0 ... n, so no read leaves
    // the trace.
    const std::int64_t n = static_cast<std::int64_t>(std::min(out.size(), x.size()));
    const std::int64_t terms = std::min<std::int64_t>(std::max(m, 0), n);
    for (std::int64_t i = 0; i < n; ++i) {
        float sum = 0.0f;
        for (std::int64_t j = 0; j < terms; ++j) {
            const std::int64_t k = 2 * j + 1;
            // Terms whose sample would fall before the start or past the end are left out, so near
            // the ends the sum uses one side only.
            if (i + k < n)
                sum += x[i + k] / static_cast<float>(k);
            if (i - k >= 0)
                sum -= x[i - k] / static_cast<float>(k);
        }
        out[i] = sum;
    }
}

void InstantaneousFrequency(std::span<float> out, std::span<const float> a, std::span<const float> b)
{
    const std::size_t n = std::min({out.size(), a.size(), b.size()});
    std::fill(out.begin(), out.end(), 0.0f);
    if (n < 3)
        return;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const float power = a[k] * a[k] + b[k] * b[k];
        if (power > 0.0f)
            out[k] = (a[k] * 0.5f * (b[k + 1] - b[k - 1]) - b[k] * 0.5f * (a[k + 1] - a[k - 1])) / power;
    }
    // The ends have no central difference, so they copy their neighbours; with fewer than 3
    // samples the whole output stays 0 from the fill.
    out[0] = out[1];
    out[n - 1] = out[n - 2];
}
