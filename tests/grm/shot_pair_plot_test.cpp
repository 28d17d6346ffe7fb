/*
 * Tests the Shot Pair plot, which turns a forward/reverse curve pair and one stored GRM segment
 * into velocity-analysis (tV) and time-depth (tG) functions. It draws them in panels below the
 * travel times, lists piece velocities and fits as window text and fills the segment tables. The
 * fixture builds an exact pair so each station's values have closed forms. A final test runs the
 * full GRM pass on a synthetic survey and checks that the plot reproduces what the pass stored.
 * When the segment index or its layer has no data, PlotShotPair returns false, draws nothing and
 * builds no functions.
 */
#include "grm/shot_pair_plot.h"

#include "grm/grm_pass.h"
#include "grm/synthetic_survey.h"
#include "views/view_test_fixture.h"

namespace {

// A pair overlapping over 100..200, points every 10: the forward curve rises by 0.5 ms per
// unit from 50 ms, the reverse curve falls alike, so with tAB 100 every station has
// tV = (x - 50) / 2 and, before its correction, tG = 30 ms. Segment 1 is its layer 1.
class ShotPairPlot : public ViewTest {
  protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        std::vector<float> x, forward, reverse;
        for (float p = 100; p <= 200; p += 10) {
            x.push_back(p);
            forward.push_back(p / 2);
            reverse.push_back((300 - p) / 2);
        }
        const std::vector<int> layer(x.size(), 1);
        // Both curves share the same stations and layer 1, with shots at 0 and 300; XYDistance(1)
        // of 20 gives a half X-Y of 10.
        pair = MakeSpread({{0, x, forward, layer}, {300, x, reverse, layer}});
        pair.stationSpacing = 10;
        results.SegmentCount = 1;
        results.Segments.Allocate(1);
        GrmSegment& s = results.Segments(1);
        s.Layer = 1;
        s.RecipTime = 100;
        s.XYDistance.Allocate(1);
        s.XYDistance(1) = 20;
        pairFrame = CurveFrame();
        pairFrame.YORIG = 4.25f;
        pairFrame.XSTART = 100;
        // The distance axis is derived from XSTART 100; the panels are later expected to copy its
        // XSTART and XSTEP.
        XAxisCoefficients(pairFrame);
        WindowSpec spec;
        spec.width = 400;
        spec.height = 320;
        // The V and Fit texts land in this child window; recording starts after it opens, so only
        // the plot's own drawing is recorded.
        window = WindowOpenChild(spec);
        KitRecordingStart();
    }

    bool Plot()
    {
        return PlotShotPair(pair, model, functions, results, 1, pairFrame, panels, tables, Settings());
    }

    std::vector<std::string> WindowTextsAt(int y) const
    {
        std::vector<std::string> texts;
        for (const KitWindowTextEntry& t : KitWindowTexts(window))
            if (t.x == 2300 && t.y == y)
                texts.push_back(t.text);
        return texts;
    }

    CurvePair pair;
    LayeredModel model;
    TimeInterceptResults results;
    PairFunctionCurves functions;
    GraphFrame pairFrame;
    std::array<GraphFrame, 2> panels;
    SegmentTables tables;
    int window = 0;
};

