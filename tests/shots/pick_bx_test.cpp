// PickBx and FindBoxPeaks on synthetic traces and box-sum series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kit/kit_testing.h"
#include "real_records.h"
#include "shots/pick_bx.h"
#include "shown_messages.h"

namespace {

// Faint noise, then from sample k0 (1-based) a sine burst of the given period (samples).
std::vector<float> Burst(int n, int k0, float period, float amplitude = 1.0f)
{
    // The burst's sine is 0 at k0 itself, so the signal starts one sample later.
    std::vector<float> x(n);
    for (int i = 1; i <= n; ++i) {
        float v = 0.002f * std::sin(2.3f * i);
        if (i >= k0)
            v += amplitude * std::sin(6.2831853f * (i - k0) / period);
        x[i - 1] = v;
    }
    return x;
}

BoxPickParams Params(int cyclesBack = 0)
{
    BoxPickParams p;
    p.cyclesBack = cyclesBack;
    return p;
}

// Searches from sample 5 to the last sample.
int Pick(const std::vector<float>& x, const BoxPickParams& p, float dt = 1.0f)
{
    return PickBx(x, 5, static_cast<int>(x.size()), dt, p);
}

TEST(PickBx, BurstIsPickedWithinOneLongestPeriodBeforeItsOnset)
{
    for (int k0 : {100, 200, 300}) {
        const int p = Pick(Burst(600, k0, 8.0f), Params());
        // 15 samples is the longest box length, the range allowed before the onset.
        EXPECT_GE(p, k0 - 15) << "k0 " << k0;
        EXPECT_LE(p, k0) << "k0 " << k0;
    }
}

TEST(PickBx, CyclesBackMoveThePickByWholeBoxLengthsAndNegativeResultsAreKept)
{
    const std::vector<float> x = Burst(600, 40, 8.0f);
    const int p0 = Pick(x, Params(0));
    const int p1 = Pick(x, Params(1));
    // One cycle back moves the pick by a single box length, so the difference measures it.
    const int length = p0 - p1;
    ASSERT_GE(length, 7) << "a box is 7 to 15 samples long";
    ASSERT_LE(length, 15);
    EXPECT_EQ(Pick(x, Params(5)), p0 - 5 * length);
    // With the onset at 40 and a box of at least 7 samples, five lengths back reach past sample 1
    // into negative numbers.
    EXPECT_LT(p0 - 5 * length, 0) << "the result is returned as it is, not as -1";
}

TEST(PickBx, OneBoxLengthOrNoneCannotPick)
{
    const std::vector<float> x = Burst(600, 100, 8.0f);
    BoxPickParams p = Params();
    p.periodMaximum = p.periodMinimum; // one length only records its peak
    // -1 is the result when no usable pair is found.
    EXPECT_EQ(Pick(x, p), -1);
    p.periodMinimum = 20.0f; // shortest longer than longest
    EXPECT_EQ(Pick(x, p), -1);
    EXPECT_EQ(Pick(std::vector<float>(600, 0.0f), Params()), -1) << "a dead trace has no pair";
}

TEST(PickBx, StepsBelowOneActAsOne)
{
    const std::vector<float> x = Burst(600, 100, 8.0f);
    BoxPickParams one = Params();
    one.steps = 1;
    const int expected = Pick(x, one);
    for (int steps : {0, -3}) {
        BoxPickParams p = one;
        p.steps = steps;
        EXPECT_EQ(Pick(x, p), expected) << "steps " << steps;
    }
}

TEST(PickBx, AllocationFailureIsReportedAndGivesNoPick)
{
    KitTranscriptClear();
    FailNextPickBxAllocation();
    // An allocation failure gives 0, not the -1 of a trace without a pair.
    EXPECT_EQ(Pick(Burst(600, 100, 8.0f), Params()), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Allocation failure in PickBx"});
    EXPECT_GT(Pick(Burst(600, 100, 8.0f), Params()), 0) << "only the one call fails";
}

TEST(PickBx, OddParametersAndRangesStayInsideTheTrace)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each of the eight parameter sets changes one field from the defaults.
    std::vector<BoxPickParams> odd(8, Params());
    odd[0].periodMinimum = 0.0f;
    odd[1].periodMinimum = -5.0f;
    odd[2].periodMaximum = 1e30f;
    odd[3].tolerance = nan;
    odd[4].maxima = std::numeric_limits<int>::max();
    odd[5].cyclesBack = -1000;
    odd[6].cyclesBack = std::numeric_limits<int>::max();
    odd[7].periodMaximum = inf;
    // 5 lengths × 8 parameter sets × 4 steps × 3 ranges = 480 calls. Only the upper bound is
    // checked, since negative results are allowed.
    for (int n : {0, 1, 5, 20, 600})
        for (const BoxPickParams& p : odd)
            for (float dt : {1.0f, 0.0f, nan, 1e-30f})
                for (auto [lo, hi] : {std::pair{5, n}, std::pair{-3, n + 50}, std::pair{n + 2, n}}) {
                    // For n = 0 the vector is empty and k0 is 1.
                    const std::vector<float> x = Burst(n, n / 3 + 1, 8.0f);
                    EXPECT_LE(PickBx(x, lo, hi, dt, p), n) << "n " << n << " dt " << dt;
                }
}

TEST(PickBx, RealRecordsGivePicksInsideEveryTrace)
{
    for (const std::string& file : RealSeg2Files()) {
        const TraceRecord& rec = RealRecord(file);
        for (int t = 1; t <= rec.NTRACE; ++t)
            EXPECT_LE(PickBx(TraceSamples(rec, t), 5, rec.NSAMP, rec.SAMPINT, BoxPickParams{}), rec.NSAMP)
                << file << " trace " << t;
    }
}

// W(1..n) from a list (W[0] unused).
std::vector<float> Series(std::initializer_list<float> values)
{
    // A leading 0 makes w[i] the sample numbered i.
    std::vector<float> w{0.0f};
    w.insert(w.end(), values);
    return w;
}

TEST(FindBoxPeaks, ListsPeakTroughPairsAboveTheLevelInOrder)
{
    // A trough is the first rising sample below minus the level, so a bottom of two
    // equal samples ends at its second.   1  2  3  4  5  6   7   8  9 10 11  12  13 14 15
    const std::vector<float> w = Series({0, 0, 0, 0, 5, 1, -4, -4, 0, 6, 0, -6, -6, 0, 0});
    std::vector<BoxPeak> pairs;
    // The level is 20 % of 10.0. The last number caps the list at 10 pairs. Peak 5 meets its
    // trough at 8, and peak 10 at 13.
    FindBoxPeaks(w, 1, 15, 2, 0.0f, 10.0f, 20, 10, pairs); // level 2, peaks from sample 4
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].peakAt, 5);
    EXPECT_EQ(pairs[0].troughAt, 8);
    EXPECT_EQ(pairs[1].peakAt, 10);
    EXPECT_EQ(pairs[1].troughAt, 13);
    EXPECT_EQ(pairs[1].peak, 6.0f);
    EXPECT_EQ(pairs[1].trough, -6.0f);

    FindBoxPeaks(w, 1, 15, 2, 0.0f, 10.0f, 20, 1, pairs);
    EXPECT_EQ(pairs.size(), 1u) << "no more than maxPairs";
    // 55 % of 10.0 gives a level of 5.5, which only the peak of 6 exceeds.
    FindBoxPeaks(w, 1, 15, 2, 0.0f, 10.0f, 55, 10, pairs);
    ASSERT_EQ(pairs.size(), 1u) << "level 5.5: only the second peak";
    EXPECT_EQ(pairs[0].peakAt, 10);
    FindBoxPeaks(w, 1, 15, 14, 0.0f, 10.0f, 20, 10, pairs);
    EXPECT_TRUE(pairs.empty()) << "the search would start at hi";
    // The first trough would end at 8, beyond hi = 7.
    FindBoxPeaks(w, 1, 7, 2, 0.0f, 10.0f, 20, 10, pairs);
    EXPECT_TRUE(pairs.empty()) << "no trough before hi";
}

TEST(FindBoxPeaks, PairWhoseTroughLiesAboveTwoThirdsOfItsPeakIsDropped)
{
    // A negative level (the largest sum below the base) lets negative peaks through. Peak
    // 4 (-3) meets its trough at 6 (-1 > -2): dropped; peak 7 (0) with trough 9 is kept.
    //                                       1  2   3   4   5   6  7   8   9  10  11 12
    const std::vector<float> w = Series({0, 0, -6, -3, -4, -1, 0, -5, -5, -2, -2, 0});
    std::vector<BoxPeak> pairs;
    // 100 % of -10.0 gives a level of -10, low enough for the negative peaks.
    FindBoxPeaks(w, 1, 12, 1, 0.0f, -10.0f, 100, 10, pairs); // level -10
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].peakAt, 7);
    EXPECT_EQ(pairs[0].troughAt, 9);
}

} // namespace
