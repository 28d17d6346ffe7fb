/*
 * Tests linear interpolation over tables of nodes in float, double and integer forms, Lagrange
 * interpolation, and the bracket searches that find which interval holds x. The cases show values
 * beyond the table held at the end values, and a 1e20 node answered with the nearer node's value
 * instead of being mixed in. A caller's hint only speeds up the search and never changes the
 * answer. The halving search must agree with the scan on every ordered table.
 */
#include "support/interpolation.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(Interpolation, InterpLinearWithBlanksAndDirections)
{
    const float xs[] = {1, 2, 3};
    const float ys[] = {10, 1e20f, 30};
    const float down[] = {3, 2, 1};
    const float downY[] = {30, 20, 10};
    const float plainY[] = {10, 20, 30};
    // Where one end of an interval is 1e20, the nearer node's value is returned: 1.4 gives 10 and
    // 1.6 gives 1e20. At the midpoint 2.5 the first node wins.
    struct Case {
        const float* xs;
        const float* ys;
        float x;
        float expected;
    } cases[] = {
        {xs, ys, 1.4f, 10.0f},      {xs, ys, 1.6f, 1e20f},      {xs, ys, 5.0f, 30.0f},
        {xs, ys, 0.0f, 10.0f},      {xs, ys, 2.5f, 1e20f},      {down, downY, 2.5f, 25.0f},
        {down, downY, 0.5f, 10.0f}, {down, downY, 9.0f, 30.0f}, {xs, plainY, 2.75f, 27.5f},
        {xs, plainY, 1.25f, 12.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InterpLinear(c.xs, c.ys, 3, c.x), c.expected) << c.x;
    // A table of no nodes gives 0, and a table of one node gives that node's value.
    EXPECT_EQ(InterpLinear(xs, ys, 0, 2.0f), 0.0f);
    EXPECT_EQ(InterpLinear(xs, ys, 1, 2.0f), 10.0f);

    const float flat[] = {1, 2, 2, 3};
    const float flatY[] = {10, 20, 99, 30};
    // The zero-width interval at x = 2 is passed over, so 2.5 uses (2, 99) to (3, 30): 99 + 0.5 ×
    // (30 - 99) = 64.5.
    EXPECT_FLOAT_EQ(InterpLinear(flat, flatY, 4, 2.5f), 64.5f) << "a zero-width interval is never used";
}

// Two tables asked in turn, each with its own hint: the answers are those without hints,
// and each hint stays on its own table's interval.
TEST(Interpolation, InterpLinearWithTheCallersHint)
{
    const float xs[] = {0, 10, 20, 30, 40};
    const float up[] = {0, 1, 2, 3, 4};
    const float xs2[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const float twice[] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    int hint = 0, hint2 = 0;
    for (float x = -5; x <= 45; x += 2.5f) {
        EXPECT_FLOAT_EQ(InterpLinear(xs, up, 5, x, hint), InterpLinear(xs, up, 5, x)) << x;
        EXPECT_FLOAT_EQ(InterpLinear(xs2, twice, 10, x / 5, hint2), InterpLinear(xs2, twice, 10, x / 5)) << x;
    }
    InterpLinear(xs, up, 5, 25.0f, hint);
    InterpLinear(xs2, twice, 10, 7.5f, hint2);
    // The hint is left on the interval's first node: 25 lies between xs[2] = 20 and xs[3] = 30,
    // and 7.5 lies between xs2[7] and xs2[8].
    EXPECT_EQ(hint, 2);
    EXPECT_EQ(hint2, 7);
    hint = 99; // a hint from another table is only a first guess
    // Starting from hint 99, the search still finds 15 between 10 and 20, which gives 1.5.
    EXPECT_FLOAT_EQ(InterpLinear(xs, up, 5, 15.0f, hint), 1.5f);
}

TEST(Interpolation, ALookUpDoesNotDependOnEarlierLookUps)
{
    // A step at x = 5: the node belongs to the first interval, whichever table or point
    // was looked up before.
    const float step[] = {0, 5, 5, 10};
    const float stepY[] = {0, 0, 100, 100};
    const float other[] = {0, 1, 2, 3, 4, 5};
    const float otherY[] = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(InterpLinear(step, stepY, 4, 5.0f), 0.0f);
    EXPECT_EQ(InterpLinear(step, stepY, 4, 7.0f), 100.0f);
    EXPECT_EQ(InterpLinear(step, stepY, 4, 5.0f), 0.0f) << "after a look-up beyond the step";
    EXPECT_EQ(InterpLinear(other, otherY, 6, 4.5f), 4.5f);
    EXPECT_EQ(InterpLinear(step, stepY, 4, 5.0f), 0.0f) << "after a look-up in another table";

    // Nor does it depend on the caller's hint, wherever that was left.
    int hint = 0;
    for (float x : {0.5f, 4.0f, 5.0f, 6.0f, 5.0f, 9.5f, 1.0f, 5.0f})
        EXPECT_EQ(InterpLinear(step, stepY, 4, x, hint), InterpLinear(step, stepY, 4, x)) << x;
    // Starting hints inside, beyond and below the table all give the first interval's answer at
    // the step.
    for (int start : {2, 40, -3}) {
        hint = start;
        EXPECT_EQ(InterpLinear(step, stepY, 4, 5.0f, hint), 0.0f) << start;
    }
    const double stepD[] = {0, 5, 5, 10};
    int index = 0;
    InterpLinearD(stepD, stepY, 4, 7.0, index);
    EXPECT_EQ(InterpLinearD(stepD, stepY, 4, 5.0, index), 0.0f);
    // After a look-up at 7, the look-up at 5 sets index to 1, the interval that ends at the step.
    EXPECT_EQ(index, 1);
    const int stepI[] = {0, 5, 5, 10};
    const int stepIY[] = {0, 0, 100, 100};
    InterpLinearInt(stepI, stepIY, 4, 7);
    EXPECT_EQ(InterpLinearInt(stepI, stepIY, 4, 5), 0);
}

TEST(Interpolation, DoubleAndIntegerVariants)
{
    const double xs[] = {0.0, 10.0, 20.0};
    const float ys[] = {0.0f, 100.0f, 50.0f};
    int index = 0;
    EXPECT_FLOAT_EQ(InterpLinearD(xs, ys, 3, 15.0, index), 75.0f);
    // The double variant counts its index differently: 15 gives 2, anything before the table gives
    // 1, and anything past it gives 3.
    EXPECT_EQ(index, 2);
    InterpLinearD(xs, ys, 3, -1.0, index);
    EXPECT_EQ(index, 1);
    InterpLinearD(xs, ys, 3, 25.0, index);
    EXPECT_EQ(index, 3);

    const int xi[] = {0, 4};
    const int yi[] = {0, -10};
    // One quarter of the way from 0 to -10 is -2.5, which rounds to -3. At 3 the value is -7.5,
    // which rounds to -8, and at 9 it stays at the end value, -10.
    EXPECT_EQ(InterpLinearInt(xi, yi, 2, 1), -3) << "-2.5 rounds away from zero";
    EXPECT_EQ(InterpLinearInt(xi, yi, 2, 3), -8);
    EXPECT_EQ(InterpLinearInt(xi, yi, 2, 9), -10);
}

TEST(Interpolation, Lagrange)
{
    const float xs[] = {0, 1, 2};
    const float ys[] = {1, 2, 5}; // x^2 + 1
    // The three nodes fit x^2 + 1 exactly, so extrapolating to 3 gives 10. At a node the node's
    // value comes back exactly, and with no nodes the result is 0.
    EXPECT_FLOAT_EQ(LagrangeInterp(xs, ys, 3.0f, 3), 10.0f);
    EXPECT_EQ(LagrangeInterp(xs, ys, 1.0f, 3), 2.0f);
    EXPECT_EQ(LagrangeInterp(xs, ys, 1.0f, 0), 0.0f);
}

TEST(Interpolation, BracketIndexAndTies)
{
    const float up[] = {1, 2, 3};
    const float down[] = {3, 2, 1};
    // The plain search returns 1 before the table, n + 1 past it, the upper node's number between
    // nodes, and 0 on a node. The ties variant returns a bracket even on a node: 1, 2 and 4 for
    // the three nodes here.
    struct Case {
        const float* xs;
        float x;
        int plain;
        int ties;
    } cases[] = {
        {up, 0.5f, 1, 1}, {up, 1.0f, 0, 1}, {up, 1.5f, 2, 2},   {up, 2.0f, 0, 2},   {up, 2.5f, 3, 3},
        {up, 3.0f, 0, 4}, {up, 4.0f, 4, 4}, {down, 3.5f, 1, 1}, {down, 2.5f, 2, 2}, {down, 0.0f, 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BracketIndex(c.xs, 3, c.x), c.plain) << c.x;
        EXPECT_EQ(BracketIndexTies(c.xs, 3, c.x), c.ties) << c.x;
    }
    // An empty table gives 1 from both searches.
    EXPECT_EQ(BracketIndex(up, 0, 1.0f), 1);
    EXPECT_EQ(BracketIndexTies(up, 0, 1.0f), 1);
}

// The halving search answers as the scan does on every ordered table: rising, falling,
// with repeated nodes, all one value, one node; probes on, between and beyond the nodes.
TEST(Interpolation, OrderedBracketIndexAnswersAsTheScan)
{
    const std::vector<std::vector<float>> tables = {
        {1, 2, 3, 4, 5, 6, 7}, {9, 7, 5, 3, 1}, {1, 2, 2, 2, 3, 5, 5}, {5, 5, 3, 3, 1}, {4, 4, 4}, {2}, {1, 3},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const std::vector<float>& xs : tables) {
        const int n = static_cast<int>(xs.size());
        std::vector<float> probes = {nan, -1e30f, 1e30f};
        for (float x : xs)
            for (float d : {-0.5f, 0.0f, 0.5f})
                probes.push_back(x + d);
        for (float x : probes)
            EXPECT_EQ(BracketIndexOrdered(xs.data(), n, x), BracketIndex(xs.data(), n, x))
                << "n " << n << " first " << xs[0] << " x " << x;
    }
    // A null table of no nodes gives 1, as the scan does.
    EXPECT_EQ(BracketIndexOrdered(nullptr, 0, 1.0f), 1);
}