TEST_F(ShotPairPlot, StationsStartHalfAnXYInsideTheOverlapAndStepByOneSpacing)
{
    ASSERT_TRUE(Plot());
    // Plotting leaves window 0 current, not the child window.
    EXPECT_EQ(KitCurrentWindow(), 0);
    const SpreadShot& tV = functions.shots(1);
    const SpreadShot& tG = functions.shots(2);
    // Eight stations, from 110 (the overlap start 100 plus half the X-Y) to 180, in steps of the
    // spacing 10.
    ASSERT_EQ(tV.pickCount, 8);
    ASSERT_EQ(tG.pickCount, 8);
    EXPECT_FLOAT_EQ(tV.shotInline, 110);
    for (int k = 1; k <= 8; ++k) {
        const float x = 100 + 10.0f * static_cast<float>(k);
        EXPECT_FLOAT_EQ(tV.OFFSETS(k), x);
        EXPECT_FLOAT_EQ(tG.OFFSETS(k), x);
        // Worked: at x 130, tV = (130 - 50)/2 = 40 ms. tG is 30 ms less half the X-Y, 10, times
        // the tV slope 0.5, which gives 25 ms.
        EXPECT_NEAR(tV.TRTIMES(k), (x - 50) / 2, 1e-4);
        EXPECT_NEAR(tG.TRTIMES(k), 25, 1e-4) << "lowered by h |slope|";
    }
    // tV rises 0.5 ms per unit, so the velocity is 1000 / 0.5 = 2000. A straight tV leaves a fit
    // of 0, and the single piece ends at point 8.
    EXPECT_EQ(WindowTextsAt(5000), std::vector<std::string>{"V:   2000.0"});
    EXPECT_EQ(WindowTextsAt(5300), std::vector<std::string>{"Fit:    0.000"});
    EXPECT_FLOAT_EQ(tables.SegVelocity(1), 2000);
    EXPECT_EQ(tables.SegLast(1), 8);

    // The panels under the travel times, on their distance axis, the piece's line in the first.
    EXPECT_FALSE(FrameFlag(pairFrame.LBOTTOM));
    // Both panels sit at page origin (1.25, 1.25) and share the travel-time frame's distance axis;
    // the travel-time frame itself draws no bottom axis.
    for (const GraphFrame& p : panels) {
        EXPECT_FLOAT_EQ(p.XORIG, 1.25f);
        EXPECT_FLOAT_EQ(p.YORIG, 1.25f);
        EXPECT_EQ(p.XSTART, pairFrame.XSTART);
        EXPECT_EQ(p.XSTEP, pairFrame.XSTEP);
    }
    // The tV line runs from (110, 30) to (180, 65), its values at the first and last station.
    EXPECT_TRUE(HasSegment(Segments(), PageX(110, panels[0]), PageY(30, panels[0]), PageX(180, panels[0]),
                           PageY(65, panels[0])));
}

TEST_F(ShotPairPlot, AnOverlapShorterThanTheXYAndASpacingListsTheFitOfNoPoints)
{
    // An X-Y of 95 plus the spacing of 10 makes 105, longer than the 100-unit overlap, so no
    // station remains; the listed velocity is then 1000.0.
    results.Segments(1).XYDistance(1) = 95;
    ASSERT_TRUE(Plot());
    EXPECT_EQ(functions.shots(1).pickCount, 0);
    EXPECT_EQ(functions.shots(2).pickCount, 0);
    EXPECT_EQ(WindowTextsAt(5000), std::vector<std::string>{"V:   1000.0"});
    EXPECT_EQ(WindowTextsAt(5300), std::vector<std::string>{"Fit:    0.000"});
}

TEST_F(ShotPairPlot, WithoutTheLayerOrTheSegmentNothingIsComputedOrDrawn)
{
    // The pair has no layer-2 points, and index 2 is past SegmentCount 1; each call returns false
    // before any drawing or window switch.
    results.Segments(1).Layer = 2;
    EXPECT_FALSE(Plot());
    EXPECT_FALSE(PlotShotPair(pair, model, functions, results, 2, pairFrame, panels, tables, Settings()));
    EXPECT_TRUE(KitRecording().empty());
    EXPECT_TRUE(KitWindowTexts(window).empty());
    EXPECT_EQ(functions.shotCount, 0);
    EXPECT_EQ(KitCurrentWindow(), window);
}

