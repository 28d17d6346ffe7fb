/*
 * Tests the X-Y analysis, which builds a fan of velocity-analysis and time-depth curves over a
 * range of X-Y values for one GRM segment. It draws them in two stacked panels that share a
 * distance axis. The plotting tests feed PlotXYAnalysis hand-made curve sets, where each curve
 * takes a colour by its number and the middle curve carries straight pieces drawn in colour 11.
 * The run tests gather the layer-1 pair of a flat synthetic survey and call XYAnalysis with an
 * X-Y, a range and a separation. They check the entry count, the exact time-depths and slope, the
 * stacking offsets, the frame layout and the empty cases.
 */
#include "grm/xy_analysis.h"

#include <cmath>

#include "grm/synthetic_survey.h"
#include "views/view_test_fixture.h"

namespace {

// Curves of `points` points y = 10 s + x over x = 0, 10, ..., numbered s = 1..count;
// curve `middle` carries the two pieces (0, 10)-(50, 20) and (50, 70)-(200, 90), the
// second reaching past the 0..100 frame.
Spread Curves(int count, int points, int middle = 0)
{
    // Pieces are stored as start x in GEOLOCE, start time in OFFLINES, end x in GEOLOCN and end
    // time in SYNTIMES. importFormat is set alongside them: 2 here for two pieces, 1 in the test
    // with one piece per curve.
    Spread set;
    int status = 0;
    AllocSpread(set, count, status);
    set.shotCount = count;
    for (int s = 1; s <= count; ++s) {
        SpreadShot& c = set.shots(s);
        // Arrays get at least two slots even for curves of fewer points, matching the two pieces
        // written below.
        AllocShotArrays(c, std::max(points, 2), status);
        c.pickCount = points;
        for (int i = 1; i <= points; ++i) {
            c.OFFSETS(i) = 10.0f * static_cast<float>(i - 1);
            // Curve s lies 10 s above the line y = x; for example, curve 3 at x 20 has time 50.
            c.TRTIMES(i) = 10.0f * static_cast<float>(s) + c.OFFSETS(i);
        }
    }
    if (middle > 0) {
        SpreadShot& m = set.shots(middle);
        m.importFormat = 2;
        const float pieces[2][4] = {{0, 10, 50, 20}, {50, 70, 200, 90}};
        for (int j = 1; j <= 2; ++j) {
            m.GEOLOCE(j) = pieces[j - 1][0];
            m.OFFLINES(j) = pieces[j - 1][1];
            m.GEOLOCN(j) = pieces[j - 1][2];
            m.SYNTIMES(j) = pieces[j - 1][3];
        }
    }
    return set;
}

class XYAnalysisPlot : public ViewTest {
  protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The upper frame sits at page y 4.25 and the lower at its default origin, both with 0.6
        // per interval and steps of 100.
        frames[0] = CurveFrame();
        frames[0].YORIG = 4.25f;
        frames[0].YLEN = 0.6f;
        frames[0].YSTEP = 100;
        frames[1] = CurveFrame();
        frames[1].YLEN = 0.6f;
        frames[1].YSTEP = 100;
        // The unit label ends up in the "Distance (ft)" axis title.
        settings.UnitLabel = "(ft)";
        settings.KTVLT(10) = 14; // the pieces' green stands apart
    }

    XYAnalysisFrames frames;
    LayeredModel model;
    GraphSettings settings = Settings();
};

TEST_F(XYAnalysisPlot, CurvesTakeTheColourOfTheirNumberAndTheMiddleCurveItsPieces)
{
    // Twelve curves make curve 7 the middle one (12/2 + 1); curve 2 of the upper set is emptied.
    VelAnalCurves velocity = Curves(12, 3, 7);
    velocity.shots(2).pickCount = 0;
    TimeDepthCurves timeDepth = Curves(12, 2);
    PlotXYAnalysis(frames, velocity, timeDepth, model, settings);

    // True when the first stretch of curve s, from (0, 10 s) to (10, 10 s + 10), is drawn in the
    // colour in the given panel.
    auto segment = [&](int colour, int s, int panel) {
        const float t = 10.0f * static_cast<float>(s);
        return HasWorldSegment(colour, 0, t, 10, t + 10, frames[panel]);
    };
    for (int panel = 0; panel < 2; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_TRUE(segment(settings.KTVLT(1), 1, panel));
        EXPECT_TRUE(segment(settings.KTVLT(3), 3, panel))
            << "an empty curve 2 in the first set shifts no colour";
        EXPECT_TRUE(segment(settings.KTVLT(1), 11, panel)) << "the colours wrap after ten";
        EXPECT_TRUE(segment(settings.KTVLT(2), 12, panel));
    }
    EXPECT_FALSE(segment(settings.KTVLT(2), 2, 0));
    // Curve 7's point at x 20 has time 70 + 20 = 90.
    EXPECT_FALSE(FiguresAt(PageX(20, frames[0]), PageY(90, frames[0])).empty()) << "a symbol at every point";

    EXPECT_TRUE(HasWorldSegment(11, 0, 10, 50, 20, frames[0]));
    EXPECT_TRUE(HasWorldSegment(11, 50, 70, 200, 90, frames[0])) << "pieces are not clipped to the panel";
    EXPECT_EQ(SegmentsOf(11).size(), 2u) << "only the upper panel has pieces";

    EXPECT_TRUE(HasText("Travel Time (ms)"));
    EXPECT_TRUE(HasText("Time Depth (ms)"));
    EXPECT_TRUE(HasText("Distance (ft)"));
    EXPECT_FALSE(HasText("LINE 7")) << "a blank name draws no title";
}

