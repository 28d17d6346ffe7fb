// Known answers of the generator from its first use in a run: each runs in a process of
// its own (re-executed, not forked), since the generator's state lives for the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "support/gaussian_deviate.h"

namespace {

// Exits 0 when every deviate matches within 5e-7 and the seed ends at 1, else 1.
template <typename Draw> void ExitOnMatch(const float (&expected)[6], int count, Draw draw)
{
    std::int16_t seed = 0;
    for (int i = 0; i < count; ++i)
        if (std::fabs(draw(seed) - expected[i]) > 5e-7f)
            std::exit(1);
    std::exit(seed == 1 ? 0 : 1);
}

class GaussianDeviateFirstUse : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GaussianDeviateFirstUse, UniformDeviatesFromSeedZero)
{
    const float expected[6] = {0.2742720f, 0.5690609f, 0.3253030f, 0.0560889f, 0.7483757f, 0.0f};
    EXPECT_EXIT(ExitOnMatch(expected, 5, UniformDeviate), ::testing::ExitedWithCode(0), "");
}

TEST_F(GaussianDeviateFirstUse, GaussianDeviatesFromSeedZero)
{
    const float expected[6] = {0.506912f, -1.656862f, -0.403419f, -0.158762f, -0.526755f, 1.514169f};
    EXPECT_EXIT(ExitOnMatch(expected, 6, GaussianDeviate), ::testing::ExitedWithCode(0), "");
}

} // namespace
