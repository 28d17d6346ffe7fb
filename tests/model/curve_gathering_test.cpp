/*
 * Tests the gathering of picks into a CurvePair, whose curve 1 is gathered from shots at or near
 * the first position and curve 2 from shots at the second, and the look-ups made on such curves.
 * Survey builds a spread with two layers and room for every pick, and Curve reads one curve back,
 * 1-based. CollectPicksAtPosition fills the pair and updates a GraphFrame and a running largest
 * value that it never lowers. CurveTimeAt finds a time on one layer of a curve, while
 * LayerPickRange and CurveOverlap find where both curves carry a layer and the stretch of offsets
 * they share.
 */
#include "model/curve_gathering.h"

#include <gtest/gtest.h>

#include <vector>

#include "views/spread_fixture.h"

namespace {

struct Points {
    std::vector<float> x, t;
    std::vector<int> layer;
};

Points Curve(const CurvePair& pair, int c)
{
    Points p;
    const SpreadShot& s = pair.shots(c);
    for (int i = 1; i <= s.pickCount; ++i) {
        p.x.push_back(s.OFFSETS(i));
        p.t.push_back(s.TRTIMES(i));
        p.layer.push_back(s.ILAYER(i));
    }
    return p;
}

// Layer count 2 and a capacity of every pick of every shot, hidden and masked ones included, so a
// pair allocated with it has room for all; spacing defaults to 10.
Spread Survey(const std::vector<ShotSpec>& shots, float spacing = 10)
{
    Spread s = MakeSpread(shots);
    s.stationSpacing = spacing;
    s.layerCount = 2;
    s.gatherCapacity = 0;
    for (int k = 1; k <= s.shotCount; ++k)
        s.gatherCapacity += s.shots(k).pickCount;
    return s;
}

TEST(CollectPicksAtPositionTest, GathersBothSidesInOrderAndMergesEqualPositions)
{
    // Two shots at 0 (one 2.5 m off, a quarter station) and one at 40; a masked pick and a
    // hidden shot stay out.
    const Spread s = Survey({{0, {0, 10, 20, 30}, {0, 10, 15, 20}, {0, 0, 1, 1}, {0, 0, 1, 0}},
                             {2.5f, {-10, 10, 30}, {9, 14, 26}, {0, 1, 1}},
                             {40, {0, 10, 20, 30, 40}, {22, 18, 14, 10, 0}, {1, 1, 1, 0, 0}},
                             {40, {10, 20}, {77, 77}, {}, {}, {}, true}});
    // Both runs expect the same positions, layers, pair fields and frame; only the times of merged
    // points differ.
    for (bool shift : {false, true}) {
        CurvePair pair;
        ASSERT_TRUE(AllocCurvePair(pair, s, s.gatherCapacity));
        GraphFrame frame;
        int largest = 0;
        CollectPicksAtPosition(s, pair, 0, 40, 1, 2, 0.5f, 0.25f, largest, frame, shift);
        EXPECT_EQ(largest, 1);
        EXPECT_EQ(pair.layerCount, 2);
        EXPECT_EQ(pair.shots(1).shotInline, 0);
        EXPECT_EQ(pair.shots(2).shotDepth, 2);
        EXPECT_EQ(pair.shots(2).upholeTime, 0.25f);
        const Points forward = Curve(pair, 1);
        const Points reverse = Curve(pair, 2);
        // Shot 2's pick at -10 is not gathered, the masked 20 is left out, and its picks at 10 and
        // 30 merge with shot 1's, leaving three points.
        EXPECT_EQ(forward.x, (std::vector<float>{0, 10, 30}));
        // At 10 the second shot's 14 goes before the first's 10, at 30 its 26 after 20.
        // Shifting joins the rest of the curve to the second point of a pair.
        const std::vector<float> t = shift ? std::vector<float>{0, 10, 22} : std::vector<float>{0, 12, 23};
        EXPECT_EQ(forward.t, t) << "shift " << shift;
        EXPECT_EQ(forward.layer, (std::vector<int>{0, 1, 1})) << "the merged point keeps the first's layer";
        // The hidden fourth shot at 40 adds none of its 77 ms picks; curve 2 holds only the third
        // shot's five.
        EXPECT_EQ(reverse.x, (std::vector<float>{0, 10, 20, 30, 40}));
        EXPECT_EQ(reverse.t, (std::vector<float>{22, 18, 14, 10, 0}));
        EXPECT_FLOAT_EQ(frame.XORIG, 1.25f);
        EXPECT_FLOAT_EQ(frame.YPMAX, 3);
        EXPECT_EQ(frame.LBOTTOM, 0);
        EXPECT_NE(frame.LRIGHT, 0);
    }
}

TEST(CollectPicksAtPositionTest, AnEmptySideLeavesTheFrameAndNoSpacingGathersNothing)
{
    Spread s = Survey({{0, {0, 10}, {0, 10}}});
    CurvePair pair;
    ASSERT_TRUE(AllocCurvePair(pair, s, 4));
    GraphFrame frame;
    frame.XORIG = 7;
    int largest = 5;
    // Only the shot at 0 exists, so curve 2 stays empty and neither XORIG nor largest changes.
    CollectPicksAtPosition(s, pair, 0, 40, 0, 0, 0, 0, largest, frame, false);
    EXPECT_EQ(pair.shots(1).pickCount, 2);
    EXPECT_EQ(pair.shots(2).pickCount, 0);
    EXPECT_EQ(frame.XORIG, 7);
    EXPECT_EQ(largest, 5) << "never lowered";

    // With no station spacing both curves end empty, even the one filled before.
    s.stationSpacing = 0;
    CollectPicksAtPosition(s, pair, 0, 0, 0, 0, 0, 0, largest, frame, false);
    EXPECT_EQ(pair.shots(1).pickCount, 0);
    EXPECT_EQ(pair.shots(2).pickCount, 0);
}

TEST(CollectPicksAtPositionTest, ACurveNeverTakesMoreThanItsRoom)
{
    const Spread s = Survey({{0, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}}});
    CurvePair pair;
    // Room for three points: the six picks are cut to the first three, in order.
    ASSERT_TRUE(AllocCurvePair(pair, s, 3));
    GraphFrame frame;
    int largest = 0;
    CollectPicksAtPosition(s, pair, 0, 0, 0, 0, 0, 0, largest, frame, false);
    EXPECT_EQ(pair.shots(1).pickCount, 3);
    EXPECT_EQ(Curve(pair, 1).x, (std::vector<float>{0, 1, 2}));
}

