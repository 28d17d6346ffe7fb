/*
 * Tests UniformDeviate and GaussianDeviate, which share one generator state for the whole run. A
 * negative seed restarts the sequence and is set to 1 on return. Gaussian deviates come in pairs,
 * and the second of a pair is handed out from a cache without drawing any uniforms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/gaussian_deviate.h"

namespace {

// The generator lives for the run. Every test takes Gaussian deviates in whole pairs, so
// the next test starts with no partner waiting.

std::vector<float> Uniforms(std::int16_t& seed, int n)
{
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(UniformDeviate(seed));
    return v;
}

TEST(GaussianDeviate, NegativeSeedRestartsTheSequenceAndBecomesOne)
{
    std::int16_t seed = -7;
    const std::vector<float> first = Uniforms(seed, 200);
    EXPECT_EQ(seed, 1);
    const std::vector<float> more = Uniforms(seed, 5);
    EXPECT_NE(more, std::vector<float>(first.begin(), first.begin() + 5)) << "seed 1 continues";

    seed = -7;
    EXPECT_EQ(Uniforms(seed, 200), first);
    seed = -8;
    EXPECT_NE(Uniforms(seed, 200), first) << "another seed, another sequence";
    for (float u : first) {
        EXPECT_GT(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

TEST(GaussianDeviate, DeviatesComeInPairsAndTheSecondDrawsNothing)
{
    std::int16_t seed = -3;
    const float a = GaussianDeviate(seed);
    const float b = GaussianDeviate(seed);
    const float u = UniformDeviate(seed);

    seed = -3;
    const float a2 = GaussianDeviate(seed);
    // This uniform is drawn while b is still cached, yet it equals u, which was drawn after b. So
    // handing out b took no uniforms.
    const float u2 = UniformDeviate(seed); // drawn while b waits in the cache
    const float b2 = GaussianDeviate(seed);
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(u2, u) << "the second of a pair must not draw uniforms";
}

TEST(GaussianDeviate, HasMeanZeroAndUnitSpread)
{
    std::int16_t seed = -11;
    const int n = 20000;
    double sum = 0, squares = 0;
    for (int i = 0; i < n; ++i) {
        const float g = GaussianDeviate(seed);
        ASSERT_TRUE(std::isfinite(g));
        sum += g;
        squares += double(g) * g;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.05);
    // The spread is the square root of the mean of squares minus the squared mean, checked to
    // within 0.05 of 1 over 20000 deviates.
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.05);
}

} // namespace