TEST_F(XYAnalysisPlot, TheMiddleCurveIsTheOneAfterHalfTheCount)
{
    // The middle is count / 2 + 1 in integer division: 5 gives 3, 4 gives 3, 2 gives 2, 1 gives 1.
    const struct {
        int count;
        int middle;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Recording restarts for each case, so only that case's pieces are counted.
        KitRecordingStart();
        VelAnalCurves velocity = Curves(c.count, 3);
        // Every curve gets one piece from (0, 0) to (10 s, 40), but only the middle one is flagged
        // with importFormat 1. So exactly one colour-11 segment, ending at x 10 times the middle
        // number, should appear.
        for (int s = 1; s <= c.count; ++s) {
            velocity.shots(s).GEOLOCE(1) = 0;
            velocity.shots(s).OFFLINES(1) = 0;
            velocity.shots(s).GEOLOCN(1) = 10.0f * static_cast<float>(s);
            velocity.shots(s).SYNTIMES(1) = 40;
            velocity.shots(s).importFormat = s == c.middle ? 1 : 0;
        }
        velocity.shots(c.middle).importFormat = 1;
        PlotXYAnalysis(frames, velocity, Curves(c.count, 3), model, settings);
        const std::vector<Segment> pieces = SegmentsOf(11);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_TRUE(HasWorldSegment(11, 0, 0, 10.0f * static_cast<float>(c.middle), 40, frames[0]));
    }
}

TEST_F(XYAnalysisPlot, AnEmptyCurveSetDrawsNothingAtAll)
{
    // An empty set on either side stops all drawing, even though the other set holds curves and,
    // in the first call, pieces.
    const Spread none;
    PlotXYAnalysis(frames, Curves(3, 3, 2), none, model, settings);
    PlotXYAnalysis(frames, none, Curves(3, 3), model, settings);
    EXPECT_TRUE(KitRecording().empty());
}

// Fixture: the flat two-layer earth (V1 500, V2 2000, refractor at 10) with shots at the
// ends of a 0..150 line, geophones every 5; the layer-1 pair gathered at the two ends
// overlaps over 30..120. One GRM segment of that pair and layer.
class XYAnalysisRun : public ViewTest {
  protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        survey = MakeSyntheticSurvey(earth, {0, 150, 5, {{0}, {150}}});
        ASSERT_TRUE(AllocCurvePair(pair, survey, survey.gatherCapacity));
        GraphFrame frame;
        int largest = 0;
        // Gathering at 0 and 150 with zero depths and upholes fills the pair.
        CollectPicksAtPosition(survey, pair, 0, 150, 0, 0, 0, 0, largest, frame, true);
        results.SegmentCount = 1;
        results.Segments.Allocate(1);
        results.Segments(1).Layer = 1;
        // RecipTime takes the synthetic layer-1 time between the two shot positions.
        results.Segments(1).RecipTime = survey.RECIP(1, 2, 1);
        // The X-Y window, current when the analysis starts.
        WindowSpec spec;
        spec.width = 300;
        spec.height = 300;
        // This window is current when the analysis starts, so the tests can see whether drawing
        // switches away from it.
        xyWindow = WindowOpenChild(spec);
        KitRecordingStart();
    }

    bool Run(float X, float R, float P)
    {
        // X, R and P are passed as the X-Y, the range and the separation, for the single segment
        // at index 1.
        return XYAnalysis(pair, model, velocity, timeDepth, results, 1, frames, X, R, P, tables, Settings());
    }

    const SyntheticEarth earth{};
    Spread survey;
    CurvePair pair;
    LayeredModel model;
    TimeInterceptResults results;
    VelAnalCurves velocity;
    TimeDepthCurves timeDepth;
    XYAnalysisFrames frames;
    SegmentTables tables;
    int xyWindow = 0;
};

