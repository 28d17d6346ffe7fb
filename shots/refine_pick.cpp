// Pick refinement.
#include "shots/refine_pick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tracefiles/real_to_int.h"

namespace {

// The trimmed mean and root mean square of the first q samples; false when trimming
// leaves nothing.
bool NoiseLevel(std::span<const float> x, int q, float trim, std::vector<float>& sorted, float& rms,
                float& mean)
{
    sorted.assign(x.begin(), x.begin() + q);
    // NaN from a damaged file sorts last: a plain < would not order it and sort could run
    // off the array.
    std::sort(sorted.begin(), sorted.end(),
              [](float a, float b) { return (std::isnan(b) && !std::isnan(a)) || a < b; });
    const int t = std::max(NintToInt32(static_cast<double>(q) * trim), 0);
    if (t >= q - t)
        return false;
    float squares = 0.0f, sum = 0.0f;
    for (int i = t; i < q - t; ++i) {
        squares += sorted[i] * sorted[i];
        sum += sorted[i];
    }
    const float v = static_cast<float>(q - 2 * t);
    rms = std::sqrt(squares / v);
    mean = sum / v;
    return true;
}

// Samples e .. e + run of z (1-based) all beyond twice the level on the side of z(e).
bool RunHolds(const std::vector<float>& z, int e, int run, float level)
{
    const int n = static_cast<int>(z.size()) - 1;
    const bool up = z[e] > 0.0f;
    for (int k = 0; k <= run; ++k) {
        if (e + k > n)
            return false;
        if (up ? !(z[e + k] > 2.0f * level) : !(z[e + k] < -2.0f * level))
            return false;
    }
    return true;
}

} // namespace

void RefinePick(std::span<const float> x, int& pick, const RefinePickParams& params)
{
    const int n = static_cast<int>(std::min<std::size_t>(x.size(), 1u << 30));
    std::vector<float> sorted, z(n + 1);
    int p = pick;
    for (int iteration = 0; iteration < params.iterations; ++iteration) {
        if (p < 1 || p > n)
            return;
        int e = params.halfWindow;
        if (e > p)
            e = p - 1;
        else if (n < p + e + 5)
            e = n - p - 5;
        // e may still reach below sample 1 (e = p) or past n: the statistics and the scan
        // stay inside the trace.
        const int q = std::clamp(p + e, 1, n);
        float rms = 0.0f, mean = 0.0f;
        if (!NoiseLevel(x, q, params.trimFraction, sorted, rms, mean))
            return;
        for (int i = 1; i <= n; ++i)
            z[i] = x[i - 1] - mean;
        int found = 0;
        for (int cand = std::max(p - e, 1); cand <= std::min(p + e, n) && found == 0; ++cand) {
            if (std::fabs(z[cand]) < rms)
                continue;
            if (RunHolds(z, cand, params.runLength, rms))
                found = cand;
        }
        if (found == 0 || found == p)
            return;
        p = found;
        pick = p;
    }
}
