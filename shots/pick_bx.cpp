// The box first-break picker.
#include "shots/pick_bx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "support/array_stats.h"
#include "support/message_boxes.h"
#include "tracefiles/real_to_int.h"

namespace {

// Set by FailNextPickBxAllocation and cleared by the next PickBx call, which then takes its
// allocation-failure path without allocating anything.
bool failNextAllocation = false;

// Y(i): the trace smoothed over +-7 samples with weights 1/|d| (1 at the centre),
// normalised by the weights that fall inside the trace.
void SmoothTrace(std::span<const float> x, std::vector<float>& y)
{
    const int n = static_cast<int>(x.size());
    // y is 1-based: y[1] .. y[n] are written from x[0] .. x[n-1], y[0] is never touched, so y must
    // hold n + 1 entries. For n = 0 nothing is written.
    for (int i = 1; i <= n; ++i) {
        float sum = 0.0f, weights = 0.0f;
        for (int d = -7; d <= 7; ++d) {
            const int k = i + d;
            if (k < 1 || k > n)
                continue;
            // The weights are 1 for d = 0 and d = ±1, then 1/2, 1/3 .. 1/7. At i = 1 only d = 0 ..
            // 7 fall inside, so the divisor is 1 + 1 + 1/2 + .. + 1/7 rather than the full
            // two-sided sum.
            const float wd = d == 0 ? 1.0f : 1.0f / static_cast<float>(std::abs(d));
            sum += wd * x[k - 1];
            weights += wd;
        }
        // The centre sample always lies inside the trace, so weights is at least 1 and the
        // division is never by zero.
        y[i] = sum / weights;
    }
}

} // namespace

void FailNextPickBxAllocation()
{
    failNextAllocation = true;
}

void FindBoxPeaks(const std::vector<float>& w, int lo, int hi, int l, float base, float max, int pct,
                  int maxPairs, std::vector<BoxPeak>& pairs)
{
    pairs.clear();
    // Example: base 0, max 10, pct 40 gives level 4. Peaks must rise above 4 and troughs must fall
    // below -4.
    const float level = base + (max - base) * static_cast<float>(pct) / 100.0f;
    // Added in 64 bits so that a large lo + l cannot overflow. When the first box already reaches
    // hi, no pairs are returned.
    std::int64_t start = std::int64_t{lo} + l;
    if (start >= hi)
        return;
    int a = static_cast<int>(start);
    while (static_cast<int>(pairs.size()) < maxPairs) {
        int p = 0;
        // Index 0 serves as "none found", since the search starts above a, which is at least lo +
        // l. Both scans read w[i + 1] up to w[hi], so w must reach index hi.
        for (int i = a + 1; i <= hi - 1 && p == 0; ++i)
            if (w[i] >= w[i - 1] && w[i] > w[i + 1] && w[i] > level)
                p = i;
        if (p == 0)
            return;
        int q = 0;
        for (int i = p + 1; i <= hi - 1 && q == 0; ++i)
            if (w[i] >= w[i - 1] && w[i] < w[i + 1] && w[i] < -level)
                q = i;
        if (q == 0)
            return;
        // Example: a peak of 9 sets the limit at 6. A trough of -3 is kept, and a trough of 7
        // (possible when level is negative) is dropped.
        if (2.0f / 3.0f * w[p] >= w[q])
            pairs.push_back({w[p], p, w[q], q});
        if (q >= hi)
            return;
        // The next peak is searched for after this trough, so pairs never overlap and come out in
        // sample order. The loop ends at maxPairs or when no further peak or trough is found.
        a = q;
    }
}

