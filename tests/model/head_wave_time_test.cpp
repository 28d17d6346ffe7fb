/*
 * Checks the head-wave travel time and critical offset of layered models in three ways: against
 * hand-worked answers on flat layers, against zero for refractors the model does not have, and
 * against the textbook intercept-time formula on random flat stacks.
 */
#include "model/head_wave_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model_fixture.h"

namespace {

TEST(HeadWaveTime, KnownAnswers)
{
    GraphFrame frame;
    const LayeredModel two = FlatLayers(500, {2000}, {10});
    // Times come out in milliseconds: 100 m at 2000 m/s is 50 ms, and the two legs through the 10
    // m layer add 2·10·cos(asin(500/2000))/500 s = 38.73 ms.
    EXPECT_NEAR(HeadWaveTime(two, 0, 100, 0, 1, frame), 88.7298, 1e-3);
    EXPECT_NEAR(HeadWaveTime(two, 100, 0, 0, 1, frame), 88.7298, 1e-3) << "either direction";
    // A shot 4 m down shortens its own leg to 6 m, so the legs give (10 + 6)·0.9682/500 s = 30.98
    // ms on top of the 50 ms.
    EXPECT_NEAR(HeadWaveTime(two, 0, 100, 4, 1, frame), 80.9839, 1e-3) << "a buried shot";
    // This is the 10 m depth times tan(asin(500/2000)) = 10 · 0.2582.
    EXPECT_NEAR(CriticalOffset(two, 50, 1), 2.58199, 1e-5);

    // Below the second layer the legs follow Snell's law: 31.2673 ms, not the 32.0153 of
    // the surface layer's velocity in every tangent.
    const LayeredModel three = FlatLayers(500, {1500, 3000}, {5, 15});
    // Subtracting 200 m at 3000 m/s leaves the intercept 2·(5·cos i1/500 + 10·cos i2/1500), with
    // sin i1 = 500/3000 and sin i2 = 1500/3000, which is 2·(9.860 + 5.774) ms. The second depth is
    // counted from the surface, so layer 2 is 10 m thick.
    EXPECT_NEAR(HeadWaveTime(three, 0, 200, 0, 2, frame) - 200 / 3.0, 31.2673, 1e-3);
    EXPECT_NEAR(HeadWaveTime(three, 0, 200, 0, 2, frame), 97.9339, 1e-3);
    const LayeredModel fast = FlatLayers(400, {1500, 4000}, {5, 20});
    EXPECT_NEAR(HeadWaveTime(fast, 0, 300, 0, 1, frame) - 300 / 1.5, 24.0947, 1e-3);
    EXPECT_NEAR(HeadWaveTime(fast, 0, 300, 0, 2, frame) - 300 / 4.0, 43.4152, 1e-3);
}

TEST(HeadWaveTime, RefractorsOutsideTheModelAndSlowerLayers)
{
    GraphFrame frame;
    const LayeredModel two = FlatLayers(500, {2000}, {10});
    // Refractor 0, a negative refractor and one past the last body all give zero rather than an
    // error.
    for (int n : {0, -1, 2}) {
        EXPECT_EQ(HeadWaveTime(two, 0, 100, 0, n, frame), 0.0f) << n;
        EXPECT_EQ(CriticalOffset(two, 0, n), 0.0f) << n;
    }
    EXPECT_EQ(HeadWaveTime(LayeredModel{}, 0, 100, 0, 1, frame), 0.0f);
    EXPECT_EQ(CriticalOffset(LayeredModel{}, 0, 1), 0.0f);

    // A second body slower than the first: its legs through body 1 are vertical.
    const LayeredModel slower = FlatLayers(500, {2000, 1500}, {10, 20});
    const double tan0 = 500 / std::sqrt(1500.0 * 1500 - 500 * 500);
    const double leg0 = 10 * std::sqrt(1 + tan0 * tan0);
    // The surface leg's tangent comes from 500 m/s against the 1500 m/s refractor, and the 10 m of
    // body 1 is crossed straight down and up.
    const double expected = (2 * leg0 / 500 + 2 * 10.0 / 2000 + (100 - 2 * 10 * tan0) / 1500) * 1000;
    EXPECT_NEAR(HeadWaveTime(slower, 0, 100, 0, 2, frame), expected, 1e-3);
}

// Flat layers of any count and increasing velocities: the textbook closed form.
TEST(HeadWaveTime, FlatLayersGiveTheTextbookTimes)
{
    // A fixed seed makes the 40 random stacks the same on every run.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    GraphFrame frame;
    for (int trial = 0; trial < 40; ++trial) {
        const FlatLayerSpec spec = RandomFlatLayers(random, 6);
        const LayeredModel m = spec.Model();
        const float x = 400 * unit(random);
        for (int n = 1; n <= spec.Bodies(); ++n) {
            const double expected = spec.Textbook(x, n);
            // The tolerance scales with the expected time.
            EXPECT_NEAR(HeadWaveTime(m, 0, x, 0, n, frame), expected, 1e-5 * expected) << trial << ", " << n;
        }
    }
}

} // namespace
