// The time/intercept segment's shot curve and the Reassignment window's shot copies.
#include "grm/grm_shot_gathering.h"

#include <gtest/gtest.h>

#include <vector>

#include "views/spread_fixture.h"

namespace {

// Flat-layer results with one row in column 2: the segment's shot at `shot`, its first
// position at `first`.
TimeInterceptResults OneFlatRow(float shot, float first)
{
    // Both arrays are 1 by 2, so only row 1 and columns 1 to 2 are held; later cases use row 2 and
    // column 3 to fall outside.
    TimeInterceptResults r;
    r.POSFLAT.Allocate(1, 2);
    r.POSFIRST.Allocate(1, 2);
    r.POSFLAT(1, 2) = shot;
    r.POSFIRST(1, 2) = first;
    return r;
}

CurvePair EmptyPair(const Spread& survey)
{
    // Room for 20 picks per curve. EXPECT_TRUE records a failed allocation without stopping the
    // test.
    CurvePair pair;
    EXPECT_TRUE(AllocCurvePair(pair, survey, 20));
    return pair;
}

// The curve gathered for a segment of shot position `shot` starting at `first`, from
// shots 10 apart.
CurvePair GatherFor(const std::vector<ShotSpec>& shots, float shot, float first, GraphFrame& frame)
{
    // Shots 10 apart match a station spacing of 10, so a quarter spacing is 2.5.
    Spread survey = MakeSpread(shots);
    survey.stationSpacing = 10;
    const TimeInterceptResults results = OneFlatRow(shot, first);
    CurvePair pair = EmptyPair(survey);
    // The gather always reads row 1, column 2, the only row OneFlatRow fills.
    CollectSegmentShotCurve(survey, results, pair, 1, 2, frame);
    return pair;
}

std::vector<float> Points(const FArray<float>& a, int n)
{
    // Copies the first n entries of a 1-based array into a vector so whole curves can be compared.
    std::vector<float> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(a(i));
    return v;
}

} // namespace

