// The Hatherly first-break picker.
#include "shots/hatherly_pick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/array_stats.h"

namespace {

// 1-based views of the per-call work arrays.
struct Work {
    explicit Work(int n) : y(n + 1, 0.0f), m(n + 1, 0.0f), sa(n + 1, 0.0f), d(n + 1, 0.0f), sd(n + 1, 0.0f) {}
    std::vector<float> y, m, sa, d, sd;
};

// Normalised and smoothed trace with its mean removed.
void Smooth(std::span<const float> x, float scale, std::vector<float>& y)
{
    const int n = static_cast<int>(x.size());
    std::vector<float> nrm(n + 1, 0.0f);
    for (int k = 1; k <= n; ++k)
        nrm[k] = 100000.0f * x[k - 1] / scale;
    for (int k = 1; k <= std::min(n, 12); ++k)
        nrm[k] = 0.0f;
    for (int k : {1, 2, n - 1, n})
        if (k >= 1 && k <= n)
            y[k] = nrm[k];
    for (int k = 3; k <= n - 2; ++k)
        y[k] = (nrm[k - 1] + 3.0f * nrm[k] + nrm[k + 1]) / 5.0f;
    const float mean = MeanValid(y.data() + 1, n);
    for (int k = 1; k <= n; ++k)
        y[k] -= mean;
}

// Running mean of |Y| and the running spreads of Y and of its differences, k = 4 .. hi - 10.
// The start sums take samples 2 .. 6 and the loop adds samples from 4 on, so 4 .. 6 count
// twice, and the divisor is k - 2: the thresholds were tuned on these figures.
void RunningStatistics(Work& w, int hi)
{
    float sumAbs = 0, sumSq = 0, sumAbsD = 0, sumSqD = 0;
    for (int k = 2; k <= 6; ++k) {
        w.d[k] = w.y[k] - w.y[k - 1];
        sumAbs += std::fabs(w.y[k]);
        sumSq += w.y[k] * w.y[k];
        sumAbsD += std::fabs(w.d[k]);
        sumSqD += w.d[k] * w.d[k];
    }
    for (int k = 4; k <= hi - 10; ++k) {
        const float h = static_cast<float>(k - 2);
        const float p = static_cast<float>(k - 3);
        w.m[k] = sumAbs / h;
        w.sd[k] = std::sqrt(std::fabs((sumSqD - h * (sumAbsD / h) * (sumAbsD / h)) / p) + 1e-20f);
        w.sa[k] = std::sqrt(std::fabs((sumSq - h * (sumAbs / h) * (sumAbs / h)) / p) + 1e-20f);
        sumAbs += std::fabs(w.y[k]);
        w.d[k] = w.y[k] - w.y[k - 1];
        sumSq += w.y[k] * w.y[k];
        sumSqD += w.d[k] * w.d[k];
        sumAbsD += std::fabs(w.d[k]);
    }
}

bool Rising(const std::vector<float>& v, int k)
{
    return v[k - 2] < v[k - 1] && v[k - 1] < v[k];
}

// Candidate k passes every test of the event's shape (threshold t).
bool IsOnset(const Work& w, int n, int k, float t)
{
    const std::vector<float>& y = w.y;
    if (!(t < std::fabs(y[k]) && t < std::fabs(y[k - 1]) && t < std::fabs(y[k - 2])))
        return false;
    if (!Rising(w.sa, k))
        return false;
    const bool positive = w.d[k - 2] >= 0.0f;
    if ((w.d[k - 1] >= 0.0f) != positive || (w.d[k] >= 0.0f) != positive)
        return false;
    if (!Rising(w.sd, k))
        return false;

    // Build-up to the event's extreme b.
    const float s = y[k - 2] < 0.0f ? -1.0f : 1.0f;
    const float p0 = s * y[k - 2];
    float peak = p0;
    int b = k - 2;
    for (int j = k - 1; j <= std::min(n, k + 98); ++j) {
        const float v = s * y[j];
        if (v >= peak) {
            peak = v;
            b = j;
        } else if (v < peak - 0.25f * t) {
            break;
        }
    }
    if (!(peak - p0 > t))
        return false;

    // A larger swing of the opposite sign after the extreme.
    float cur = y[b];
    float swing = t;
    for (int j = b + 1; j <= std::min(n, b + 101); ++j) {
        if (y[b] < 0.0f) {
            if (y[j] > cur) {
                swing = std::max(y[j] - cur, swing);
                cur = y[j];
            } else if (y[j] < cur - swing) {
                break;
            }
        } else if (y[b] > 0.0f) {
            if (y[j] < cur) {
                swing = std::max(cur - y[j], swing);
                cur = y[j];
            } else if (y[j] > cur + swing) {
                break;
            }
        }
    }
    if (!(2.5f * std::fabs(peak) < std::fabs(cur - y[b]) && std::fabs(peak) < std::fabs(cur) &&
          2.0f * t < std::fabs(cur)))
        return false;

    // Livelier after the onset than the trace was before it.
    float sum = 0.0f;
    int terms = 0;
    for (int i = 1; i <= 25 && k + i <= n; ++i, ++terms)
        sum += std::fabs(y[k + i]);
    const float after = terms > 0 ? sum / static_cast<float>(terms) : 0.0f;
    return after >= 2.5f * w.m[k - 2];
}

} // namespace

int HatherlyPick(std::span<const float> x, float scale, float noise, int lo, int hi)
{
    const int n = static_cast<int>(std::min<std::size_t>(x.size(), 1u << 30));
    if (!(scale > 0.0f) || !std::isfinite(scale))
        return 0; // a dead trace has no break
    lo = std::max(lo, 1);
    hi = std::min(hi, n);
    Work w(n);
    Smooth(x.first(n), scale, w.y);
    if (hi >= 14)
        RunningStatistics(w, hi);

    float t = 100000.0f * noise;
    for (int pass = 1; pass <= 4; ++pass) {
        int first = lo + 2;
        int last = hi;
        if (pass == 1) {
            first = 6;
            last = hi - 10;
        } else {
            t *= 0.5f;
        }
        for (int k = first; k <= last; ++k) {
            if (pass == 1)
                t = std::max(t, w.m[k]);
            if (IsOnset(w, n, k, t) && k - 2 >= lo && k - 2 <= hi)
                return k - 2;
        }
    }
    return 0;
}