TEST_F(XYAnalysisRun, TheRangeSetsTheNumberOfEntries)
{
    const struct {
        float range;
        int entries;
    } cases[] = {{0.4f, 1}, {0.5f, 3}, {2.5f, 7}, {10, 21}, {12, 21}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(XYFanEntries(c.range), c.entries);
        // Ranges below 0 or above 10 are checked only through XYFanEntries.
        if (c.range < 0 || c.range > 10)
            continue;
        ASSERT_TRUE(Run(0, c.range, 0));
        EXPECT_EQ(velocity.shotCount, c.entries);
        EXPECT_EQ(timeDepth.shotCount, c.entries);
    }
}

TEST_F(XYAnalysisRun, EveryEntryOfAFlatRefractorGivesHalfTheInterceptTimeAndTheRefractorSlope)
{
    // X 2 with range 1 gives three entries.
    ASSERT_TRUE(Run(2, 1, 0));
    ASSERT_EQ(velocity.shotCount, 3);
    // For the default earth the intercept time is about 38.73 ms, so every time-depth should be
    // about 19.36 ms whatever the X-Y, because the refractor is flat.
    const double ti = InterceptTime(earth);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const float h = 5.0f * static_cast<float>(k); // the half X-Y steps by one spacing
        const SpreadShot& v = velocity.shots(k);
        const SpreadShot& g = timeDepth.shots(k);
        // Station counts shrink as h grows: h 5 gives 16, h 10 gives 14, h 15 gives 12.
        const int m = static_cast<int>((90 - 2 * h) / 5);
        ASSERT_EQ(v.pickCount, m);
        ASSERT_EQ(g.pickCount, m);
        EXPECT_FLOAT_EQ(g.OFFSETS(1), 30 + h);
        for (int i = 1; i <= m; ++i)
            EXPECT_NEAR(g.TRTIMES(i), ti / 2, 1e-3);
        ASSERT_EQ(v.importFormat, 1);
        // The single piece's slope in ms per unit is 1000 / 2000 = 0.5, the slowness of v2.
        const float slope = (v.SYNTIMES(1) - v.OFFLINES(1)) / (v.GEOLOCN(1) - v.GEOLOCE(1));
        EXPECT_NEAR(slope, 1000.0 / earth.v2, 1e-5);
    }
}

TEST_F(XYAnalysisRun, TheSeparationStacksEachStepByAShareOfTheLargestValue)
{
    ASSERT_TRUE(Run(1, 2, 0));
    // Copies of the unseparated run, because the second run overwrites both sets.
    const VelAnalCurves plainV = velocity;
    const TimeDepthCurves plainG = timeDepth;
    float vmax = -1e30f, gmax = -1e30f;
    for (int k = 1; k <= 5; ++k)
        for (int i = 1; i <= plainV.shots(k).pickCount; ++i) {
            vmax = std::max(vmax, plainV.shots(k).TRTIMES(i));
            gmax = std::max(gmax, plainG.shots(k).TRTIMES(i));
        }
    // Separation 10 shifts entry k by (k - 3) times 10% of the set's largest value, leaving the
    // middle entry 3 in place. Entry 5 gains 0.2 vmax and entry 1 loses 0.2 vmax.
    ASSERT_TRUE(Run(1, 2, 10));
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const float steps = static_cast<float>(k - 3);
        ASSERT_EQ(velocity.shots(k).pickCount, plainV.shots(k).pickCount);
        for (int i = 1; i <= velocity.shots(k).pickCount; ++i) {
            EXPECT_NEAR(velocity.shots(k).TRTIMES(i), plainV.shots(k).TRTIMES(i) + steps * 0.1f * vmax, 1e-3);
            EXPECT_NEAR(timeDepth.shots(k).TRTIMES(i), plainG.shots(k).TRTIMES(i) + steps * 0.1f * gmax,
                        1e-3);
        }
    }
}

