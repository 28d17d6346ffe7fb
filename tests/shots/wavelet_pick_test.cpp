// The wavelet picker's correlation and onset search.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "real_records.h"
#include "shots/wavelet_pick.h"

namespace {

// One and a half cycles of a 12-sample period, tapered: the three lobes the onset search
// looks for once correlated.
std::vector<float> Wavelet()
{
    std::vector<float> w(18);
    for (int k = 0; k < 18; ++k)
        w[k] = std::sin(6.2831853f * k / 12.0f) * std::sin(3.14159265f * k / 17.0f);
    return w;
}

// Faint noise with the wavelet added from sample k0 (1-based).
std::vector<float> Embedded(int n, int k0, float amplitude = 1.0f)
{
    const std::vector<float> w = Wavelet();
    std::vector<float> x(n);
    for (int i = 1; i <= n; ++i)
        x[i - 1] = 0.01f * std::sin(2.3f * i) + 0.007f * std::sin(5.9f * i + 0.4f);
    for (int k = 0; k < static_cast<int>(w.size()) && k0 + k <= n; ++k)
        x[k0 + k - 1] += amplitude * w[k];
    return x;
}

TEST(CorrelateWavelet, SlidesTheWaveletAndLeavesTheTailZero)
{
    const std::vector<float> x{1, 2, 3, 4, 5};
    std::vector<float> out(5, 9.0f);
    CorrelateWavelet(out, x, std::vector<float>{1, 2});
    EXPECT_EQ(out, (std::vector<float>{2.5f, 4.0f, 5.5f, 0.0f, 0.0f}));
    for (int m : {5, 6, 40}) {
        std::vector<float> w(m, 1.0f);
        std::fill(out.begin(), out.end(), 9.0f);
        CorrelateWavelet(out, x, w);
        EXPECT_EQ(out, std::vector<float>(5, 0.0f))
            << "m " << m << ": a wavelet as long as the trace or longer";
    }
    std::fill(out.begin(), out.end(), 9.0f);
    CorrelateWavelet(out, x, std::vector<float>{});
    EXPECT_EQ(out, std::vector<float>(5, 0.0f)) << "no wavelet";
}

TEST(FindWaveletOnset, ConstantCorrelationPassesOnlyWithASidelobeFractionOfOne)
{
    // h = |a|, g = 3|a|: |h - g| / l = 1 exactly.
    const std::vector<float> c(100, 2.0f);
    EXPECT_EQ(FindWaveletOnset(c, 2.0f, 4.0f, 0.1f, 0.99f, 3), 0);
    // With p3 = 1 the first point passes, the raised threshold stops all later ones, and no
    // refinement score beats 0: the onset is 1 + L.
    EXPECT_EQ(FindWaveletOnset(c, 2.0f, 4.0f, 0.1f, 1.0f, 3), 4);
}

TEST(FindWaveletOnset, ShortCorrelationsAndNoLobeFindNothing)
{
    const std::vector<float> c(21, 2.0f);
    EXPECT_EQ(FindWaveletOnset(c, 2.0f, 4.0f, 0.1f, 1.0f, 3), 0) << "n = 7L";
    EXPECT_EQ(FindWaveletOnset(std::vector<float>(22, 2.0f), 2.0f, 4.0f, 0.1f, 1.0f, 3), 4) << "n = 7L + 1";
    EXPECT_EQ(FindWaveletOnset(std::vector<float>(100, 2.0f), 2.0f, 4.0f, 0.1f, 1.0f, 0), 0);
    EXPECT_EQ(FindWaveletOnset(std::vector<float>(100, 2.0f), 2.0f, 4.0f, 0.1f, 1.0f, -4), 0);
    EXPECT_EQ(FindWaveletOnset(std::vector<float>(100, 2.0f), 2.0f, 4.0f, 0.1f, 1.0f,
                               std::numeric_limits<int>::max()),
              0);
    EXPECT_EQ(FindWaveletOnset({}, 2.0f, 4.0f, 0.1f, 1.0f, 3), 0) << "an empty trace";
}

TEST(WaveletOnset, FindsTheWaveletWhereItWasPut)
{
    std::vector<float> work;
    for (int k0 : {50, 200, 431}) {
        for (float amplitude : {1.0f, -3.0f}) {
            const int onset =
                WaveletOnset(Embedded(500, k0, amplitude), Wavelet(), WaveletPickParams{}, work);
            EXPECT_NEAR(onset, k0, 0) << "k0 " << k0 << " amplitude " << amplitude;
        }
    }
}

TEST(WaveletOnset, RealRecordsGivePicksInsideEveryTrace)
{
    // The wavelet: 40 samples around the first break of refrapy 1.dat's trace 4 (52.2 ms).
    const TraceRecord& source = RealRecord("refrapy/field_example_02/1.dat");
    const std::span<const float> trace = TraceSamples(source, 4);
    const std::vector<float> wavelet(trace.begin() + 204, trace.begin() + 244);
    std::vector<float> work;
    for (const std::string& file : RealSeg2Files()) {
        const TraceRecord& rec = RealRecord(file);
        for (int t = 1; t <= rec.NTRACE; ++t) {
            const int p = WaveletOnset(TraceSamples(rec, t), wavelet, WaveletPickParams{}, work);
            EXPECT_GE(p, 0) << file << " trace " << t;
            EXPECT_LE(p, rec.NSAMP) << file << " trace " << t;
        }
    }
}

} // namespace
