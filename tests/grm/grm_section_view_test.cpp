/*
 * Checks how PlotGRMSections lays out and routes its panels for each mode. The fixture gives one
 * borehole at 50 numbered 7, so the text "7" marks borehole drawing, and the velocity caption
 * marks the upper panel. Plot bundles the sources and the four frames for each call. SplitOpener
 * opens a child window on first use and makes it current, and TargetOf reports which window a text
 * went to. Each test then reads the frames or the recorded primitives, which KitRecordingStart
 * restarts.
 */
#include "grm/grm_section_view.h"

#include <algorithm>

#include "grm_views_fixture.h"
#include "kit/kit_windows.h"
#include "views/section_fixture.h"
#include "views/view_test_fixture.h"

namespace {

constexpr char kVelocityCaption[] = "Velocity (m/sec)";

class GrmSectionView : public ViewTest {
  protected:
    GrmSectionView()
    {
        survey.NBH = 1;
        survey.BHPOS.Allocate(1);
        survey.BHDEPTH.Allocate(1);
        survey.NUMBERBH.Allocate(1);
        survey.BHPOS(1) = 50;
        survey.BHDEPTH(1) = 15;
        survey.NUMBERBH(1) = 7;
        settings.BOREH = true;
        settings.LCFill = false;
    }

    void Plot(int mode, bool print = false)
    {
        const GrmSectionSources sources{survey, results, section, model, grid, labels, range};
        PlotGRMSections(mode, sources, {velocity, timeDepth, depth, elevation}, print, windows, settings);
    }

    // Opens the split window on the first call, as the main program does.
    std::function<int()> SplitOpener()
    {
        return [this] {
            // A splitWindow of 0 means it is not yet opened, so later calls reuse the same child.
            if (splitWindow == 0) {
                WindowSpec spec;
                spec.flags = kWindowStandard | kWindowOwnedByMain;
                spec.width = 300;
                spec.height = 200;
                splitWindow = WindowOpenChild(spec);
            }
            WindowSetCurrent(splitWindow);
            return splitWindow;
        };
    }

    // The window (or -1, the hard copy) that a text was drawn into; -2 when not drawn.
    static int TargetOf(const std::string& text)
    {
        for (const KitGrPrimitive& p : Primitives(KitGrKind::Text))
            if (p.text == text)
                return p.target;
        return -2;
    }

    // Panel height in page units: unit length times interval count.
    static float Height(const GraphFrame& f) { return f.YLEN * static_cast<float>(f.NYINT); }

    Spread survey;
    TimeInterceptResults results = MakeGrmResults();
    CompositeSection section =
        MakeSection({0, 50, 100}, {{10, 10, 10}}, {{20, 20, 20}}, {{1000, 1000, 1000}, {3000, 3000, 3000}});
    LayeredModel model;
    GrmSectionGrid grid;
    LabelTable labels;
    VelColorRange range{1000, 3000};
    GraphFrame velocity = CurveFrame();
    GraphFrame timeDepth = CurveFrame();
    GraphFrame depth = CurveFrame();
    GraphFrame elevation = CurveFrame();
    GrmSectionWindows windows;
    GraphSettings settings = Settings();
    int splitWindow = 0;
};

TEST_F(GrmSectionView, OneWindowStacksTwoThreeUnitPanelsWithBoreholesOverTheDepths)
{
    Plot(kGrmDepth);
    // The velocity panel sits above the 3-unit depth panel, starting at 4.25.
    EXPECT_FLOAT_EQ(velocity.YORIG, 4.25f);
    EXPECT_FLOAT_EQ(Height(velocity), 3);
    EXPECT_EQ(velocity.LBOTTOM, 0) << "the lower panel carries the distance labels";
    EXPECT_FLOAT_EQ(Height(depth), 3);
    EXPECT_TRUE(HasText(kVelocityCaption));
    EXPECT_TRUE(HasWorldSegment(3, 10, 10, 20, 12, depth)) << "the GRM segment depths";
    EXPECT_TRUE(HasText("7")) << "the borehole";
}

TEST_F(GrmSectionView, BoreholesOnlyOverDepthAndElevationPanels)
{
    const struct {
        int mode;
        bool boreholes;
    } cases[] = {{kGrmTimeDepth, false},          {kGrmDepth, true},          {kGrmElevation, true},
                 {kGrmTimeDepthComposite, false}, {kGrmDepthComposite, true}, {kGrmElevationComposite, true}};
    for (const auto& c : cases) {
        KitRecordingStart();
        Plot(c.mode);
        EXPECT_EQ(HasText("7"), c.boreholes) << "mode " << c.mode;
        EXPECT_TRUE(HasText(kVelocityCaption)) << "mode " << c.mode;
    }
}

TEST_F(GrmSectionView, CompositeModesDrawTheSectionInsteadOfTheSegments)
{
    Plot(kGrmDepthComposite);
    EXPECT_FALSE(HasWorldSegment(3, 10, 10, 20, 12, depth));
    // The section's refractor at depth 20 across 0 to 50 is drawn instead.
    EXPECT_TRUE(HasWorldSegment(0, 0, 20, 50, 20, depth)) << "the composite refractor";
}

TEST_F(GrmSectionView, SplitWindowTakesTheVelocityPanelAtFullHeight)
{
    windows.split = true;
    windows.openSplitWindow = SplitOpener();
    Plot(kGrmElevation);
    ASSERT_GT(splitWindow, 0);
    // Alone in the split window, the velocity panel starts at 1.25 and takes 6 units, twice its
    // stacked height.
    EXPECT_FLOAT_EQ(velocity.YORIG, 1.25f);
    EXPECT_FLOAT_EQ(Height(velocity), 6);
    EXPECT_NE(velocity.LBOTTOM, 0) << "alone in its window it labels its own distances";
    EXPECT_FLOAT_EQ(Height(elevation), 6);
    // The velocity caption goes to the split window, while the elevation caption and the borehole
    // go to main window 0.
    EXPECT_EQ(TargetOf(kVelocityCaption), splitWindow);
    EXPECT_EQ(TargetOf("Elevation (m)"), 0);
    EXPECT_EQ(TargetOf("7"), 0);
}

TEST_F(GrmSectionView, PrintingASplitViewDrawsThePanelOfTheEventWindow)
{
    windows.split = true;
    windows.openSplitWindow = SplitOpener();
    // Opened up front so that splitWindow is known when the cases are built.
    windows.openSplitWindow();
    const struct {
        int eventWindow;
        bool upper;
        bool lower;
    } cases[] = {{splitWindow, true, false}, {0, false, true}, {splitWindow + 5, false, false}};
    for (const auto& c : cases) {
        windows.eventWindow = c.eventWindow;
        KitRecordingStart();
        Plot(kGrmDepth, true);
        EXPECT_EQ(HasText(kVelocityCaption), c.upper) << "event window " << c.eventWindow;
        EXPECT_EQ(HasText("Depth (m)"), c.lower) << "event window " << c.eventWindow;
    }
}

TEST_F(GrmSectionView, UnknownModeDrawsNoPanelButLaysOutTheVelocityFrame)
{
    // LBOTTOM starts at -1 to show that an unknown mode still resets it to 0 while laying out the
    // velocity frame at 4.25.
    velocity.LBOTTOM = -1;
    for (int mode : {0, 7}) {
        KitRecordingStart();
        Plot(mode);
        EXPECT_FALSE(HasText(kVelocityCaption));
        EXPECT_TRUE(Segments().empty());
        EXPECT_FLOAT_EQ(velocity.YORIG, 4.25f);
        EXPECT_EQ(velocity.LBOTTOM, 0);
    }
}

} // namespace