TEST(ShotPairTextTest, ListsUpToTenPiecesWithoutTrailingBlanks)
{
    // The rms values 0, 0.0125, 0.025 and 0.0375 print with three decimals, and every value takes
    // eight characters.
    std::vector<PairPiece> pieces(4);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k].velocity = 1500.0f + 100.0f * static_cast<float>(k);
        pieces[k].rms = 0.0125f * static_cast<float>(k);
    }
    EXPECT_EQ(PieceVelocityText(pieces), "V:   1500.0  1600.0  1700.0  1800.0");
    EXPECT_EQ(PieceFitText(pieces), "Fit:    0.000   0.013   0.025   0.038");
    // With eleven pieces only ten are listed, followed by " ...", so the length is the 3-character
    // prefix, ten fields of 8 and 4 more: 87.
    pieces.resize(11, pieces.back());
    const std::string text = PieceVelocityText(pieces);
    EXPECT_EQ(text.substr(text.size() - 10), "1800.0 ...");
    EXPECT_EQ(text.size(), 3 + 10 * 8 + 4u);
}

// The pass over a dipping refractor with a fault between shots at 0 and 150 that have
// uphole times, then the Shot Pair window's picture of the segment it stored.
class ShotPairOfAStoredSegment : public ViewTest {};

TEST_F(ShotPairOfAStoredSegment, ShowsTheFunctionsAndVelocitiesThePassStored)
{
    // A 4-degree dip and a fault at 76 lie between shots at 0 and 150 with uphole times 2 and 3
    // ms. The review hook answers Ok, so the pass stores without stopping.
    SyntheticEarth earth;
    earth.dipDegrees = 4;
    Spread survey = MakeSyntheticSurvey(earth, {0, 150, 5, {{0, 0, 2}, {150, 0, 3}}}, {5});
    LayeredModel model;
    model.NFAULTS = 1;
    model.faultCapacity = 1;
    model.FAULTPOS.Allocate(1);
    model.FAULTPOS(1) = 76;
    GRMParameters params = ExactSurveyParameters(2);
    params.xyTable = FArray<float>(1);
    params.xyTable(1) = 5;
    TimeInterceptResults results;
    CompositeSection section, averaged;
    DepthSectionParams sectionParams;
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    GrmPass pass(survey, model, params, results, hooks);
    // A stored segment is needed before its positions, depths and upholes can feed the pick
    // collection below.
    ASSERT_EQ(pass.Run(section, averaged, sectionParams), GrmPassOutcome::Stored);
    ASSERT_EQ(results.SegmentCount, 1);
    const GrmSegment& stored = results.Segments(1);
    ASSERT_EQ(stored.PieceCount, 2) << "the fault splits the stored segment";

    CurvePair pair;
    ASSERT_TRUE(AllocCurvePair(pair, survey, survey.gatherCapacity));
    GraphFrame pairFrame = CurveFrame();
    int largest = 0;
    // Gathers the pair at the stored shot positions with their depths and upholes, shifting when
    // ISHIFT is 1.
    CollectPicksAtPosition(survey, pair, stored.ForwardPosition, stored.ReversePosition, stored.ForwardDepth,
                           stored.ReverseDepth, stored.ForwardUphole, stored.ReverseUphole, largest,
                           pairFrame, params.ISHIFT == 1);
    PairFunctionCurves functions;
    std::array<GraphFrame, 2> panels;
    SegmentTables tables;
    ASSERT_TRUE(PlotShotPair(pair, model, functions, results, 1, pairFrame, panels, tables, Settings()));
    const SpreadShot& tG = functions.shots(2);
    ASSERT_EQ(tG.pickCount, stored.PointCount);
    // The plot's tG must equal the stored time-depths point for point, and its tables the stored
    // piece velocities and point ranges.
    for (int k = 1; k <= stored.PointCount; ++k) {
        EXPECT_FLOAT_EQ(tG.OFFSETS(k), stored.Positions(k));
        EXPECT_FLOAT_EQ(tG.TRTIMES(k), stored.TimeDepths(k));
    }
    for (int j = 1; j <= stored.PieceCount; ++j) {
        EXPECT_FLOAT_EQ(tables.SegVelocity(j), stored.PieceVelocities(j));
        EXPECT_EQ(tables.SegFirst(j), stored.PieceFirst(j));
        EXPECT_EQ(tables.SegLast(j), stored.PieceLast(j));
    }
}

} // namespace