TEST(SegmentShotCurve, TakesTheShotsAtTheSegmentsPositionOnItsSide)
{
    // d = 10: 52.5 is a quarter spacing from 50, 52.6 is farther; the hidden shot and the
    // masked pick never count.
    Spread survey = MakeSpread({
        {50, {40, 50, 60, 70}, {10, 0, 10, 20}, {0, 0, 1, 1}, {0, 0, 0, 1}},
        {52.5f, {30, 80, 90}, {25, 30, 40}, {0, 1, 1}},
        {52.6f, {45, 100}, {9, 50}},
        {50, {20, 110}, {5, 60}, {}, {}, {}, true},
    });
    // The layer count is copied into the curve pair and is checked after the gather.
    survey.stationSpacing = 10;
    survey.layerCount = 2;
    survey.gatherCapacity = 20;
    struct Case {
        float first;
        int entry; // the one that receives the points
        std::vector<float> positions;
        std::vector<float> times;
        std::vector<int> layers;
    };
    // A first position beyond the shot (60) fills entry 1 with picks at or past 50: 50 and 60 from
    // the shot at 50 (70 is masked), then 80 and 90 from the shot at 52.5. A first position before
    // it (40) fills entry 2 with 30 from 52.5, then 40 and 50.
    for (const Case& c : {Case{60, 1, {50, 60, 80, 90}, {0, 10, 30, 40}, {0, 1, 1, 1}},
                          Case{40, 2, {30, 40, 50}, {25, 10, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.entry);
        const TimeInterceptResults results = OneFlatRow(50, c.first);
        CurvePair pair = EmptyPair(survey);
        // Stale counts are set in both entries, so the check on the other entry shows it is
        // cleared to 0.
        pair.shots(1).pickCount = 7; // left from an earlier gather
        pair.shots(2).pickCount = 7;
        GraphFrame frame;
        CollectSegmentShotCurve(survey, results, pair, 1, 2, frame);
        const SpreadShot& curve = pair.shots(c.entry);
        // 3 - c.entry picks the entry that did not receive points.
        EXPECT_EQ(pair.shots(3 - c.entry).pickCount, 0);
        EXPECT_EQ(Points(curve.OFFSETS, curve.pickCount), c.positions);
        EXPECT_EQ(Points(curve.TRTIMES, curve.pickCount), c.times);
        std::vector<int> layers;
        for (int i = 1; i <= curve.pickCount; ++i)
            layers.push_back(curve.ILAYER(i));
        EXPECT_EQ(layers, c.layers);
        EXPECT_EQ(curve.shotInline, 52.5f) << "the last shot taken";
        EXPECT_EQ(pair.layerCount, 2);
        // One large panel labelled on three sides.
        EXPECT_EQ(frame.XORIG, 1.25f);
        EXPECT_EQ(frame.YORIG, 1.25f);
        EXPECT_EQ(frame.XPMAX, 8.0f);
        EXPECT_EQ(frame.YPMAX, 6.0f);
        // The axis intervals times their length fill the whole 8 by 6 plot area.
        EXPECT_FLOAT_EQ(frame.XLEN * static_cast<float>(frame.NXINT), 8.0f);
        EXPECT_FLOAT_EQ(frame.YLEN * static_cast<float>(frame.NYINT), 6.0f);
        EXPECT_TRUE(frame.LBOTTOM && frame.LLEFT && frame.LRIGHT);
    }
}

TEST(SegmentShotCurve, TwoRecordsOfOnePositionJoinAtTheirCommonGeophone)
{
    // Forward: the second record's point at 20 replaces the first one's, and the points
    // beyond it move by the difference (20 ms). The axis is fitted before that shift.
    {
        GraphFrame frame;
        // At geophone 20 the second record's 40 replaces the first's 20. The difference is 40 - 20
        // = 20, so its later times of 50 and 60 become 70 and 80.
        const CurvePair pair =
            GatherFor({{0, {0, 10, 20}, {0, 10, 20}}, {0, {20, 30, 40}, {40, 50, 60}}}, 0, 10, frame);
        const SpreadShot& c = pair.shots(1);
        EXPECT_EQ(Points(c.OFFSETS, c.pickCount), (std::vector<float>{0, 10, 20, 30, 40}));
        EXPECT_EQ(Points(c.TRTIMES, c.pickCount), (std::vector<float>{0, 10, 40, 70, 80}));
        // The top of the y axis is YSTART + YSTEP × NYINT.
        const float top = frame.YSTART + frame.YSTEP * static_cast<float>(frame.NYINT);
        EXPECT_GE(top, 60.0f);
        EXPECT_LT(top, 80.0f) << "fitted to the times before the merge";
    }
    // Reverse: the first record is continued towards the far end by the second.
    {
        GraphFrame frame;
        const CurvePair pair =
            GatherFor({{40, {20, 30, 40}, {20, 10, 0}}, {40, {0, 10, 20}, {45, 35, 25}}}, 40, 30, frame);
        const SpreadShot& c = pair.shots(2);
        EXPECT_EQ(Points(c.OFFSETS, c.pickCount), (std::vector<float>{0, 10, 20, 30, 40}));
        EXPECT_EQ(Points(c.TRTIMES, c.pickCount), (std::vector<float>{40, 30, 20, 10, 0}));
    }
    // Three records at one geophone leave it once.
    {
        GraphFrame frame;
        const CurvePair pair = GatherFor(
            {{0, {0, 10, 20}, {0, 10, 20}}, {0, {20, 30, 40}, {25, 35, 45}}, {0, {20}, {22}}}, 0, 10, frame);
        const SpreadShot& c = pair.shots(1);
        EXPECT_EQ(Points(c.OFFSETS, c.pickCount), (std::vector<float>{0, 10, 20, 30, 40}));
    }
}

TEST(SegmentShotCurve, NothingToGatherLeavesTheFrameAlone)
{
    // A single shot at 0 with picks at 0 and 10.
    Spread survey = MakeSpread({{0, {0, 10}, {0, 10}}});
    survey.stationSpacing = 10;
    GraphFrame untouched;
    untouched.XORIG = 3;
    untouched.NXINT = 4;
    struct Case {
        float shot;
        int row;
        int column;
    };
    // No shot at 100; a row and a column outside the results.
    for (const Case& c : {Case{100, 1, 2}, Case{0, 2, 2}, Case{0, 1, 3}, Case{0, 0, 2}, Case{0, 1, -1}}) {
        const TimeInterceptResults results = OneFlatRow(c.shot, c.shot + 10);
        CurvePair pair = EmptyPair(survey);
        // A stale count is set, so the check afterwards shows it is cleared even when nothing is
        // gathered.
        pair.shots(1).pickCount = 3;
        // The frame starts as a copy of the marked values; unchanged XORIG and NXINT show the
        // gather left it alone.
        GraphFrame frame = untouched;
        CollectSegmentShotCurve(survey, results, pair, c.row, c.column, frame);
        EXPECT_EQ(pair.shots(1).pickCount, 0);
        EXPECT_EQ(pair.shots(2).pickCount, 0);
        EXPECT_EQ(frame.XORIG, 3.0f);
        EXPECT_EQ(frame.NXINT, 4);
    }
}

TEST(SegmentShotCurve, NeverWritesPastTheCurvesRoom)
{
    Spread survey = MakeSpread({{0, {0, 10, 20, 30, 40, 50}, {0, 1, 2, 3, 4, 5}}});
    survey.stationSpacing = 10;
    const TimeInterceptResults results = OneFlatRow(0, 10);
    CurvePair pair;
    // The curves get room for only 4 of the shot's 6 picks, so the count stops at 4.
    ASSERT_TRUE(AllocCurvePair(pair, survey, 4));
    GraphFrame frame;
    CollectSegmentShotCurve(survey, results, pair, 1, 2, frame);
    EXPECT_EQ(pair.shots(1).pickCount, 4);
}

namespace {

// A shot whose picks span from..to in steps of 5.
ShotSpec Shot(float position, float from, float to, bool hidden = false)
{
    // Picks run from from to to in steps of 5. Each time is the distance from the shot, so a pick
    // at the shot's own position has time 0.
    ShotSpec s;
    s.position = position;
    for (float x = from; x <= to; x += 5) {
        s.offsets.push_back(x);
        s.times.push_back(std::abs(x - position));
    }
    s.hidden = hidden;
    return s;
}

std::vector<int> Sources(const Spread& portion)
{
    // sourceIndex is the 1-based index of the copied shot in the survey, listed in copy order.
    std::vector<int> v;
    for (int k = 1; k <= portion.shotCount; ++k)
        v.push_back(portion.shots(k).sourceIndex);
    return v;
}

} // namespace

TEST(PortionShots, CopiesTheShotsAtThePositionAndItsNeighboursThatReachIt)
{
    struct Case {
        const char* what;
        std::vector<ShotSpec> shots;
        float X;
        bool forward;
        std::vector<int> sources;
    };
    // The first case keeps shots at 0, 10 and 20 but not 30. In the second, 12.5 lies within the
    // quarter spacing of 2.5 and counts as at X; 12.6 is the nearest shot to the right, so the
    // shot at 20 is not taken. In the last case the hidden shots and the shot without picks are
    // neither copied nor used as neighbours, so 0 and 20 (sources 1 and 6) become the neighbours.
    const std::vector<Case> cases = {
        {"neighbours on either side, not beyond",
         {Shot(0, 0, 30), Shot(10, 0, 30), Shot(20, 0, 30), Shot(30, 0, 30)},
         10,
         true,
         {1, 2, 3}},
        {"two shots at X, one a quarter spacing off; 2.6 off is a neighbour",
         {Shot(10, 0, 30), Shot(12.5f, 0, 30), Shot(10, 0, 30), Shot(12.6f, 0, 30), Shot(20, 0, 30)},
         10,
         true,
         {1, 2, 3, 4}},
        {"forward: the right neighbour's picks end short of it",
         {Shot(0, 0, 30), Shot(10, 0, 30), Shot(20, 0, 15)},
         10,
         true,
         {1, 2}},
        {"reverse: the left neighbour's picks start beyond it",
         {Shot(0, 5, 30), Shot(10, 0, 30), Shot(20, 0, 30)},
         10,
         false,
         {2, 3}},
        {"nothing left of X", {Shot(10, 0, 30), Shot(20, 0, 30), Shot(30, 0, 30)}, 10, true, {1, 2}},
        {"hidden shots and shots without picks are passed over",
         {Shot(0, 0, 30),
          Shot(5, 0, 30, true),
          Shot(10, 0, 30),
          Shot(10, 0, 30, true),
          {15, {}, {}},
          Shot(20, 0, 30)},
         10,
         true,
         {1, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spread survey = MakeSpread(c.shots);
        survey.stationSpacing = 10;
        survey.layerCount = 2;
        // The gather capacity is set to the survey's pick capacity.
        survey.gatherCapacity = survey.pickCapacity;
        Spread portion;
        GraphFrame frame;
        CollectPortionShots(survey, portion, c.X, c.forward, frame);
        EXPECT_EQ(Sources(portion), c.sources);
        // The portion is marked saved and keeps the survey's station spacing and layer count.
        EXPECT_TRUE(portion.saved);
        EXPECT_EQ(portion.stationSpacing, 10);
        EXPECT_EQ(portion.layerCount, 2);
        for (int k = 1; k <= portion.shotCount; ++k) {
            const SpreadShot& copy = portion.shots(k);
            const SpreadShot& shot = survey.shots(copy.sourceIndex);
            // Each copy starts unchanged with a CALCFLAG of 0, and holds the same position and
            // picks as its source.
            EXPECT_TRUE(copy.unchanged);
            EXPECT_EQ(portion.CALCFLAG(k), 0);
            EXPECT_EQ(copy.shotInline, shot.shotInline);
            ASSERT_EQ(copy.pickCount, shot.pickCount);
            EXPECT_EQ(Points(copy.OFFSETS, copy.pickCount), Points(shot.OFFSETS, shot.pickCount));
            EXPECT_EQ(Points(copy.TRTIMES, copy.pickCount), Points(shot.TRTIMES, shot.pickCount));
        }
    }
}

TEST(PortionShots, CopiesHoldEveryPickAndASecondGatherStartsAfresh)
{
    // The survey's curve capacity undercounts the shots' picks: the copies still hold
    // them all.
    Spread survey = MakeSpread({Shot(0, 0, 100), Shot(10, 0, 100)});
    survey.stationSpacing = 10;
    // A capacity of 3 is far below the 21 picks (0 to 100 in steps of 5) each shot holds.
    survey.gatherCapacity = 3;
    Spread portion;
    GraphFrame frame;
    CollectPortionShots(survey, portion, 0, true, frame);
    ASSERT_EQ(portion.shotCount, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(portion.shots(k).pickCount, 21);
        EXPECT_GE(portion.shots(k).OFFSETS.Extent(), 21);
        EXPECT_EQ(portion.shots(k).OFFSETS(21), 100.0f);
    }
    EXPECT_GE(portion.pickCapacity, 21) << "no copy holds more picks than the record's capacity";

    // Nothing at X and its one neighbour not reaching it: no copy, the frame still fitted.
    Spread beyond = MakeSpread({Shot(0, 5, 100)});
    beyond.stationSpacing = 10;
    // Saved is cleared, so the check that it is true again shows the second gather set it.
    portion.saved = false;
    frame = GraphFrame{};
    // Gathering again into the same portion leaves no shots from the first gather. Unlike the
    // segment curve, the frame is still laid out.
    CollectPortionShots(beyond, portion, -500, false, frame);
    EXPECT_EQ(portion.shotCount, 0);
    EXPECT_TRUE(portion.saved);
    EXPECT_EQ(frame.XORIG, 1.25f);
    EXPECT_EQ(frame.YORIG, 1.25f);
    EXPECT_EQ(frame.YPMAX, 6.0f);
    EXPECT_TRUE(frame.LBOTTOM && frame.LLEFT && frame.LRIGHT);
}
