// HilbertTransform and InstantaneousFrequency on sinusoids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shots/trace_attributes.h"

namespace {

// Each step w is fed as a unit cosine and sine; the interior outputs must equal sin w within 1e-5,
// and both end samples must copy their inner neighbours.
TEST(InstantaneousFrequency, OfCosineAndSineIsTheSineOfTheStep)
{
    for (float w : {0.1f, 0.5f, 1.3f}) {
        const int n = 50;
        std::vector<float> a(n), b(n), out(n);
        for (int k = 1; k <= n; ++k) {
            a[k - 1] = std::cos(w * k);
            b[k - 1] = std::sin(w * k);
        }
        InstantaneousFrequency(out, a, b);
        for (int k = 2; k < n; ++k)
            ASSERT_NEAR(out[k - 1], std::sin(w), 1e-5f) << "w " << w << " k " << k;
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[n - 1], out[n - 2]);
    }
}

TEST(InstantaneousFrequency, SilentAndShortTracesGiveZero)
{
    // The output is filled with 9s first, so any sample the call does not write would show.
    std::vector<float> zeros(10, 0.0f), out(10, 9.0f);
    InstantaneousFrequency(out, zeros, zeros);
    EXPECT_EQ(out, zeros);
    // A two-sample trace gives zeros even though its values are not zero.
    std::vector<float> two{1.0f, 2.0f}, out2(2, 9.0f);
    InstantaneousFrequency(out2, two, two);
    EXPECT_EQ(out2, (std::vector<float>{0.0f, 0.0f}));
}

TEST(HilbertTransform, OfACosineIsTheSineInside)
{
    // Sum over odd k of (cos w(i+k) - cos w(i-k)) / k = -2 sin(wi) x (pi/4): -(pi/2) x the
    // sine, approached with many terms away from the ends.
    const int n = 2000, m = 400;
    const float w = 0.3f;
    std::vector<float> x(n), out(n);
    for (int k = 1; k <= n; ++k)
        x[k - 1] = std::cos(w * k);
    HilbertTransform(out, x, m);
    for (int k = 900; k <= 1100; ++k)
        ASSERT_NEAR(out[k - 1], -1.5707963f * std::sin(w * k), 0.02f) << "k " << k;
}

// With m = 2 only the odd offsets 1 and 3 enter, and a term whose index falls outside 1 ... 4 is
// dropped: out[0] = x[1] / 1 + x[3] / 3 = 2 + 4 / 3, and out[3] = -x[2] - x[0] / 3.
TEST(HilbertTransform, LeavesOutTermsBeyondTheEnds)
{
    const std::vector<float> x{1, 2, 3, 4};
    std::vector<float> out(4);
    HilbertTransform(out, x, 2); // k = 1, 3
    EXPECT_FLOAT_EQ(out[0], 2.0f + 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(out[1], 3.0f - 1.0f);
    EXPECT_FLOAT_EQ(out[2], 4.0f - 2.0f);
    EXPECT_FLOAT_EQ(out[3], -3.0f - 1.0f / 3.0f);
    // A negative term count leaves every output zero.
    HilbertTransform(out, x, -1);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

} // namespace