TEST(CurveTimeAtTest, InterpolatesExtrapolatesWithinTheToleranceAndKeepsToTheLayer)
{
    const float x[] = {0, 10, 20, 30, 40};
    const float t[] = {0, 10, 15, 20, 25};
    const std::int32_t l[] = {0, 1, 1, 1, 2};
    struct Case {
        const char* what;
        int n;
        float at;
        int layer;
        float time;
    };
    // Tolerance 2 throughout, and 1e20 means no time. At 25 on layer 1 the time is 15 + 5 * 0.5 =
    // 17.5; with four points the last slope 0.5 carries 20 at 30 to 20.5 at 31; at -2 the lone
    // layer-0 point is exactly 2 away and gives none, though with n 1 it answers anywhere. At 35
    // and at 5 the interval's ends lie on different layers.
    const Case cases[] = {
        {"no points", 0, 5, 1, 1e20f},
        {"one point of the layer, anywhere", 1, 500, 0, 0},
        {"one point of another layer", 1, 0, 1, 1e20f},
        {"inside an interval", 5, 25, 1, 17.5f},
        {"on an inner point", 5, 20, 1, 15},
        {"beyond the end inside the tolerance", 4, 31, 1, 20.5f},
        {"the tolerance exactly beyond the first", 5, -2, 0, 1e20f},
        {"a layer change inside the interval", 5, 35, 1, 1e20f},
        {"the interval of the other layer", 5, 5, 1, 1e20f},
    };
    for (const Case& c : cases) {
        int hint = 0;
        EXPECT_FLOAT_EQ(CurveTimeAt(x, t, l, c.n, c.at, c.layer, 2, hint), c.time) << c.what;
    }

    // The hint is only a start: ordered and unordered look-ups give the same times.
    int hint = 0;
    // With n 4 the layer-1 points are 10, 20, 30, slope 0.5 on both sides of 20: at 27 the time is
    // 15 + 3.5 = 18.5, and 14, asked after 27, still gives 12.
    for (float at : {12.0f, 17.0f, 22.0f, 27.0f, 14.0f, 29.0f})
        EXPECT_FLOAT_EQ(CurveTimeAt(x, t, l, 4, at, 1, 2, hint),
                        at < 20 ? 10 + (at - 10) / 2 : 15 + (at - 20) / 2)
            << at;

    // A decreasing curve gives the same times.
    const float xd[] = {40, 30, 20, 10, 0};
    const float td[] = {25, 20, 15, 10, 0};
    const std::int32_t ld[] = {2, 1, 1, 1, 0};
    // Offsets run down here; at 30 the time is still 15 + 10 / 2 = 20.
    for (float at : {25.0f, 20.0f, 15.0f, 30.0f}) {
        int h = 0;
        EXPECT_FLOAT_EQ(CurveTimeAt(xd, td, ld, 5, at, 1, 2, h), 15 + (at - 20) / 2) << at;
    }
}

TEST(LayerPickRangeTest, RangesOfTheLayerAndTheirOverlap)
{
    const Spread s = Survey({{0, {0, 10, 20, 30}, {0, 10, 15, 20}, {0, 1, 0, 1}},
                             {40, {10, 20, 30, 40}, {18, 14, 10, 0}, {1, 1, 0, 0}}});
    CurvePair pair;
    ASSERT_TRUE(AllocCurvePair(pair, s, 8));
    GraphFrame frame;
    int largest = 0;
    // Curve 1 gets the first shot's picks at 0, 10, 20, 30 with layers 0, 1, 0, 1, and curve 2 the
    // second shot's at 10, 20, 30, 40 with layers 1, 1, 0, 0.
    CollectPicksAtPosition(s, pair, 0, 40, 0, 0, 0, 0, largest, frame, false);
    int f1, l1, f2, l2, n1, n2;
    bool failed = true;
    LayerPickRange(pair, 1, f1, l1, f2, l2, n1, n2, failed);
    EXPECT_FALSE(failed);
    // Layer 1 spans points 2 to 4 on curve 1 and 1 to 2 on curve 2; the counts are those spans, 4
    // - 2 + 1 = 3 with the layer-0 pick at 20 inside, and 2.
    EXPECT_EQ((std::vector<int>{f1, l1, f2, l2, n1, n2}), (std::vector<int>{2, 4, 1, 2, 3, 2}));
    float start = 0, end = 0;
    bool none = true;
    CurveOverlap(pair, f1, l1, f2, l2, start, end, none);
    EXPECT_FALSE(none);
    // The offsets overlap from 10, where both spans start, to 20, curve 2's last layer-1 point.
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 20);
    CurveOverlap(pair, 4, 4, 2, 2, start, end, none);
    EXPECT_TRUE(none) << "30 against 20";
    // Neither curve has a layer-2 point, so failed is set.
    LayerPickRange(pair, 2, f1, l1, f2, l2, n1, n2, failed);
    EXPECT_TRUE(failed);
}

} // namespace
