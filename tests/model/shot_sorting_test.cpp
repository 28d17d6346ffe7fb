/*
 * Checks SortShots, which gathers the shot positions, receiver positions, per-position pick
 * extents and gather capacity of a Spread. Positions closer than a quarter station spacing count
 * as one, and hidden shots and blank picks are left out. When the line has no extent, the spacing
 * and end are found from the picks. Each test builds a spread with the shared fixture, sets the
 * line geometry, runs SortShots with a fresh SurveyPlan, and expects status to come back 0.
 */
#include "model/shot_sorting.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"
#include "views/spread_fixture.h"

namespace {

// Copies entries 1..n of a 1-based FArray into a vector so they can be compared whole.
std::vector<float> List(const FArray<float>& a, int n)
{
    std::vector<float> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(a(i));
    return v;
}

// Shots at the positions, each with one pick at its own position and one 5 m beyond.
Spread ShotsAt(const std::vector<float>& positions, float spacing)
{
    std::vector<ShotSpec> specs;
    for (float x : positions)
        specs.push_back({x, {x, x + 5}, {0, 5}});
    Spread s = MakeSpread(specs);
    s.stationSpacing = spacing;
    s.lineStart = -100;
    s.lineEnd = 100;
    return s;
}

// Takes the spread by value so that each case sorts its own copy. Status starts at 1, so a success
// must set it to 0.
std::vector<float> SortedShotPositions(Spread s)
{
    int status = 1;
    SurveyPlan plan;
    SortShots(s, status, plan, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.shotPositions.Extent(), s.shotPositionCount) << "cut to its count";
    return List(s.shotPositions, s.shotPositionCount);
}

TEST(SortShotsTest, ShotPositionsAreDistinctAndAQuarterStationApart)
{
    struct Case {
        const char* what;
        std::vector<float> shots;
        float spacing;
        std::vector<float> kept;
    };
    // Positions closer than a quarter spacing are merged, and the one nearer a station is kept. At
    // spacing 5 the quarter is 1.25: 10.2 and 9.0 are 1.2 apart, and 10.2 lies 0.2 off 10 while
    // 9.0 lies 1.0 off. At spacing 10, 14 and 16 are each 4 off a station, and the smaller one is
    // kept. In the chain 0, 1, 2, the 1 falls to 0, and 2 is then 2 from 0, so it stays.
    const std::vector<Case> cases = {
        {"equal positions once", {0, 10, 10, 20}, 5, {0, 10, 20}},
        {"the one further off the grid goes", {10.2f, 9.0f}, 5, {10.2f}},
        {"equally far: the first stays", {16, 14}, 10, {14}},
        {"exactly a quarter apart: both stay", {0, 1}, 4, {0, 1}},
        {"a chain compares the survivor again", {2, 1, 0}, 5, {0, 2}},
        {"no shots", {}, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedShotPositions(ShotsAt(c.shots, c.spacing)), c.kept) << c.what;
}

TEST(SortShotsTest, ReceiversExtentsAndGatherCapacity)
{
    // The hidden shot at 30 adds neither a position nor receivers. The shot at 0.5 is within 1.25
    // of 0 and joins that position. The 1e20 picks of the shot at 80 are blanks.
    Spread s = MakeSpread({{0, {0, 5, 10}, {1, 2, 3}},
                           {50, {}, {}},                               // no picks: position only
                           {30, {200, 300}, {1, 2}, {}, {}, {}, true}, // hidden: nothing
                           {0.5f, {10, 15, 20, 25}, {1, 2, 3, 4}},     // stands at 0
                           {80, {1e20f, 1e20f}, {1, 2}},               // blank positions
                           {100, {90, 95, 100}, {1, 2, 3}}});
    s.stationSpacing = 5;
    s.lineStart = 0;
    s.lineEnd = 100;
    int status = 1;
    SurveyPlan plan;
    SortShots(s, status, plan, 0);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(List(s.shotPositions, s.shotPositionCount), (std::vector<float>{0, 50, 80, 100}));
    // Receivers come out distinct and ascending, and the blank 1e20 appears only once, at the end.
    EXPECT_EQ(List(s.receiverPositions, s.receiverPositionCount),
              (std::vector<float>{0, 5, 10, 15, 20, 25, 90, 95, 100, 1e20f}));
    // Extents are kept per shot position. A position with no usable picks keeps the empty range
    // 1e30 / -1e30, as 50 and 80 do.
    EXPECT_EQ(List(s.positionMinima, 4), (std::vector<float>{0, 1e30f, 1e30f, 90}));
    EXPECT_EQ(List(s.positionMaxima, 4), (std::vector<float>{25, -1e30f, -1e30f, 100}));
    // Position 0 holds 3 + 4 = 7 picks, more than the 3 at position 100.
    EXPECT_EQ(s.gatherCapacity, 7) << "every pick of the shots standing at 0";
}

TEST(SortShotsTest, ReceiverListDoublesWithoutLosingEntriesAndCapacityCountsDenseGeophones)
{
    // Geophones every 0.1 m on stations 5 m apart: 1001 distinct positions.
    std::vector<float> x = Every(0, 100, 0.1f);
    ASSERT_EQ(x.size(), 1001u);
    Spread s =
        MakeSpread({{0, x, std::vector<float>(x.size(), 1.0f)}, {0.2f, x, std::vector<float>(x.size(), 1)}});
    s.stationSpacing = 5;
    s.lineStart = 0;
    s.lineEnd = 100;
    int status = 1;
    SurveyPlan plan;
    SortShots(s, status, plan, 0);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s.receiverPositionCount, 1001);
    // 1001 entries are used in a list of 2000, so the list grew past its starting size and still
    // kept every distinct position in strictly rising order.
    EXPECT_EQ(s.receiverPositions.Extent(), 2000);
    for (int i = 2; i <= 1001; ++i)
        ASSERT_LT(s.receiverPositions(i - 1), s.receiverPositions(i));
    EXPECT_EQ(s.gatherCapacity, 2002) << "both shots stand at 0";
}

TEST(SortShotsTest, FindsTheLineGeometryWhenTheLineHasNoExtent)
{
    // A spacing of 0 and a zero-length line leave SortShots to find both from the picks at 0, 5,
    // 20, 25, 40 and 45. The expected values match the step of 5 within each shot and the farthest
    // pick at 45.
    Spread s = ShotsAt({0, 20, 40}, 0);
    s.lineStart = s.lineEnd = 0;
    int status = 1;
    SurveyPlan plan;
    SortShots(s, status, plan, 0);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(s.stationSpacing, 5);
    EXPECT_FLOAT_EQ(s.lineEnd, 45);
    EXPECT_EQ(s.shotPositionCount, 3);
}

} // namespace
