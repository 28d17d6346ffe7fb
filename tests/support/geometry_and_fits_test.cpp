/*
 * Tests the winding number of a point against a polygon given as x and y arrays, GaussJordan's
 * in-place solve and inverse, and the least-squares fits FitLine, FitRms and FitProportional. In
 * these cases the winding functions give -1 for a point on the outline, 0 outside, and the number
 * of turns inside, whichever way the outline runs.
 */
#include "support/gauss_jordan.h"
#include "support/line_fit.h"
#include "support/winding_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(WindingNumber, InsideOutsideEdgeVertex)
{
    const float x[] = {0, 1, 1, 0};
    const float y[] = {0, 0, 1, 1};
    // On the unit square: the centre gives 1, a far point 0, an edge midpoint and a corner -1, and
    // a point left of the square 0.
    struct Case {
        float px, py;
        int expected;
    } cases[] = {{0.5f, 0.5f, 1}, {2, 2, 0}, {0, 0.5f, -1}, {0, 0, -1}, {-0.5f, 0.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WindingNumber(c.px, c.py, x, y, 4), c.expected) << c.px << "," << c.py;
    const float cw[] = {0, 0, 1, 1};
    const float cwY[] = {0, 1, 1, 0};
    EXPECT_EQ(WindingNumber(0.5f, 0.5f, cw, cwY, 4), 1) << "either orientation";
    const float repeated[] = {0, 1, 1, 1, 0};
    const float repeatedY[] = {0, 0, 0, 1, 1};
    EXPECT_EQ(WindingNumber(0.5f, 0.5f, repeated, repeatedY, 5), 1) << "a repeated vertex is skipped";
}

// The edge-counting variant agrees with the angle sum off the outline, and needs no
// tolerance on it: a point on the line of an edge but beyond its end is outside.
TEST(WindingNumber, ExactVariantAgrees)
{
    const float x[] = {0, 1, 1, 0.5f, 0};
    const float y[] = {0, 0, 1, 0.5f, 1}; // a notch from the top down to (0.5, 0.5)
    // The notch leaves (0.5, 0.75) outside and puts (0.75, 0.75) on its slanted edge. (2, 0) and
    // (-1, 0) lie on the line of the bottom edge but beyond its ends, so they count as outside.
    struct Case {
        float px, py;
        int expected;
    } cases[] = {{0.5f, 0.25f, 1},  {0.5f, 0.75f, 0},   {2, 0, 0},  {0, 0.5f, -1},   {1, 1, -1},
                 {0.25f, 0.25f, 1}, {0.75f, 0.75f, -1}, {-1, 0, 0}, {0.5f, 0.5f, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(WindingNumberExact(c.px, c.py, x, y, 5), c.expected) << c.px << "," << c.py;
        EXPECT_EQ(WindingNumber(c.px, c.py, x, y, 5), c.expected) << c.px << "," << c.py;
    }
    const float twice[] = {0, 1, 1, 0, 0, 1, 1, 0};
    const float twiceY[] = {0, 0, 1, 1, 0, 0, 1, 1};
    EXPECT_EQ(WindingNumberExact(0.5f, 0.5f, twice, twiceY, 8), 2) << "an outline walked twice";
    // With no vertices every point is outside.
    EXPECT_EQ(WindingNumberExact(0.5f, 0.5f, x, y, 0), 0);
}

TEST(GaussJordan, SolvesAndInverts)
{
    // 2x + y = 5, x + 3y = 10 -> x = 1, y = 3; identity second: inverse as well.
    std::vector<float> a = {2, 1, 1, 3, 5, 1, 0, 10, 0, 1};
    // The third argument is the number of right-hand columns. They follow the matrix one row at a
    // time, (5, 1, 0) then (10, 0, 1). So the solution lands in a[4] and a[7], and the inverse in
    // a[5], a[6], a[8] and a[9], which for this matrix is one fifth of (3, -1, -1, 2).
    EXPECT_EQ(GaussJordan(a.data(), 2, 3), 0);
    EXPECT_FLOAT_EQ(a[4], 1.0f);
    EXPECT_FLOAT_EQ(a[7], 3.0f);
    EXPECT_FLOAT_EQ(a[5], 0.6f);
    EXPECT_FLOAT_EQ(a[6], -0.2f);
    EXPECT_FLOAT_EQ(a[8], -0.2f);
    EXPECT_FLOAT_EQ(a[9], 0.4f);
}

TEST(GaussJordan, TinyFirstPivotLeavesArraysUnchanged)
{
    const std::vector<float> original = {1e-11f, 1, 1, 1, 2, 3};
    std::vector<float> a = original;
    // A first pivot of 1e-11 counts as too small: the call returns -1 and a keeps its values. A
    // matrix whose second column is twice its first also gives -1.
    EXPECT_EQ(GaussJordan(a.data(), 2, 1), -1);
    EXPECT_EQ(a, original);
    std::vector<float> singular = {1, 2, 2, 4, 1, 1};
    EXPECT_EQ(GaussJordan(singular.data(), 2, 1), -1);
}

TEST(LineFit, FitLineAndRms)
{
    // Here a is the intercept and b the slope. When all x are equal, or there is a single point,
    // the fit gives a = 0, b = 1 and rms 0. Large x offsets still fit exactly. For the last case
    // the mean x is 1.5 and the mean y is 2, Sxy = 6 and Sxx = 5, so b = 1.2 and a = 0.2. The
    // residuals ±0.2 and ±0.6 give squares summing to 0.8, and 0.8 / 4 = 0.2, so rms is sqrt(0.2).
    struct Case {
        std::vector<float> x, y;
        float a, b, rms;
    } cases[] = {
        {{1, 3}, {1, 5}, -1, 2, 0},
        {{2, 2, 2}, {1, 2, 3}, 0, 1, 0},
        {{5}, {7}, 0, 1, 0},
        {{1000001, 1000002, 1000003}, {1, 3, 5}, -2000001, 2, 0},
        {{0, 1, 2, 3}, {0, 2, 2, 4}, 0.2f, 1.2f, std::sqrt(0.2f)},
    };
    for (const Case& c : cases) {
        float a = 9, b = 9, rms = 9;
        FitLine(c.x.data(), c.y.data(), static_cast<int>(c.x.size()), a, b, rms);
        EXPECT_NEAR(a, c.a, 1e-4f * (1 + std::abs(c.a)));
        EXPECT_NEAR(b, c.b, 1e-5f);
        EXPECT_NEAR(rms, c.rms, 1e-5f);
    }
    // With no points FitRms gives 0, and a NaN residual gives 9999.
    EXPECT_EQ(FitRms(nullptr, nullptr, 0, 0, 0), 0.0f);
    const float x[] = {1};
    const float y[] = {NAN};
    EXPECT_EQ(FitRms(x, y, 1, 0, 1), 9999.0f);
}

TEST(LineFit, Proportional)
{
    const float x[] = {1, 2};
    const float y[] = {2, 4};
    float s = 0, err = 0;
    FitProportional(x, y, 2, s, err);
    EXPECT_FLOAT_EQ(s, 2.0f);
    EXPECT_FLOAT_EQ(err, 0.0f);
    // With no points both the slope and its error come back NaN.
    FitProportional(x, y, 0, s, err);
    EXPECT_TRUE(std::isnan(s) && std::isnan(err));
}