int PickBx(std::span<const float> x, int lo, int hi, float dt, const BoxPickParams& params)
{
    // Capping n at 2^30 keeps n + 1 and the index sums below within int.
    const int n = static_cast<int>(std::min<std::size_t>(x.size(), 1u << 30));
    lo = std::max(lo, 1);
    hi = std::min(hi, n);
    // No pair list can hold more pairs than the trace has samples.
    const int maxPairs = std::clamp(params.maxima, 0, n);

    std::vector<float> y, w;
    std::vector<BoxPeak> pairs;
    try {
        // The test seam throws before anything is allocated, so a test goes through the same
        // handler as a real failure.
        if (failNextAllocation) {
            failNextAllocation = false;
            throw std::bad_alloc();
        }
        y.assign(n + 1, 0.0f);
        w.assign(n + 1, 0.0f);
        pairs.reserve(maxPairs);
    } catch (const std::bad_alloc&) {
        ShowInfo("Allocation failure in PickBx");
        // Returns 0, not -1, so a caller can tell an allocation failure from a trace without a
        // pick.
        return 0;
    }
    SmoothTrace(x.first(n), y);

    // The percentage is truncated: 37.9 becomes 37.
    const int pct = TruncToInt32(params.thresholdOfMaximum);
    // The tolerance is converted from ms to samples, with a minimum of 2. Example: 3 ms at dt 0.5
    // gives 6 samples, so half is 3.
    const int tol = std::max(NintToInt32(params.tolerance / dt), 2);
    const int half = tol / 2;
    const int steps = std::max(params.steps, 1);
    // The box length grows by this many samples per pass. Example: periods of 10 .. 50 ms at dt 1
    // with 8 steps gives 40 / 8 = 5. The minimum of 1 makes sure the loop always advances.
    const std::int64_t step = std::max(
        NintToInt32((params.periodMaximum - params.periodMinimum) / dt / static_cast<float>(steps)), 1);
    const std::int64_t lMax = std::min(n, NintToInt32(params.periodMaximum / dt));
    // A box of no samples sums nothing: the shortest box is one sample.
    std::int64_t l = std::max(NintToInt32(params.periodMinimum / dt), 1);
    if (l > lMax)
        return -1;

    // The start value lies below any ordinary peak. The first length that has a strong peak
    // therefore only records that peak and cannot yet return a pick.
    float prevPeak = -1e20f;
    int prevPos = 0;
    for (; l <= lMax; l += step) {
        const int len = static_cast<int>(l);
        // Each length fills only part of w, and FindBoxPeaks reads up to w[hi], so stale sums from
        // the previous length must be cleared.
        std::fill(w.begin(), w.end(), 0.0f);
        // v is the last sample of the first box. When it lies past the trace, the length gets no
        // pairs and base stays 0.
        const std::int64_t v64 = std::int64_t{lo} + len - 1;
        pairs.clear();
        float base = 0.0f;
        if (v64 <= n) {
            const int v = static_cast<int>(v64);
            for (int i = lo; i <= v; ++i)
                w[v] += y[i];
            float maxW = -1e20f;
            for (int f = 1; f <= hi - lo && lo + f <= n && v + f < n; ++f) {
                // This is a sliding sum: it drops y[lo + f - 1] and adds y[v + f]. Example: lo 5,
                // len 10 gives w[14] = y[5..14] and w[15] = w[14] - y[5] + y[15]. maxW covers w[v
                // + 1] onward, not w[v].
                w[v + f] = w[v + f - 1] - y[lo + f - 1] + y[v + f];
                maxW = std::max(maxW, w[v + f]);
            }
            // L + 1 sums over L: kept, the thresholds were tuned on it.
            float mean = 0.0f;
            // Entries past the last filled sum are still 0 from the clearing above, so they add
            // nothing.
            for (int i = v; i <= std::min(v + len, n); ++i)
                mean += w[i];
            mean /= static_cast<float>(len);
            float max = maxW;
            base = mean;
            if (params.usePower) {
                // The power range ends at hi - lo, not hi: kept as tuned.
                max = -1e20f;
                for (int i = v; i <= hi - lo; ++i) {
                    const float d = w[i] - mean;
                    // The squared deviation keeps its sign. Example: w = mean - 3 gives -9. The
                    // level then scales from 0 up to the largest of these values.
                    w[i] = d < 0.0f ? -d * d : d * d;
                    max = std::max(max, w[i]);
                }
                base = 0.0f;
            }
            FindBoxPeaks(w, lo, hi, len, base, max, pct, maxPairs, pairs);
        }

        // By default a strong peak is one above base: the mean box sum, or 0 in power mode.
        float g = base;
        if (params.useAverage) {
            std::vector<float> peaks;
            for (const BoxPeak& pr : pairs)
                peaks.push_back(pr.peak);
            // Example: pair peaks 4 and 6 with thresholdOfAverage 80 give g = 5 × 0.8 = 4. Peak 4
            // is not above g, so the pair with peak 6 is the strong one.
            g = MeanValid(peaks.data(), static_cast<int>(peaks.size())) * params.thresholdOfAverage / 100.0f;
        }
        const auto strong =
            std::find_if(pairs.begin(), pairs.end(), [g](const BoxPeak& pr) { return pr.peak > g; });
        if (strong != pairs.end()) {
            const int p = strong->peakAt;
            // The pick is accepted once the strong peak lies within half the tolerance of the
            // previous length's peak and is no larger than it.
            if (prevPos - half <= p && p <= prevPos + half && prevPeak >= strong->peak) {
                // Example: peak at 120, len 20 and cyclesBack 1 give 120 - 2 × 20 = 80. The clamp
                // keeps the result inside int and no later than the last sample.
                const std::int64_t pick = p - (std::int64_t{params.cyclesBack} + 1) * len;
                return static_cast<int>(std::clamp<std::int64_t>(pick, -std::numeric_limits<int>::max(), n));
            }
            prevPeak = strong->peak;
            prevPos = p;
        } else if (!pairs.empty()) {
            prevPeak = pairs.front().peak;
            prevPos = pairs.front().peakAt;
        }
    }
    // No length settled within the tolerance.
    return -1;
}
