/*
 * Checks the velocity analysis view, which draws exactly two shots on two panels laid out by
 * LayoutFramePanels, plus the model's faults. Any other shot count gives a transcript message, no
 * drawing and an untouched status. The first panel reads time upwards from its origin and the
 * second downwards from its top, and each shot's picks take KTVLT(1) and KTVLT(2) in turn.
 */
#include "views/velocity_analysis_plot.h"

#include <algorithm>

#include "kit/kit_testing.h"
#include "view_test_fixture.h"
#include "views/axis_scaling.h"
#include "views/frame_layout.h"

namespace {

using VelocityAnalysisPlot = ViewTest;

const std::vector<float> kOffsets{20, 40, 60, 80};

// Both panels over distance 0..100 and 0..50 ms, laid out as the GRM window does.
std::array<GraphFrame, 2> Panels()
{
    // Both panels start as the same curve frame before the layout places them.
    std::array<GraphFrame, 2> panels{CurveFrame(), CurveFrame()};
    LayoutFramePanels(panels, 3.0f, 8.0f);
    return panels;
}

// A model with a single fault at the given distance.
LayeredModel ModelWithFault(float at)
{
    LayeredModel model;
    model.NFAULTS = 1;
    model.FAULTPOS.Allocate(1);
    model.FAULTPOS(1) = at;
    return model;
}

TEST_F(VelocityAnalysisPlot, RefusesAnythingButTwoShots)
{
    // Both one and three shots must be refused.
    for (int shots : {1, 3}) {
        KitTranscriptClear();
        KitRecordingStart();
        auto panels = Panels();
        int status = 5;
        PlotVelAnal(panels, MakeSpread(std::vector<ShotSpec>(shots, ShotSpec{0, kOffsets, {1, 2, 3, 4}})),
                    LayeredModel{}, status, Settings());
        ASSERT_FALSE(KitTranscriptLines().empty());
        EXPECT_EQ(KitTranscriptLines().back(),
                  "message Soldanet Library Message | Looking for 2 curves in PlotVelAnal");
        EXPECT_TRUE(KitRecording().empty()) << shots << " shots";
        EXPECT_EQ(status, 5);
    }
}

TEST_F(VelocityAnalysisPlot, SecondShotRunsDownFromTheTop)
{
    auto panels = Panels();
    // The second shot at 100 has times falling towards it, from 35 down to 5 ms.
    ShotSpec second{100, kOffsets, {35, 25, 15, 5}};
    Spread pair = MakeSpread({{0, kOffsets, {10, 20, 30, 40}}, second});
    int status = -1;
    PlotVelAnal(panels, pair, ModelWithFault(50), status, Settings());
    EXPECT_EQ(status, 0);
    const GraphSettings settings = Settings();
    // Panel 1 reads time upwards, panel 2 downwards from the top of the shared area.
    auto first = FiguresAt(PageX(20, panels[0]), panels[0].YORIG + 10 * 0.06f);
    // The expected page y of panel 1 is YORIG plus 10 ms × 0.06; a found pick has four strokes in
    // KTVLT(1).
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].colour, settings.KTVLT(1));
    // In panel 2 the expected y counts down from YORIG + 3.0, here 5 ms × 0.06 below it.
    auto below = FiguresAt(PageX(80, panels[1]), panels[1].YORIG + 3.0f - 5 * 0.06f);
    ASSERT_EQ(below.size(), 4u);
    EXPECT_EQ(below[0].colour, settings.KTVLT(2));
    // The fault at 50 spans panel 1 from 0 to 50 ms in colour KFAULT.
    EXPECT_TRUE(HasWorldSegment(settings.KFAULT, 50, 0, 50, 50, panels[0])) << "fault over panel 1's height";
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Time Depth (ms)"), 2) << "one caption per panel";
}

TEST_F(VelocityAnalysisPlot, SecondShotWithoutPicksLeavesFirstShotAndFaults)
{
    auto panels = Panels();
    // The second shot has no picks, yet the first shot's curve and the fault are still drawn.
    Spread pair = MakeSpread({{0, kOffsets, {10, 20, 30, 40}}, {100, {}, {}}});
    int status = -1;
    const GraphSettings settings = Settings();
    PlotVelAnal(panels, pair, ModelWithFault(50), status, settings);
    EXPECT_FALSE(SegmentsOf(settings.KTVLT(1)).empty());
    EXPECT_TRUE(SegmentsOf(settings.KTVLT(2)).empty());
    EXPECT_FALSE(SegmentsOf(settings.KFAULT).empty());
}

TEST_F(VelocityAnalysisPlot, CalculatedShotShowsItsSyntheticCurveOverObservedPicks)
{
    auto panels = Panels();
    ShotSpec first{0, kOffsets, {10, 20, 30, 40}};
    first.synthetic = {12, 22, 32, 42};
    first.calculated = true;
    // The first shot is calculated, so its synthetic times 12..42 replace the observed ones in the
    // curve.
    Spread pair = MakeSpread({first, {100, {}, {}}});
    int status = -1;
    PlotVelAnal(panels, pair, LayeredModel{}, status, Settings());
    EXPECT_TRUE(HasWorldSegment(2, 40, 22, 60, 32, panels[0]));
    EXPECT_FALSE(HasWorldSegment(2, 40, 20, 60, 30, panels[0]));
    // The pick itself stays at its observed 20 ms, with four strokes.
    EXPECT_EQ(FiguresAt(PageX(40, panels[0]), PageY(20, panels[0])).size(), 4u)
        << "pick at its observed time";
}

} // namespace
