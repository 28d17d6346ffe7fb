/*
 * Checks the float array helpers against small hand-worked arrays: sums and means that pass over
 * blank values, strided dot products, scaled subtraction, offsets with a floor, and nearest-index
 * searches. Most of the file tests min/max widening. Long arrays reach both the vector lanes and
 * the scalar tail, and each result is compared with the keep-or-drop rule recomputed inline. The
 * tests also check which signed zero is reported. The copying and big-endian variants must give
 * the same range and write out the same floats.
 */
#include "support/array_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

TEST(ArrayStats, SumsAndMeansSkipBlanks)
{
    const float v[] = {1.0f, 1e20f, 3.0f, 2e10f};
    // With n = 1 only the first value is summed, and n = 0 gives 0.
    EXPECT_EQ(SumReals(v, 1), 1.0f);
    EXPECT_EQ(SumReals(v, 0), 0.0f);
    // 1e20 and 2e10 are both passed over, so the mean is (1 + 3) / 2 = 2 and the rms is sqrt((1 +
    // 9) / 2) = sqrt(5).
    EXPECT_EQ(MeanValid(v, 4), 2.0f);
    EXPECT_FLOAT_EQ(RmsValid(v, 4), std::sqrt(5.0f));
    const float blanks[] = {1e20f, 1e11f};
    // When every value is blank, the mean and the rms come out as 0, not as a division by a zero
    // count.
    EXPECT_EQ(MeanValid(blanks, 2), 0.0f);
    EXPECT_EQ(RmsValid(blanks, 2), 0.0f);
    // Only the 1.0 comes before the 1e20 at the second place, so the count is 1.
    EXPECT_EQ(CountBeforeEnd(v, 4), 1);
    EXPECT_EQ(CountBeforeEnd(v, 0), 0);

    const float x[] = {1, 9, 2, 9, 3};
    const float y[] = {4, 5, 6};
    // A stride of 2 on x takes 1, 2 and 3 and steps over the 9s.
    EXPECT_EQ(DotStride(x, 2, y, 1, 3), 1 * 4 + 2 * 5 + 3 * 6);
    EXPECT_EQ(DotStride(x, 2, y, 1, 0), 0.0f);
}

TEST(ArrayStats, InPlaceUpdates)
{
    float y[] = {10, 20, 30};
    const float x[] = {1, 2, 3};
    // Each y loses twice its x: 10 - 2 = 8, 20 - 4 = 16, 30 - 6 = 24.
    SubtractScaled(y, 2.0f, x, 3);
    EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{8, 16, 24}));
    // Adding -15 gives -7, 1 and 9, and the floor of 0 lifts the -7.
    OffsetWithFloor(y, 3, -15.0f, 0.0f);
    EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{0, 1, 9}));
    int k[] = {1, 5, 9};
    // Adding -4 gives -3, 1 and 5, and the floor of 2 lifts the first two.
    OffsetWithFloorInt(k, 3, -4, 2);
    EXPECT_EQ(std::vector<int>(k, k + 3), (std::vector<int>{2, 2, 5}));
}

TEST(ArrayStats, NearestIndex)
{
    const float v[] = {0.0f, 10.0f, 20.0f, 1e20f};
    // Indices are 1-based: 14 is nearest to 10, the second value.
    EXPECT_EQ(NearestIndex(v, 4, 14.0f), 2);
    EXPECT_EQ(NearestIndex(v, 4, 15.0f), 2) << "the first of equal distances";
    // NearestIndex gives 0 for an empty array, while NearestIndexWithin below gives -1.
    EXPECT_EQ(NearestIndex(v, 0, 15.0f), 0);
    // The target 1e20 is found at the fourth place, where v holds 1e20.
    EXPECT_EQ(NearestIndexWithin(1e20f, v, 4), 4);
    const float blank[] = {1e20f};
    EXPECT_EQ(NearestIndexWithin(0.0f, blank, 1), -1);
    EXPECT_EQ(NearestIndexWithin(0.0f, v, 0), -1);
}

TEST(ArrayStats, WidenMinMaxSkipsBlanksNaNAndDust)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the first three values the 1e20 is passed over. In the last four the NaN, the 1e-35 dust
    // and the -2e15 are all dropped, leaving only the 0.
    const float v[] = {5.0f, 1e20f, -3.0f, nan, 1e-35f, 0.0f, -2e15f};
    // The starting range is wider than any kept value, so the first kept value replaces both ends.
    float mn = 1e30f, mx = -1e30f;
    WidenMinMax(v, 3, mn, mx);
    EXPECT_EQ(mn, -3.0f);
    EXPECT_EQ(mx, 5.0f);
    mn = 1e30f;
    mx = -1e30f;
    WidenMinMax(v + 3, 4, mn, mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_EQ(mx, 0.0f);
}

