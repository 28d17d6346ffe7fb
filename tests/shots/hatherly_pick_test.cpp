// HatherlyPick on synthetic traces: quiet noise, then a three-lobed arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "real_records.h"
#include "shots/hatherly_pick.h"

namespace {

// Faint deterministic noise, then from sample k0 (1-based) a wavelet of three lobes
// (+, -, +) of period 16 samples growing to amplitude 1, then a ringing coda.
std::vector<float> Arrival(int n, int k0, float gain = 1.0f)
{
    // gain scales noise and wavelet alike, so the ratio between them is the same for every gain. A
    // negative gain flips both.
    std::vector<float> x(n);
    for (int i = 1; i <= n; ++i) {
        float v = 0.003f * std::sin(2.3f * i) + 0.002f * std::sin(5.1f * i + 1.0f);
        if (i >= k0) {
            const float t = static_cast<float>(i - k0);
            // The ramp min(1, t / 8) reaches full amplitude after half a period, and exp(-t / 80)
            // makes the coda fade. At t = 0 the sine is 0.
            v += std::sin(6.2831853f * t / 16.0f) * std::min(1.0f, t / 8.0f) * std::exp(-t / 80.0f);
        }
        x[i - 1] = gain * v;
    }
    return x;
}

// The largest absolute sample, passed to HatherlyPick as the trace's scale.
float Scale(const std::vector<float>& x)
{
    float s = 0.0f;
    for (float v : x)
        s = std::max(s, std::fabs(v));
    return s;
}

// hi < 0 stands for the whole trace, up to x.size().
int Pick(const std::vector<float>& x, int lo = 1, int hi = -1, float noise = 0.0191f)
{
    return HatherlyPick(x, Scale(x), noise, lo, hi < 0 ? static_cast<int>(x.size()) : hi);
}

// Two arrivals: amplitude 1 from k1 (fading by k1 + 150), amplitude 5 from k2.
std::vector<float> TwoArrivals(int n, int k1, int k2)
{
    // From k2 on, the samples come from the five-times arrival, noise included. Before that,
    // samples from k1 + 150 are scaled by 0.01; with k1 = 100 and k2 = 500, samples 250 to 499 are
    // damped.
    std::vector<float> x = Arrival(n, k1);
    const std::vector<float> late = Arrival(n, k2, 5.0f);
    for (int i = k2; i <= n; ++i)
        x[i - 1] = late[i - 1];
    for (int i = k1 + 150; i < k2; ++i)
        x[i - 1] *= 0.01f;
    return x;
}

TEST(HatherlyPick, ArrivalIsPickedAtItsFirstSampleWhateverItsGainOrSign)
{
    for (int k0 : {40, 100, 300, 560}) {
        // 1e-6 checks that picking depends on shape relative to the scale, not on absolute size.
        for (float gain : {1.0f, 10.0f, -1.0f, 1e-6f}) {
            // The wavelet is 0 at k0 itself; its first non-zero sample is k0 + 1.
            EXPECT_EQ(Pick(Arrival(600, k0, gain)), k0 + 1) << "k0 " << k0 << " gain " << gain;
        }
    }
}

TEST(HatherlyPick, CandidateOutsideTheRangeIsSkippedAndTheSearchGoesOn)
{
    const std::vector<float> x = TwoArrivals(800, 100, 500);
    EXPECT_NEAR(Pick(x), 101, 1);
    // With lo = 150 the first onset at 101 is out of range, and the stronger arrival at 500 is
    // found at 501.
    EXPECT_EQ(Pick(x, 150), 501) << "the first arrival lies before lo";
    EXPECT_EQ(Pick(x, 1, 90), 0) << "nothing before hi";
}

TEST(HatherlyPick, ShortRangesMutedStartsAndDeadTracesGiveNoPick)
{
    EXPECT_EQ(Pick(Arrival(600, 100), 1, 13), 0) << "hi < 14: no statistics, no pick";
    std::vector<float> early(600, 0.0f);
    for (int i = 1; i <= 12; ++i)
        early[i - 1] = i % 2 ? 1.0f : -1.0f;
    EXPECT_EQ(Pick(early), 0) << "the first 12 samples are muted";
    EXPECT_EQ(Pick(std::vector<float>(600, 0.0f)), 0);
    EXPECT_EQ(Pick(std::vector<float>(600, std::numeric_limits<float>::quiet_NaN())), 0);
    // A zero or infinite scale must give no pick.
    EXPECT_EQ(HatherlyPick(Arrival(600, 100), 0.0f, 0.0191f, 1, 600), 0) << "no scale";
    EXPECT_EQ(HatherlyPick(Arrival(600, 100), std::numeric_limits<float>::infinity(), 0.0191f, 1, 600), 0);
}

TEST(HatherlyPick, ShortTracesAndRangesBeyondTheTraceStayInside)
{
    // Traces shorter than the muted start, and lo, hi outside the trace.
    for (int n = 0; n <= 40; ++n) {
        std::vector<float> x(n);
        for (int i = 0; i < n; ++i)
            x[i] = (i * 7919 % 13) - 6.0f;
        // The whole trace, a range wider than the trace at both ends, and a range wholly past its
        // end.
        for (auto [lo, hi] : {std::pair{1, n}, std::pair{-5, n + 100}, std::pair{n + 3, n + 9}}) {
            const int p = HatherlyPick(x, 6.0f, 0.0191f, lo, hi);
            EXPECT_GE(p, 0);
            EXPECT_LE(p, n);
        }
    }
}

TEST(HatherlyPick, RealRecordsGivePicksInsideEveryTrace)
{
    for (const std::string& file : RealSeg2Files()) {
        const TraceRecord& rec = RealRecord(file);
        for (int t = 1; t <= rec.NTRACE; ++t) {
            const int p =
                HatherlyPick(TraceSamples(rec, t), std::fabs(rec.TRACEMAX(t)), 0.0191f, 1, rec.NSAMP);
            EXPECT_GE(p, 0) << file << " trace " << t;
            EXPECT_LE(p, rec.NSAMP) << file << " trace " << t;
        }
    }
}

} // namespace
