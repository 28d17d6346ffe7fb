/*
 * Tests the axis scalers, which choose a GraphFrame's start, step and interval count to cover a
 * spread's or a curve's values. The checks cover the 1e20 blank, which never widens an axis, and
 * synthetic times, which count only once calculated. They also cover empty spreads, a single shot
 * chosen by a 1-based index, and the curve scaler's different handling of negative times. Most
 * checks are bounds rather than exact values, leaving the scaler free in its choice of round
 * steps.
 */
#include "views/axis_scaling.h"

#include <gtest/gtest.h>

#include "spread_fixture.h"

namespace {

// Top of a frame's y axis in world units.
float YTop(const GraphFrame& f)
{
    // For example, a YSTART of 0, a YSTEP of 100 and an NYINT of 3 give a top of 300.
    return f.YSTART + static_cast<float>(f.NYINT) * f.YSTEP;
}

TEST(ScaleTimeAxis, StartsAtZeroAndSkipsBlanks)
{
    // Each shot lists its position, its pick positions and their times; 1e20 marks a missing time.
    Spread spread = MakeSpread({{0, {10, 20, 30}, {120, 140, 1e20f}}, {60, {40, 50}, {90, 260}}});
    GraphFrame f;
    ScaleTimeAxis(f, spread);
    EXPECT_EQ(f.YSTART, 0.0f);
    EXPECT_GE(YTop(f), 260.0f);
    // The highest real time is 260, so a top near 1e20 would mean the blank was counted.
    EXPECT_LT(YTop(f), 1000.0f) << "the blank time must not widen the axis";
    EXPECT_GE(f.NYINT, 1);
    EXPECT_LE(f.NYINT, 5);
    EXPECT_EQ(f.LYLOG, 0);
}

TEST(ScaleTimeAxis, SyntheticTimesCountOnlyWhenCalculated)
{
    ShotSpec shot{0, {10, 20}, {50, 60}};
    shot.synthetic = {400, 410};
    GraphFrame notCalculated;
    ScaleTimeAxis(notCalculated, MakeSpread({shot}));
    EXPECT_LT(YTop(notCalculated), 400.0f);

    shot.calculated = true;
    GraphFrame calculated;
    ScaleTimeAxis(calculated, MakeSpread({shot}));
    EXPECT_GE(YTop(calculated), 410.0f);
}

TEST(ScaleTimeAxis, NoShotsGivesUnitAxis)
{
    GraphFrame f;
    ScaleTimeAxis(f, Spread{});
    EXPECT_EQ(f.YSTART, 0.0f);
    // With no values at all the axis still spans at least 0 to 1.
    EXPECT_GE(YTop(f), 1.0f);
    EXPECT_LE(f.NYINT, 5);
}

TEST(ScaleDistanceAxis, CoversAllPickPositionsOnly)
{
    // The shot positions -50 and 250 lie outside the picks and must not widen the axis, as the
    // upper bounds on both ends check.
    Spread spread = MakeSpread({{-50, {-40, 1e20f, 30}, {1, 2, 3}}, {250, {110, 230}, {1, 2}}});
    GraphFrame f;
    ScaleDistanceAxis(f, spread);
    EXPECT_LE(f.XSTART, -40.0f);
    EXPECT_GT(f.XSTART, -100.0f);
    const float right = f.XSTART + static_cast<float>(f.NXINT) * f.XSTEP;
    EXPECT_GE(right, 230.0f);
    EXPECT_LT(right, 500.0f);
    EXPECT_LE(f.NXINT, 5);
}

TEST(ScaleShotTimeAxis, UsesOneShotAndMayGoNegative)
{
    Spread spread = MakeSpread({{0, {10, 20}, {-15, 80}}, {0, {10, 20}, {500, 900}}});
    GraphFrame f;
    // Index 1 selects the first shot, whose -15 may pull the start below zero, unlike
    // ScaleTimeAxis.
    ScaleShotTimeAxis(f, spread, 1);
    EXPECT_LE(f.YSTART, -15.0f);
    EXPECT_GE(YTop(f), 80.0f);
    EXPECT_LT(YTop(f), 500.0f);
}

TEST(ScaleShotTimeAxis, ShotWithoutTimesIsWidenedAroundZero)
{
    Spread spread = MakeSpread({{0, {}, {}}});
    GraphFrame f;
    ScaleShotTimeAxis(f, spread, 1);
    // A shot with no times gets at least -10 to 10 instead of a zero-width axis.
    EXPECT_LE(f.YSTART, -10.0f);
    EXPECT_GE(YTop(f), 10.0f);
}

TEST(ScaleCurveTimes, OnlyTheSecondArrayIsHeldAtZero)
{
    const FArray<float> observed = Reals({5, 20, 30});
    const FArray<float> fitted = Reals({-40, 25, 35});
    const FArray<float> reduced = Reals({8, 9, 10});
    GraphFrame f;
    ScaleCurveTimes(f, observed, fitted, reduced, 3);
    // The fitted -40 is ignored for the start, while the observed 5 still leaves it at 0.
    EXPECT_EQ(f.YSTART, 0.0f) << "a negative fitted time must not lower the axis";

    const FArray<float> reducedNegative = Reals({-12, 9, 10});
    ScaleCurveTimes(f, observed, fitted, reducedNegative, 3);
    // A negative value in the third array does lower the start.
    EXPECT_LE(f.YSTART, -12.0f);
    EXPECT_GE(YTop(f), 35.0f);
}

TEST(ScaleCurveDistance, CoversPositions)
{
    GraphFrame f;
    ScaleCurveDistance(f, Reals({12, 48, 96}), 3);
    EXPECT_LE(f.XSTART, 12.0f);
    EXPECT_GE(f.XSTART + static_cast<float>(f.NXINT) * f.XSTEP, 96.0f);
    EXPECT_LE(f.NXINT, 5);
}

} // namespace