TEST(ArrayStats, WidenMinMaxOfLongArraysKeepsTheRuleAndTheOrder)
{
    // Long arrays run in vector lanes: the same values as the rule one by one, and of the
    // zeros 0 and -0 the first one seen, as before.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> v(1003);
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = static_cast<float>(k % 97) - 40.0f;
    v[500] = -2e15f;
    v[501] = nan;
    v[502] = 1e-35f;
    v[1001] = 70.0f; // in the tail after the lanes
    float mn = 1e30f, mx = -1e30f;
    WidenMinMax(v.data(), static_cast<int>(v.size()), mn, mx);
    EXPECT_EQ(mn, -40.0f);
    EXPECT_EQ(mx, 70.0f);

    // The same while the values are copied, or converted from big-endian words.
    std::vector<unsigned char> big(4 * v.size());
    // Reverses each float's four bytes, which gives big-endian words on a little-endian machine.
    for (std::size_t k = 0; k < v.size(); ++k) {
        unsigned char b[4];
        std::memcpy(b, &v[k], 4);
        for (int j = 0; j < 4; ++j)
            big[4 * k + j] = b[3 - j];
    }
    for (bool swapped : {false, true}) {
        std::vector<float> out(v.size());
        mn = 1e30f;
        mx = -1e30f;
        if (swapped)
            BigEndianFloatsWidenMinMax(big.data(), out.data(), static_cast<int>(v.size()), mn, mx);
        else
            CopyFloatsWidenMinMax(v.data(), out.data(), static_cast<int>(v.size()), mn, mx);
        EXPECT_EQ(mn, -40.0f) << swapped;
        EXPECT_EQ(mx, 70.0f) << swapped;
        // The copy must hold the very same bits as v, whichever route wrote it.
        EXPECT_EQ(std::memcmp(out.data(), v.data(), 4 * v.size()), 0) << swapped;
    }

    // Each value at the edges of the rule, in the first and a middle vector step, at the
    // end of the steps and in the tail: every routine gives what the rule one by one gives.
    // The other values lie on the other side of zero, so that a value wrongly kept widens
    // the range.
    const float edges[] = {1e15f, std::nextafter(1e15f, 2e15f), -1e15f, 1e-30f, std::nextafter(1e-30f, 0.0f),
                           -1e-30f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), nan, 1e20f, -1e-35f};
    for (const float edge : edges) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{77}, std::size_t{255}, std::size_t{258}}) {
            std::vector<float> w(259);
            for (std::size_t k = 0; k < w.size(); ++k)
                w[k] = (std::signbit(edge) ? 1.0f : -1.0f) * (1.0f + static_cast<float>(k % 11) / 10.0f);
            w[at] = edge;
            float expectMin = 1e30f, expectMax = -1e30f;
            for (const float x : w) {
                const float a = std::abs(x);
                // A value is kept if it is zero or its magnitude lies in [1e-30, 1e15]. NaN fails
                // every comparison and the infinities exceed 1e15. The nextafter values lie just
                // outside the limits.
                if (a == 0.0f || (a >= 1e-30f && a <= 1e15f)) {
                    expectMin = std::min(expectMin, x);
                    expectMax = std::max(expectMax, x);
                }
            }
            std::vector<float> out(w.size());
            float copiedMin = 1e30f, copiedMax = -1e30f;
            CopyFloatsWidenMinMax(w.data(), out.data(), static_cast<int>(w.size()), copiedMin, copiedMax);
            mn = 1e30f;
            mx = -1e30f;
            WidenMinMax(w.data(), static_cast<int>(w.size()), mn, mx);
            EXPECT_EQ(mn, expectMin) << edge << " at " << at;
            EXPECT_EQ(mx, expectMax) << edge << " at " << at;
            EXPECT_EQ(copiedMin, expectMin) << edge << " at " << at;
            EXPECT_EQ(copiedMax, expectMax) << edge << " at " << at;
        }
    }

    // Only the first zero's sign should be reported, for both ends, even with -0 further on.
    std::vector<float> zeros(200, 0.0f);
    zeros[3] = -0.0f;
    zeros[150] = -0.0f;
    mn = 1e30f;
    mx = -1e30f;
    WidenMinMax(zeros.data(), 200, mn, mx);
    EXPECT_FALSE(std::signbit(mn)) << "the first zero is 0";
    EXPECT_FALSE(std::signbit(mx));
    zeros[0] = -0.0f;
    mn = 1e30f;
    mx = -1e30f;
    WidenMinMax(zeros.data(), 200, mn, mx);
    EXPECT_TRUE(std::signbit(mn)) << "the first zero is -0";
    EXPECT_TRUE(std::signbit(mx));
    // Starting the range at +0 makes the caller's zero the first one seen, so the -0 at index 0
    // does not replace it.
    mn = 0.0f;
    mx = 0.0f;
    WidenMinMax(zeros.data(), 200, mn, mx);
    EXPECT_FALSE(std::signbit(mn)) << "the caller's zero comes first";
    EXPECT_FALSE(std::signbit(mx));
    // Zero at one end only, the first zero well inside the lanes.
    std::vector<float> ramp(300);
    for (std::size_t k = 0; k < ramp.size(); ++k)
        ramp[k] = k < 150 ? 1.0f + static_cast<float>(k) : (k == 150 ? -0.0f : 0.0f);
    mn = 1e30f;
    mx = -1e30f;
    WidenMinMax(ramp.data(), 300, mn, mx);
    EXPECT_TRUE(std::signbit(mn)) << "the first zero is -0";
    EXPECT_EQ(mx, 150.0f);
}