TEST_F(XYAnalysisRun, FramesStackTwoPanelsOnOneDistanceAxisAndTheDrawingLeavesTheMainWindowCurrent)
{
    ASSERT_TRUE(Run(1, 1, 0));
    EXPECT_EQ(KitCurrentWindow(), 0);
    const GraphFrame& upper = frames[0];
    const GraphFrame& lower = frames[1];
    // The lower panel sits at (1.25, 1.25) and the upper at (1.25, 4.25); each spans 8 by 3 page
    // units whatever its interval counts.
    EXPECT_FLOAT_EQ(lower.XORIG, 1.25f);
    EXPECT_FLOAT_EQ(lower.YORIG, 1.25f);
    EXPECT_FLOAT_EQ(upper.XORIG, 1.25f);
    EXPECT_FLOAT_EQ(upper.YORIG, 4.25f);
    for (const GraphFrame* f : {&upper, &lower}) {
        EXPECT_NEAR(f->XLEN * static_cast<float>(f->NXINT), 8, 1e-5);
        EXPECT_NEAR(f->YLEN * static_cast<float>(f->NYINT), 3, 1e-5);
    }
    EXPECT_EQ(upper.XSTART, lower.XSTART);
    EXPECT_EQ(upper.XSTEP, lower.XSTEP);
    EXPECT_EQ(upper.NXINT, lower.NXINT);
    EXPECT_LT(lower.YSTEP, 0) << "time-depths grow downwards";
    EXPECT_FLOAT_EQ(lower.YSTART + static_cast<float>(lower.NYINT) * lower.YSTEP, 0) << "from 0 at the top";
    // Only the lower panel labels the shared distance axis; the upper one keeps a left axis and no
    // right one.
    EXPECT_FALSE(FrameFlag(upper.LBOTTOM));
    EXPECT_TRUE(FrameFlag(lower.LBOTTOM));
    EXPECT_TRUE(FrameFlag(upper.LLEFT) && !FrameFlag(upper.LRIGHT));
    // The middle entry's piece, drawn in the upper panel.
    const SpreadShot& middle = velocity.shots(2);
    EXPECT_TRUE(HasWorldSegment(11, middle.GEOLOCE(1), middle.OFFLINES(1), middle.GEOLOCN(1),
                                middle.SYNTIMES(1), frames[0]));
}

TEST_F(XYAnalysisRun, AnXYBelowZeroCountsAsZeroAndEveryEntryHoldsAllItsStations)
{
    // Half-spacing stations: twice as many as the curves have points.
    pair.stationSpacing = 2.5f;
    // X 0 with range 10 gives 21 entries. Entries 1 to 10 would have negative X-Y and, like entry
    // 11, use zero.
    ASSERT_TRUE(Run(0, 10, 0));
    ASSERT_EQ(velocity.shotCount, 21);
    const int zero = 36; // (120 - 30) / 2.5
    // Thirty-six stations exceed the pair's pick capacity, so the entries' arrays must hold more
    // points than the pair does.
    ASSERT_GT(zero, pair.pickCapacity);
    for (int k = 1; k <= 21; ++k) {
        SCOPED_TRACE(k);
        const int expected =
            k <= 11 ? zero : PairStationCount(30, 120, 2.5f * static_cast<float>(k - 11), 2.5f);
        EXPECT_EQ(velocity.shots(k).pickCount, expected);
        EXPECT_EQ(timeDepth.shots(k).pickCount, expected);
        EXPECT_GE(velocity.shots(k).OFFSETS.Extent(), expected);
        EXPECT_GE(timeDepth.shots(k).OFFSETS.Extent(), expected);
        // Entries clamped to zero end at the same station as entry 11.
        if (k < 11) {
            EXPECT_FLOAT_EQ(timeDepth.shots(k).OFFSETS(expected), timeDepth.shots(11).OFFSETS(expected));
        }
    }
}

TEST_F(XYAnalysisRun, WithoutStationsOrPointsNothingIsDrawnAndTheXYWindowStaysCurrent)
{
    // The chosen X-Y leaves no station: three blank entries.
    EXPECT_FALSE(Run(10, 1, 0));
    EXPECT_EQ(velocity.shotCount, 3);
    EXPECT_EQ(velocity.shots(2).pickCount, 0);
    // Blank entries keep no picks and hold 1e20 in their first time slot. The call returns false,
    // draws nothing and does not switch windows.
    EXPECT_EQ(velocity.shots(1).TRTIMES(1), 1e20f);
    EXPECT_TRUE(KitRecording().empty());
    EXPECT_EQ(KitCurrentWindow(), xyWindow);

    // A layer the pair has no points of: the sets stay as they were.
    results.Segments(1).Layer = 2;
    EXPECT_FALSE(Run(1, 2, 0));
    EXPECT_EQ(velocity.shotCount, 3);
    // Index 2 is past the single segment, so this call also returns false and leaves the sets at
    // three entries.
    EXPECT_FALSE(
        XYAnalysis(pair, model, velocity, timeDepth, results, 2, frames, 1, 2, 0, tables, Settings()));
    EXPECT_EQ(velocity.shotCount, 3);
    EXPECT_TRUE(KitRecording().empty());
    EXPECT_EQ(KitCurrentWindow(), xyWindow);
}

} // namespace
