/*
 * Checks the travel time view, the shot highlight and the fault lines by drawing spreads from
 * MakeSpread and inspecting the recorded primitives. Shot curves take colours in turn from 2, so
 * shot 1 draws in colour 2 and shot 2 in colour 3. A pick shows as four strokes, while a masked
 * pick or a pick of a hidden shot shows as a two-stroke cross. The frame conversions PageX, PageY
 * and HasWorldSegment relate the expected world points to what was drawn.
 */
#include "views/travel_time_plot.h"

#include "view_test_fixture.h"
#include "views/faults.h"
#include "views/shot_highlight.h"

namespace {

using TravelTimePlot = ViewTest;

// Each time is half its offset, so neighbouring picks join by segments such as (20, 10)–(40, 20).
const std::vector<float> kOffsets{20, 40, 60, 80};
const std::vector<float> kTimes{10, 20, 30, 40};

TEST_F(TravelTimePlot, NoShotsDrawsNothing)
{
    GraphFrame f = CurveFrame();
    // Status is preset to show that a spread without shots leaves it untouched.
    int status = 7;
    PlotTravelTimes(f, Spread{}, status, Settings());
    EXPECT_TRUE(KitRecording().empty()) << "not even the frame";
    EXPECT_EQ(status, 7);
}

TEST_F(TravelTimePlot, FrameTitleCaptionsAndStatistics)
{
    GraphFrame f = CurveFrame();
    // With LRIGHT set, the time caption is expected on both sides of the frame.
    f.LRIGHT = -1;
    Spread spread = MakeSpread({{0, kOffsets, kTimes}}, "SITE B");
    GraphSettings settings = Settings();
    settings.UnitLabel = "(ft)";
    // A negative status going in must come back as 0 after a successful drawing.
    int status = -5;
    PlotTravelTimes(f, spread, status, settings);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(HasText("SITE B"));
    EXPECT_TRUE(HasText("Distance (ft)"));
    int timeCaptions = 0;
    for (const std::string& t : Texts())
        timeCaptions += t == "Travel Time (ms)";
    EXPECT_EQ(timeCaptions, 2) << "left and right";
    for (const std::string& t : Texts())
        EXPECT_EQ(t.find("RMS"), std::string::npos) << "no statistics at RMS 0";

    KitRecordingStart();
    // The statistics line appears only once rmsError is non-zero, and only while LSTATS stays on.
    spread.rmsError = 1.25f;
    spread.averageError = 0.5f;
    PlotTravelTimes(f, spread, status, settings);
    EXPECT_TRUE(HasText("RMS Fitting error:     1.25 msec, Average:     0.50 msec"));
    settings.LSTATS = false;
    KitRecordingStart();
    PlotTravelTimes(f, spread, status, settings);
    for (const std::string& t : Texts())
        EXPECT_EQ(t.find("RMS"), std::string::npos) << "statistics switched off";
}

TEST_F(TravelTimePlot, HiddenShotsOnlyWithViewMaskAndThenAsCrosses)
{
    GraphFrame f = CurveFrame();
    ShotSpec hidden{90, kOffsets, kTimes};
    hidden.hidden = true;
    // Shot 1 has one pick at (30, 5); shot 2 is hidden and would take colour 3.
    Spread spread = MakeSpread({{10, {30}, {5}}, hidden});
    GraphSettings settings = Settings();
    int status = 0;
    PlotTravelTimes(f, spread, status, settings);
    EXPECT_EQ(ColoursDrawn().count(3), 0u) << "shot 2 is hidden";

    KitRecordingStart();
    settings.LViewMask = true;
    PlotTravelTimes(f, spread, status, settings);
    for (std::size_t i = 0; i < kOffsets.size(); ++i) {
        auto figures = FiguresAt(PageX(kOffsets[i], f), PageY(kTimes[i], f));
        // With LViewMask on, each of the hidden shot's picks is a two-stroke cross in the hidden
        // shot's own colour.
        ASSERT_EQ(figures.size(), 2u) << "a cross is two strokes";
        for (const Segment& stroke : figures)
            EXPECT_EQ(stroke.colour, 3);
    }
    EXPECT_TRUE(HasWorldSegment(3, 60, 30, 80, 40, f)) << "its curve";
    // The hidden shot's point is looked for just above time 0 at position 90, within 0.07 page
    // units.
    EXPECT_FALSE(FiguresAt(PageX(90, f), PageY(0, f) + 0.03f, 0.07f).empty()) << "its shot point";
}

TEST_F(TravelTimePlot, MaskedPicksAreCrossesAndPicksOutsideTheFrameAreLeftOut)
{
    GraphFrame f = CurveFrame();
    // The third pick at 80 ms lies beyond the frame's 50 ms top.
    ShotSpec shot{0, {20, 40, 60}, {10, 20, 80}};
    shot.masks = {0, 1, 0};
    int status = 0;
    PlotTravelTimes(f, MakeSpread({shot}), status, Settings());
    // An unmasked pick has four strokes, the masked pick at 40 only two.
    EXPECT_EQ(FiguresAt(PageX(20, f), PageY(10, f)).size(), 4u);
    EXPECT_EQ(FiguresAt(PageX(40, f), PageY(20, f)).size(), 2u);
    // No polyline point may lie above the frame's top edge at YORIG + YPMAX.
    for (const KitGrPrimitive& p : Primitives(KitGrKind::Polyline))
        for (float y : p.y)
            EXPECT_LE(y, f.YORIG + f.YPMAX + 1e-3f) << "80 ms lies above the 50 ms frame";
}

TEST_F(TravelTimePlot, EleventhShotTakesTheFirstShotsColour)
{
    GraphFrame f = CurveFrame();
    // The first ten shots have no picks, so only the eleventh draws; its curve in colour 2 shows
    // the colours repeat after ten shots.
    std::vector<ShotSpec> shots(11, ShotSpec{0, {}, {}});
    shots[10] = {0, kOffsets, kTimes};
    int status = 0;
    PlotTravelTimes(f, MakeSpread(shots), status, Settings());
    EXPECT_TRUE(HasWorldSegment(2, 20, 10, 40, 20, f));
    EXPECT_EQ(GetColour(), 3) << "left at the colour a twelfth shot would take";
}

// Where the shot point joins the curve: next to a direct arrival only, never on a pick.
TEST_F(TravelTimePlot, ShotPointJoinsTheCurveNextToADirectArrival)
{
    struct Case {
        const char* name;
        float shot;
        std::vector<int> layers;
        // The pick the shot point would join supplies the expected time: for neighbour 60 the
        // index is 60 / 20 - 1 = 2, time 30 ms.
        float neighbour; // pick the inserted point would join; 0 = none expected
        bool joined;
    } cases[] = {
        {"between picks, next pick direct", 50, {0, 0, 0, 0}, 60, true},
        {"between picks, next pick refracted", 50, {0, 0, 1, 1}, 60, false},
        {"beyond the last pick, direct", 100, {0, 0, 0, 0}, 80, true},
        {"beyond the last pick, refracted", 100, {0, 0, 1, 1}, 80, false},
        {"before the first pick, direct", 0, {0, 0, 0, 0}, 20, true},
        {"exactly at a pick", 40, {0, 0, 0, 0}, 40, false},
    };
    for (const Case& c : cases) {
        KitRecordingStart();
        GraphFrame f = CurveFrame();
        ShotSpec shot{c.shot, kOffsets, kTimes};
        shot.layers = c.layers;
        int status = 0;
        PlotTravelTimes(f, MakeSpread({shot}), status, Settings());
        const float t = kTimes[static_cast<std::size_t>(c.neighbour / 20 - 1)];
        // The join is a segment from the shot point at time 0 to the neighbouring pick; it must be
        // drawn only in the cases marked joined.
        EXPECT_EQ(HasWorldSegment(2, c.shot, 0, c.neighbour, t, f), c.joined) << c.name;
        EXPECT_TRUE(HasWorldSegment(2, 20, 10, 40, 20, f)) << c.name << ": the picks' curve";
    }
}

TEST_F(TravelTimePlot, DisplayModeChoosesTheCurve)
{
    ShotSpec shot{0, kOffsets, kTimes};
    // Synthetic times run 2 ms after the observed ones, so the two curves can be told apart.
    shot.synthetic = {12, 22, 32, 42};
    shot.layers = {0, 0, 1, 1};
    struct Case {
        int mode;
        bool calculated;
        bool measured;
        bool synthetic;
    } cases[] = {
        {3, true, true, false}, {4, false, true, false}, {4, true, false, true}, {6, true, true, false}};
    for (const Case& c : cases) {
        KitRecordingStart();
        shot.calculated = c.calculated;
        GraphSettings settings = Settings();
        settings.IDataDisplay = c.mode;
        GraphFrame f = CurveFrame();
        int status = 0;
        PlotTravelTimes(f, MakeSpread({shot}), status, settings);
        EXPECT_EQ(HasWorldSegment(2, 40, 20, 60, 30, f), c.measured) << "mode " << c.mode;
        EXPECT_EQ(HasWorldSegment(2, 40, 22, 60, 32, f), c.synthetic) << "mode " << c.mode;
        EXPECT_FALSE(FiguresAt(PageX(40, f), PageY(20, f)).empty()) << "picks stay at the observed times";
    }
}

TEST_F(TravelTimePlot, FittedSegmentsInModeFive)
{
    // Only shot 1 gets fitted segments; spread.layerCount 2 sets how many layers are read from
    // each fit array.
    Spread spread = MakeSpread({{0, kOffsets, kTimes}, {100, kOffsets, kTimes}});
    spread.layerCount = 2;
    SpreadShot& shot = spread.shots(1);
    for (FArray<float>* a :
         {&shot.forwardStarts, &shot.forwardEnds, &shot.forwardStartTimes, &shot.forwardEndTimes,
          &shot.reverseStarts, &shot.reverseEnds, &shot.reverseStartTimes, &shot.reverseEndTimes})
        a->Allocate(2);
    // Layer 1 runs from (0, 0) to (40, 20) and layer 2 from (40, 20) to (80, 40).
    const float segments[2][4] = {{0, 40, 0, 20}, {40, 80, 20, 40}}; // x1, x2, t1, t2 per layer
    for (int l = 1; l <= 2; ++l) {
        shot.forwardStarts(l) = segments[l - 1][0];
        shot.forwardEnds(l) = segments[l - 1][1];
        shot.forwardStartTimes(l) = segments[l - 1][2];
        shot.forwardEndTimes(l) = segments[l - 1][3];
        shot.reverseStarts(l) = 1e20f; // blank: the reverse branch leaves no line
        shot.reverseEnds(l) = 1e20f;
    }
    GraphSettings settings = Settings();
    settings.IDataDisplay = kDataSlopeInterceptFits;
    settings.LAYERS = true;
    GraphFrame f = CurveFrame();
    int status = 0;
    PlotTravelTimes(f, spread, status, settings);
    // Each fitted segment is drawn in its layer's colour KTVLT(layer), and the observed curve is
    // left out.
    EXPECT_TRUE(HasWorldSegment(settings.KTVLT(1), 0, 0, 40, 20, f));
    EXPECT_TRUE(HasWorldSegment(settings.KTVLT(2), 40, 20, 80, 40, f));
    EXPECT_FALSE(HasWorldSegment(2, 20, 10, 40, 20, f)) << "no measured curve in mode 5";
    EXPECT_EQ(status, 0) << "shot 2 has no fits and draws only its picks";
}

// With colour by layer, layers 10 and above take the ten curve colours in turn
// instead of reading past them.
TEST_F(TravelTimePlot, LayerColoursWrapForHighLayers_F26)
{
    ShotSpec shot{0, {10, 30, 50, 70, 90}, {5, 15, 25, 35, 45}};
    // The expected colours follow KTVLT(layer mod 10 + 1): layers 0, 9, 10, 14 and 23 give 1, 10,
    // 1, 5 and 4.
    shot.layers = {0, 9, 10, 14, 23};
    GraphSettings settings = Settings();
    settings.LAYERS = true;
    for (int i = 1; i <= 10; ++i)
        settings.KTVLT(i) = 15 - i; // 14 .. 5, all apart from the grid
    GraphFrame f = CurveFrame();
    int status = 0;
    PlotTravelTimes(f, MakeSpread({shot}), status, settings);
    const int expected[] = {settings.KTVLT(1), settings.KTVLT(10), settings.KTVLT(1), settings.KTVLT(5),
                            settings.KTVLT(4)};
    for (std::size_t i = 0; i < 5; ++i) {
        auto figures = FiguresAt(PageX(shot.offsets[i], f), PageY(shot.times[i], f));
        // Each pick is unmasked, so it must have four strokes, all in its layer's colour.
        ASSERT_EQ(figures.size(), 4u) << "pick " << i + 1;
        for (const Segment& stroke : figures)
            EXPECT_EQ(stroke.colour, expected[i]) << "layer " << shot.layers[i];
    }
}

TEST_F(TravelTimePlot, HighlightTwiceLeavesThePlotAsItWas)
{
    GraphFrame f = CurveFrame();
    // Shot 1 lies at 50 with picks; shot 2 has none.
    Spread spread = MakeSpread({{50, kOffsets, kTimes}, {0, {}, {}}});
    int status = 0;
    PlotTravelTimes(f, spread, status, Settings());
    const KitImage before = KitWindowImage(0);
    const bool xorBefore = XorModeQuery();

    KitRecordingStart();
    // Every highlight stroke is drawn in XOR mode, in colour 15, with the shot point at (50, 0)
    // joined to the pick at (40, 20).
    ToggleShotHighlight(spread, f, 1);
    EXPECT_FALSE(KitRecording().empty());
    for (const KitGrPrimitive& p : KitRecording())
        EXPECT_TRUE(p.xorMode);
    EXPECT_TRUE(HasWorldSegment(15, 40, 20, 50, 0, f)) << "the shot point joins the highlighted curve";
    // A second toggle of the same shot restores both the image and the XOR state seen before.
    ToggleShotHighlight(spread, f, 1);
    EXPECT_EQ(KitWindowImage(0), before);
    EXPECT_EQ(XorModeQuery(), xorBefore);

    KitRecordingStart();
    // Shot 2 has no picks and shots 3 and 0 do not exist, so none of these toggles draws a
    // polyline.
    ToggleShotHighlight(spread, f, 2);
    ToggleShotHighlight(spread, f, 3);
    ToggleShotHighlight(spread, f, 0);
    EXPECT_TRUE(Primitives(KitGrKind::Polyline).empty()) << "no picks, or no such shot";
}

TEST_F(TravelTimePlot, FaultsWithinTheDistanceRangeSpanTheFrame)
{
    GraphFrame f = CurveFrame();
    f.XSTART = 10; // 10 .. 110
    // XAxisCoefficients recomputes the x conversion after XSTART changes.
    XAxisCoefficients(f);
    PlotPen(f.XORIG, f.YORIG, -3, f);
    LayeredModel model;
    model.NFAULTS = 3;
    model.FAULTPOS.Allocate(3);
    // Faults at 10 and 110 lie on the ends of the distance range and are drawn in colour 12 over
    // the full 0..50 ms height; 9.9 lies left of XSTART and is skipped.
    model.FAULTPOS(1) = 10;
    model.FAULTPOS(2) = 9.9f;
    model.FAULTPOS(3) = 110;
    GraphSettings settings = Settings();
    DrawFaults(model, f, settings);
    EXPECT_TRUE(HasWorldSegment(12, 10, 0, 10, 50, f)) << "a fault at XSTART";
    EXPECT_TRUE(HasWorldSegment(12, 110, 0, 110, 50, f)) << "a fault at the right end";
    EXPECT_EQ(SegmentsOf(12).size(), 2u) << "the one left of XSTART is not drawn";
}

} // namespace
