// The GRM window's view commands, its redraw and resize events, print, export and help,
// run through the window's dispatch table over small results.
#include "grm/grm_view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "grm/grm_pair_views.h"
#include "grm/grm_section_scaling.h"
#include "grm/grm_section_view.h"
#include "grm/grm_shot_gathering.h"
#include "grm/grm_window_drawing.h"
#include "grm_views_fixture.h"
#include "grm_window_fixture.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_recording.h"
#include "resources/dialog_ids.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/section_fixture.h"
#include "shots/shot_record_fixture.h"
#include "shots/trace_scaling.h"
#include "views/spread_fixture.h"

namespace {

// These axis captions are drawn once per panel, so where they were drawn shows which window or
// hard copy received the velocity or time-depth panel.
constexpr char kVelocityCaption[] = "Velocity (m/sec)";
constexpr char kTimeDepthCaption[] = "Time Depth (ms)";

// This fixture sets up the GRM window over a small spread and results and drives it only through
// the dispatch table, as menu, key and window events.
class GrmViewCommands : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        GrmWindowTest::SetUp();
        // The spread's distances 0, 50 and 100 match those of the composite section built below.
        spread = MakeSpread({{0, {0, 50, 100}, {0, 20, 40}}, {100, {0, 50, 100}, {40, 20, 0}}});
        spread.stationSpacing = 5;
        results = MakeGrmResults();
        // The window is set up last, so its first drawing uses the spread and results already in
        // place.
        SetUpGrmWindow(table, state);
    }

    // A valid composite section over the results' distances.
    void MakeCompositeValid()
    {
        // The section is made valid with three distances, one layer of values each for the first
        // two arrays, and two rows for the last. Tests call this only when a composite mode has to
        // succeed.
        composite =
            MakeSection({0, 50, 100}, {{5, 6, 7}}, {{10, 12, 14}}, {{500, 500, 500}, {2000, 2100, 2200}});
    }

    // Window 0 is the GRM window itself, and value1 carries the command id or field id.
    void Send(int type, int value1, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = value1;
        DispatchGrmEvent(table, state, type, e);
    }
    void Command(int id, int window = 0) { Send(MenuSelect, id, window); }

    // This opens a 400 by 300 child and then makes the GRM window current again, so each command
    // starts from the GRM window being current unless the test changes it.
    int OpenChild(int menu = 0)
    {
        WindowSpec spec;
        spec.menu = menu;
        spec.flags = kWindowStandard;
        spec.width = 400;
        spec.height = 300;
        const int n = WindowOpenChild(spec);
        WindowSetCurrent(0);
        return n;
    }

    // A small shot with two picks shown in an open GRM shot window; its frames scaled to
    // the whole record and to the picks.
    void ShowSmallShot(GraphFrame& whole, GraphFrame& picks)
    {
        // The record has 10 traces, with picks only on traces 4 and 5 at 100 and 120. Scaling with
        // the last flag false fits the whole record, and true fits the picks, so the two frames
        // differ in NYINT.
        state.windows.shot = OpenChild();
        GrmShotDisplay& d = state.shotDisplay;
        d.traces = SmallRecord(10, 400, 0.5f);
        d.traces.IBPICK(4) = 100;
        d.traces.IBPICK(5) = 120;
        d.traces.LPICKS = -1;
        d.loaded = true;
        TRPARMS& shotParams = host.ShotSettings().params;
        ScaleTraceDisplay(d.traces, whole, shotParams, false);
        ScaleTraceDisplay(d.traces, picks, shotParams, true);
    }

    // The display-mode commands that are ticked in the GRM window.
    static std::vector<int> TickedModes()
    {
        // The result holds the ticked commands in this fixed order, so a comparison with one
        // command also proves that no other mode is ticked.
        std::vector<int> ticked;
        for (const int id : {kCmdGrmTimeDepth, kCmdGrmDepth, kCmdGrmElevation, kCmdTimeDepthComposite,
                             kCmdDepthComposite, kCmdElevationComposite})
            if (KitMenuItemState(0, id, kTicked) == 1)
                ticked.push_back(id);
        return ticked;
    }

    // The windows (-1 the hard copy) a text was drawn into while recording.
    static std::set<int> TargetsOf(const std::string& text)
    {
        std::set<int> targets;
        // Only text primitives whose string matches exactly are counted, and each target appears
        // once in the set.
        for (const KitGrPrimitive& p : KitRecording())
            if (p.kind == KitGrKind::Text && p.text == text)
                targets.insert(p.target);
        return targets;
    }

    GrmDispatchTable table = MakeGrmDispatchTable();
};

float Height(const GraphFrame& f)
{
    // This is the panel's height on the page, the length of one y interval times their count; for
    // example 3.0 for a lower panel after Unzoom.
    return f.YLEN * static_cast<float>(f.NYINT);
}

} // namespace

TEST_F(GrmViewCommands, EachModeCommandShowsItsModeWithItsTickAlone)
{
    MakeCompositeValid();
    struct Case {
        int command;
        int mode;
    };
    // Time-depth comes last, so each command switches from a different mode and the image must
    // change every time.
    for (const Case& c :
         {Case{kCmdGrmDepth, 2}, Case{kCmdGrmElevation, 3}, Case{kCmdTimeDepthComposite, 4},
          Case{kCmdDepthComposite, 5}, Case{kCmdElevationComposite, 6}, Case{kCmdGrmTimeDepth, 1}}) {
        const KitImage before = KitWindowImage(0);
        Command(c.command);
        EXPECT_EQ(state.GrmDisplayMode, c.mode);
        EXPECT_EQ(TickedModes(), std::vector<int>{c.command});
        EXPECT_NE(KitWindowImage(0), before) << "the view is drawn in its new mode";
    }
    // The letters reach the same commands: D in a composite mode stays composite.
    Command(kCmdElevationComposite);
    // The letter d is the Depth command, and from a composite mode it picks the composite depth
    // mode 5, not the plain depth mode 2.
    Send(KeyPressed, 'd');
    EXPECT_EQ(state.GrmDisplayMode, 5);
}

TEST_F(GrmViewCommands, ACompositeModeBuildsTheSectionAndACancelKeepsTheViewShown)
{
    Command(kCmdGrmDepth);
    bool answer = false;
    // The parameters hook stands for the dialog: false is a cancel, and true goes ahead with
    // building the section.
    host.compositeHooks.parameters = [&answer](DepthSectionParams&) { return answer; };
    const KitImage before = KitWindowImage(0);
    Command(kCmdDepthComposite);
    // After a cancel the section stays invalid, the previous mode and its tick remain, and nothing
    // is redrawn.
    EXPECT_FALSE(composite.DDVALID);
    EXPECT_EQ(state.GrmDisplayMode, 2);
    EXPECT_EQ(TickedModes(), std::vector<int>{kCmdGrmDepth});
    EXPECT_EQ(KitWindowImage(0), before);

    answer = true;
    Command(kCmdDepthComposite);
    EXPECT_TRUE(composite.DDVALID);
    EXPECT_EQ(state.GrmDisplayMode, 5);
    EXPECT_EQ(TickedModes(), std::vector<int>{kCmdDepthComposite});
}

TEST_F(GrmViewCommands, DrawArcsAndDrawBoreholesSwitchToDepthCompositeOnlyWithAValidSection)
{
    struct Case {
        int command;
        bool& flag;
    };
    // Each case holds a reference to its host switch, so the loop can check whichever switch the
    // command toggles.
    const Case cases[] = {{kCmdDrawArcs, host.ViewSwitches().LARCS}, {kCmdDrawBoreholes, host.ViewSwitches().BOREH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The section is reset each time, so the first half of each case runs without a valid
        // section.
        composite = CompositeSection{};
        Command(kCmdGrmTimeDepth);
        const int checks = host.viewChecks;
        const KitImage before = KitWindowImage(0);
        Command(c.command);
        EXPECT_TRUE(c.flag);
        EXPECT_EQ(state.GrmDisplayMode, 1);
        EXPECT_EQ(KitWindowImage(0), before) << "shown at the next redraw";
        // Without a valid section the switch is only set and the view check counted once; the mode
        // stays 1 and drawing waits for the next redraw.
        EXPECT_EQ(host.viewChecks, checks + 1);

        MakeCompositeValid();
        Command(kCmdGrmElevation);
        state.PressedButton = 1;
        // The switch was left on by the first half, so this second command turns it off. With a
        // valid section it also moves to mode 5 and ends the pressed button.
        Command(c.command);
        EXPECT_FALSE(c.flag);
        EXPECT_EQ(state.GrmDisplayMode, 5);
        EXPECT_EQ(TickedModes(), std::vector<int>{kCmdDepthComposite});
        EXPECT_EQ(state.PressedButton, 0);
    }
}

TEST_F(GrmViewCommands, ColorCodeLayersLeavesTheSectionViewAlone)
{
    const KitImage before = KitWindowImage(0);
    Command(kCmdColorCodeLayers);
    EXPECT_TRUE(host.ViewSwitches().LAYERS);
    // Colour-coded layers only sets its switch; the section view's image is unchanged.
    EXPECT_EQ(KitWindowImage(0), before);
    // Colour fill does change the composite panels.
    MakeCompositeValid();
    Command(kCmdDepthComposite);
    const KitImage filled = KitWindowImage(0);
    Command(kCmdColorFillVelocity);
    // LCFill ends false, so the command toggles the switch, and the composite panels are redrawn
    // with the new fill.
    EXPECT_FALSE(host.ViewSwitches().LCFill);
    EXPECT_NE(KitWindowImage(0), filled);
}

TEST_F(GrmViewCommands, PanningTwiceEachWayRestoresEveryPanel)
{
    GrmWindowFrames& f = state.frames;
    const GraphFrame travel = f.travelTime;
    const std::vector<GraphFrame*> panels = {&f.velocity, &f.timeDepth, &f.secondTimeDepth, &f.depth,
                                             &f.elevation};
    std::vector<float> starts;
    for (const GraphFrame* p : panels)
        starts.push_back(p->XSTART);
    Command(kCmdPanLeft);
    // Panning left moves each panel's start back by one full axis width, NXINT times XSTEP. For
    // example, 10 intervals of 5 move the start by 50.
    for (std::size_t i = 0; i < panels.size(); ++i)
        EXPECT_FLOAT_EQ(panels[i]->XSTART,
                        starts[i] - static_cast<float>(panels[i]->NXINT) * panels[i]->XSTEP);
    Command(kCmdPanLeft);
    Command(kCmdPanRight);
    Command(kCmdPanRight);
    for (std::size_t i = 0; i < panels.size(); ++i)
        EXPECT_FLOAT_EQ(panels[i]->XSTART, starts[i]);
    // The travel-time frame is not one of the panned panels; its start and offset stay as they
    // were.
    EXPECT_EQ(f.travelTime.XSTART, travel.XSTART);
    EXPECT_EQ(f.travelTime.XOFF, travel.XOFF);
}

TEST_F(GrmViewCommands, UnzoomGivesEveryPanelTheTravelTimeDistanceAxis)
{
    GrmWindowFrames& f = state.frames;
    for (const int mode : {kCmdGrmDepth, kCmdGrmTimeDepth}) {
        Command(mode);
        Command(kCmdPanLeft);
        // The values are spoiled on purpose, so the Unzoom must rescale the velocity axis and
        // clear the saved flag.
        f.velocity.YSTART = 12345;
        spread.saved = true;
        Command(kCmdUnzoom);
        GraphFrame& lower = mode == kCmdGrmDepth ? f.depth : f.timeDepth;
        for (const GraphFrame* p : {&f.velocity, &lower}) {
            EXPECT_EQ(p->XSTART, f.travelTime.XSTART);
            EXPECT_EQ(p->XSTEP, f.travelTime.XSTEP);
            EXPECT_EQ(p->NXINT, f.travelTime.NXINT);
            // Each panel is 8 units wide and 3 high. The velocity panel sits at 4.25, directly
            // above the lower panel at 1.25 (1.25 + 3), with only the lower panel drawing a bottom
            // axis.
            EXPECT_FLOAT_EQ(p->XLEN * static_cast<float>(p->NXINT), 8.0f);
            EXPECT_FLOAT_EQ(Height(*p), 3.0f);
        }
        EXPECT_EQ(f.velocity.YORIG, 4.25f);
        EXPECT_FALSE(f.velocity.LBOTTOM);
        EXPECT_NE(f.velocity.YSTART, 12345.0f) << "the velocity axis is scaled again";
        EXPECT_EQ(lower.YORIG, 1.25f);
        EXPECT_TRUE(lower.LBOTTOM && lower.LLEFT && lower.LRIGHT);
        EXPECT_FALSE(spread.saved);
    }
    // The composite time-depth mode scales from the segments, as mode 1 does.
    MakeCompositeValid();
    Command(kCmdTimeDepthComposite);
    Command(kCmdUnzoom);
    // The reference is the same frame rescaled from the results' segments, so the composite
    // time-depth mode must give the same y scale as mode 1.
    GraphFrame fromSegments = f.timeDepth;
    ScaleGRMTimeDepthAxis(fromSegments, results);
    EXPECT_EQ(f.timeDepth.YSTART, fromSegments.YSTART);
    EXPECT_EQ(f.timeDepth.YSTEP, fromSegments.YSTEP);
}

TEST_F(GrmViewCommands, LastZoomGoesBackToTheSetUpOnlyInTheSectionView)
{
    GrmWindowFrames& f = state.frames;
    const GraphFrame velocity = f.velocity;
    const GraphFrame timeDepth = f.timeDepth;
    Command(kCmdPanLeft);
    Command(kCmdPanLeft);

    // From a child window nothing is restored and nothing drawn into it.
    state.windows.portion = OpenChild();
    WindowSetCurrent(state.windows.portion);
    // The pen command runs in the portion window before its image is taken, so the image compared
    // afterwards is the one this step left.
    PlotPen(1, 0, 1);
    const KitImage portion = KitWindowImage(state.windows.portion);
    const GraphFrame panned = f.velocity;
    // From the portion window, Last Zoom restores nothing and draws nothing into that window.
    Command(kCmdLastZoom, state.windows.portion);
    EXPECT_EQ(f.velocity.XSTART, panned.XSTART);
    EXPECT_EQ(KitWindowImage(state.windows.portion), portion);

    // From the GRM window, Last Zoom undoes both pans and goes back to the frames as set up.
    Command(kCmdLastZoom);
    EXPECT_EQ(f.velocity.XSTART, velocity.XSTART);
    EXPECT_EQ(f.timeDepth.XSTART, timeDepth.XSTART);
}

TEST_F(GrmViewCommands, SplitWindowMovesTheVelocityPanelAndBack)
{
    Command(kCmdSplitWindow);
    ASSERT_GT(host.splitWindow, 0);
    // Split opens a host window and records its handle; the velocity panel moves there, and both
    // panels grow to a height of 6 from 1.25.
    EXPECT_EQ(state.windows.split, host.splitWindow);
    EXPECT_TRUE(state.LSplitWindow);
    EXPECT_TRUE(host.ViewSwitches().LSplitWindow);
    EXPECT_EQ(state.frames.velocity.YORIG, 1.25f);
    EXPECT_FLOAT_EQ(Height(state.frames.velocity), 6.0f);
    EXPECT_FLOAT_EQ(Height(state.frames.timeDepth), 6.0f);
    // The GRM window stays current after the split window opens.
    EXPECT_EQ(KitCurrentWindow(), 0);

    // A redraw event of the split window draws both windows.
    KitRecordingStart();
    // An Expose for the split window redraws both windows: velocity only into the split window and
    // time-depth only into the GRM window.
    Send(Expose, 0, host.splitWindow);
    KitRecordingStop();
    EXPECT_EQ(TargetsOf(kVelocityCaption), std::set<int>{host.splitWindow});
    EXPECT_EQ(TargetsOf(kTimeDepthCaption), std::set<int>{0});

    // A second Split closes the host window; its handle goes back to 0 rather than -1, and the
    // velocity panel returns to 4.25 with a height of 3.
    Command(kCmdSplitWindow);
    EXPECT_EQ(host.splitCloses, 1);
    EXPECT_EQ(state.windows.split, 0);
    EXPECT_FALSE(host.ViewSwitches().LSplitWindow);
    EXPECT_EQ(state.frames.velocity.YORIG, 4.25f);
    EXPECT_FLOAT_EQ(Height(state.frames.velocity), 3.0f);
}

TEST_F(GrmViewCommands, ZoomOnlyTurnsTheSwitchAndItsTick)
{
    const KitImage before = KitWindowImage(0);
    Command(kCmdZoom);
    EXPECT_TRUE(host.ViewSwitches().LZOOM);
    EXPECT_EQ(KitMenuItemState(0, kCmdZoom, kTicked), 1);
    Command(kCmdZoom);
    EXPECT_FALSE(host.ViewSwitches().LZOOM);
    EXPECT_EQ(KitMenuItemState(0, kCmdZoom, kTicked), 0);
    // Zoom only toggles its switch and tick; the view is not redrawn.
    EXPECT_EQ(KitWindowImage(0), before);
}

TEST_F(GrmViewCommands, EveryCommandEndsAPressOrDrag)
{
    // The four commands cover a switch, a pan, a mode and a restore, and each must reset all four
    // pieces of press or drag state.
    for (const int id : {kCmdZoom, kCmdPanLeft, kCmdGrmDepth, kCmdLastZoom}) {
        state.PressedButton = 1;
        state.ZoomBoxDrawn = true;
        state.FaultDragged = true;
        state.LineEndDragged = true;
        Command(id);
        EXPECT_EQ(state.PressedButton, 0);
        EXPECT_FALSE(state.ZoomBoxDrawn || state.FaultDragged || state.LineEndDragged);
    }
}

TEST_F(GrmViewCommands, ThePortionWindowsTwoModesTickThemselves)
{
    state.windows.portion = OpenChild(kMenuShotPortion);
    Command(kCmdGrmAssignArrivals, state.windows.portion);
    EXPECT_TRUE(state.PortionAssignMode);
    // The two portion commands are exclusive: choosing one ticks it and unticks the other.
    EXPECT_EQ(KitMenuItemState(state.windows.portion, kCmdGrmAssignArrivals, kTicked), 1);
    EXPECT_EQ(KitMenuItemState(state.windows.portion, kCmdGrmDisplayTraces, kTicked), 0);
    Command(kCmdGrmDisplayTraces, state.windows.portion);
    EXPECT_FALSE(state.PortionAssignMode);
    EXPECT_EQ(KitMenuItemState(state.windows.portion, kCmdGrmAssignArrivals, kTicked), 0);
    EXPECT_EQ(KitMenuItemState(state.windows.portion, kCmdGrmDisplayTraces, kTicked), 1);
}

TEST_F(GrmViewCommands, AResizeLaysOutEachWindowsOwnStatusBar)
{
    state.windows.portion = OpenChild();
    WindowSetCurrent(0);
    // A two-part layout is put on the GRM window first, so its six parts after the Resize can only
    // come from the resize.
    WStatusBarLayout(2, std::vector<int>{5000, 5000});
    Send(Resize, 0, 0);
    EXPECT_EQ(KitStatusLayout(0), (std::vector<int>{1500, 1500, 1500, 1500, 1500, 2500}));
    // Resizing the portion window lays out its own five parts and leaves the GRM window's six
    // untouched.
    Send(Resize, 0, state.windows.portion);
    EXPECT_EQ(KitStatusLayout(state.windows.portion), (std::vector<int>{1500, 1500, 1200, 1200, 5000}));
    EXPECT_EQ(KitStatusLayout(0), (std::vector<int>{1500, 1500, 1500, 1500, 1500, 2500}));
}

namespace {

class GrmOutputCommands : public GrmViewCommands {
  protected:
    void SetUp() override
    {
        GrmViewCommands::SetUp();
        // Each test gets a directory named after itself, emptied before and after, so files from
        // one test never satisfy another test's checks.
        dir = std::filesystem::temp_directory_path() /
              ("kestrail_grm_output_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        GrmViewCommands::TearDown();
    }
    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

} // namespace

TEST_F(GrmOutputCommands, PrintDrawsTheEventWindowsViewOnceForTheDeviceAndOnceForTheScreen)
{
    const KitImage screen = KitWindowImage(0);
    KitQueueAnswer("print", PathOf("grm.pdf"));
    KitRecordingStart();
    Command(kCmdPrint);
    KitRecordingStop();
    // Printing draws both panels twice: once into the hard copy (-1) and once into the screen
    // window 0. The screen image must end up unchanged, and the cursor shape must go back to 0.
    EXPECT_EQ(TargetsOf(kVelocityCaption), (std::set<int>{-1, 0}));
    EXPECT_EQ(TargetsOf(kTimeDepthCaption), (std::set<int>{-1, 0}));
    EXPECT_TRUE(std::filesystem::exists(PathOf("grm.pdf")));
    EXPECT_EQ(KitWindowImage(0), screen);
    EXPECT_EQ(KitCursorShapeLast(), 0);

    // A cancelled dialog draws nothing.
    KitQueueAnswer("print", "cancel");
    KitRecordingStart();
    Command(kCmdPrint);
    KitRecordingStop();
    EXPECT_TRUE(KitRecording().empty());
}

TEST_F(GrmOutputCommands, PrintFromASplitViewPrintsThePanelOfItsWindow)
{
    Command(kCmdSplitWindow);
    const int split = host.splitWindow;
    struct Case {
        int window;
        const char* printed;
        const char* notPrinted;
    };
    for (const Case& c :
         {Case{split, kVelocityCaption, kTimeDepthCaption}, Case{0, kTimeDepthCaption, kVelocityCaption}}) {
        SCOPED_TRACE(c.window);
        KitQueueAnswer("print", PathOf("split.pdf"));
        KitRecordingStart();
        Command(kCmdPrint, c.window);
        KitRecordingStop();
        EXPECT_TRUE(TargetsOf(c.printed).count(-1));
        EXPECT_FALSE(TargetsOf(c.notPrinted).count(-1));
        // The screen shows both panels again.
        EXPECT_EQ(TargetsOf(kVelocityCaption).count(split), 1u);
        EXPECT_EQ(TargetsOf(kTimeDepthCaption).count(0), 1u);
    }
}

TEST_F(GrmOutputCommands, PrintFromThePortionWindowPrintsItsShots)
{
    state.windows.portion = OpenChild(kMenuShotPortion);
    // The portion's shots are collected first; the assertion makes sure there is something to
    // print.
    CollectPortionShots(spread, state.PortionShots, 0, true, state.PortionFrame);
    ASSERT_GT(state.PortionShots.shotCount, 0);
    KitQueueAnswer("print", PathOf("portion.pdf"));
    KitRecordingStart();
    Command(kCmdPrint, state.windows.portion);
    KitRecordingStop();
    const std::set<int> times = TargetsOf("Travel Time (ms)");
    // The portion window prints its travel-time plot to both the hard copy and its own window, and
    // never draws the section view's velocity panel.
    EXPECT_EQ(times, (std::set<int>{-1, state.windows.portion}));
    EXPECT_TRUE(TargetsOf(kVelocityCaption).empty());
}

TEST_F(GrmOutputCommands, ExportWritesTheWholeSectionViewFromAnyWindow)
{
    Command(kCmdSplitWindow);
    state.windows.portion = OpenChild(kMenuShotPortion);
    const std::string file = PathOf("grm.DXF");
    KitQueueAnswer("file", file);
    KitRecordingStart();
    // The export is sent from the portion window while split, yet it writes both panels of the
    // section view into the file.
    Command(kCmdDxfGraphicsFile, state.windows.portion);
    KitRecordingStop();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(TargetsOf(kVelocityCaption).count(-1));
    EXPECT_TRUE(TargetsOf(kTimeDepthCaption).count(-1));
    // The screen keeps its split layout.
    EXPECT_EQ(TargetsOf(kVelocityCaption).count(host.splitWindow), 1u);
    // The split layout survives the export: the velocity panel is drawn again in the split window
    // and keeps its height of 6.
    EXPECT_FLOAT_EQ(Height(state.frames.velocity), 6.0f);
    EXPECT_EQ(KitCursorShapeLast(), 0);
}

TEST_F(GrmOutputCommands, HelpOpensTheProgramsHelp)
{
    Command(kCmdHelpContents);
    EXPECT_EQ(host.helps, 1);
}

TEST_F(GrmViewCommands, UnzoomAndZoomToBreaksRescaleTheShotWindowOnly)
{
    GraphFrame whole;
    GraphFrame picks;
    ShowSmallShot(whole, picks);
    GrmShotDisplay& d = state.shotDisplay;
    ASSERT_NE(whole.NYINT, picks.NYINT);

    d.frame = whole;
    // Zoom to Breaks sent from the GRM window leaves the shot frame as it was.
    Command(kCmdZoomToBreaks, 0);
    EXPECT_EQ(d.frame.NYINT, whole.NYINT) << "not from the GRM window";

    const KitImage before = KitWindowImage(state.windows.shot);
    // From the shot window it rescales to the picks' frame and redraws the shot window.
    Command(kCmdZoomToBreaks, state.windows.shot);
    EXPECT_EQ(d.frame.NYINT, picks.NYINT);
    EXPECT_NE(KitWindowImage(state.windows.shot), before);

    Command(kCmdUnzoom, state.windows.shot);
    EXPECT_EQ(d.frame.NYINT, whole.NYINT);

    // A redraw with no shot loaded leaves the window cleared.
    d.loaded = false;
    // With no shot loaded, a redraw of the shot window leaves it cleared.
    Send(Expose, 0, state.windows.shot);
    WindowSetCurrent(state.windows.shot);
    const KitImage shown = KitWindowImage(state.windows.shot);
    PlotPen(1, 0, 1);
    EXPECT_EQ(KitWindowImage(state.windows.shot), shown);
}

TEST_F(GrmViewCommands, LastZoomInTheShotWindowGoesBackBeforeItsLastRescale)
{
    GraphFrame whole;
    GraphFrame picks;
    ShowSmallShot(whole, picks);
    GrmShotDisplay& d = state.shotDisplay;
    // The shifted frame starts one y step later, and FrameCoefficients updates its derived values.
    // It stands for a user zoom that no rescale has produced.
    GraphFrame shifted = whole;
    shifted.YSTART += shifted.YSTEP;
    FrameCoefficients(shifted);
    const int shot = state.windows.shot;

    // Before any rescale there is nothing to go back to.
    d.frame = shifted;
    // No rescale has happened yet, so there is no previous frame, and Last Zoom keeps the shifted
    // frame.
    Command(kCmdLastZoom, shot);
    EXPECT_EQ(d.frame.YSTART, shifted.YSTART);

    Command(kCmdUnzoom, shot);
    ASSERT_EQ(d.frame.YSTART, whole.YSTART);
    // Last Zoom returns to the frame held before the last rescale, the shifted one, whether that
    // rescale was Unzoom or Zoom to Breaks.
    Command(kCmdLastZoom, shot);
    EXPECT_EQ(d.frame.YSTART, shifted.YSTART);
    const KitImage back = KitWindowImage(shot);

    Command(kCmdZoomToBreaks, shot);
    ASSERT_EQ(d.frame.NYINT, picks.NYINT);
    EXPECT_NE(KitWindowImage(shot), back);
    Command(kCmdLastZoom, shot);
    EXPECT_EQ(d.frame.YSTART, shifted.YSTART);
    EXPECT_EQ(d.frame.NYINT, shifted.NYINT);
    EXPECT_EQ(KitWindowImage(shot), back) << "drawn again at the scale it had";

    // From the GRM window the shot keeps its scale.
    Command(kCmdZoomToBreaks, shot);
    // Last Zoom from the GRM window does not touch the shot window's frame.
    Command(kCmdLastZoom);
    EXPECT_EQ(d.frame.NYINT, picks.NYINT);
}

TEST_F(GrmViewCommands, ADraggedLinesVelocityFollowsTheVelocityPanelAsShown)
{
    state.VelocityLineLayer = 2;
    Command(kCmdPanLeft);
    // After a pan or a split, the frame used for dragging the velocity line takes the velocity
    // panel's new start, origin and length.
    EXPECT_EQ(state.VelocityCursorFrame.XSTART, state.frames.velocity.XSTART);
    Command(kCmdSplitWindow);
    EXPECT_EQ(state.VelocityCursorFrame.YORIG, 1.25f);
    EXPECT_EQ(state.VelocityCursorFrame.YLEN, state.frames.velocity.YLEN);
}

namespace {

// The shot-pair window showing flat-layer row 1 of column 2: its shot at 0, its line from
// (10, 2 ms) to (100, 38 ms) over the shot's forward curve.
class GrmShotPairWindow : public GrmViewCommands {
  protected:
    void SetUp() override
    {
        GrmViewCommands::SetUp();
        for (FArray<float, 2>* t : {&results.POSFLAT, &results.FLATT1, &results.FLATT2})
            t->Allocate(1, kFlatColumns);
        results.POSFIRST(1, 2) = 10;
        results.FLATT1(1, 2) = 2;
        results.FLATT2(1, 2) = 38;
        GrmPairViews& v = state.pairViews;
        // Curves are allocated for 10 points; the shot's curve must end up with three picks.
        ASSERT_TRUE(AllocCurvePair(v.pairCurves, spread, 10));
        CollectSegmentShotCurve(spread, results, v.pairCurves, 1, 2, v.shotPairFrame);
        FrameCoefficients(v.shotPairFrame);
        ASSERT_EQ(v.pairCurves.shots(1).pickCount, 3);
        state.windows.shotPair = OpenChild(kMenuShotPair);
        state.ShownFlatSegment = 1;
        state.VelocityLineLayer = 2;
    }

    // Whether a line joins the two world points of the pair's frame (page units).
    bool HasLine(float x1, float t1, float x2, float t2, int target) const
    {
        const GraphFrame& f = state.pairViews.shotPairFrame;
        const float px1 = f.XORIG + WorldToPageX(x1, f);
        const float py1 = f.YORIG + WorldToPageY(t1, f);
        const float px2 = f.XORIG + WorldToPageX(x2, f);
        const float py2 = f.YORIG + WorldToPageY(t2, f);
        for (const KitGrPrimitive& p : KitRecording()) {
            if (p.kind != KitGrKind::Polyline || p.target != target || p.x.size() != 2)
                continue;
            if (std::fabs(p.x[0] - px1) < 1e-3f && std::fabs(p.y[0] - py1) < 1e-3f &&
                std::fabs(p.x[1] - px2) < 1e-3f && std::fabs(p.y[1] - py2) < 1e-3f)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(GrmShotPairWindow, ARedrawDrawsTheShownRowsLineOnlyFromItsOwnColumn)
{
    const int pair = state.windows.shotPair;
    KitRecordingStart();
    Send(Expose, 0, pair);
    KitRecordingStop();
    // The redraw draws the line from (10, 2) to (100, 38), records its ends in VelocityLine, and
    // sets the cursor frame from the pair frame.
    EXPECT_TRUE(HasLine(10, 2, 100, 38, pair));
    EXPECT_EQ(state.VelocityLine.X1, 10);
    EXPECT_EQ(state.VelocityLine.T2, 38);
    EXPECT_EQ(state.CursorFrame.XSTART, state.pairViews.shotPairFrame.XSTART);

    // A column no row of the results lies in draws the curves alone.
    for (const int column : {0, -1, kFlatColumns + 1}) {
        SCOPED_TRACE(column);
        state.VelocityLineLayer = column;
        state.VelocityLine = {};
        KitRecordingStart();
        Send(Expose, 0, pair);
        KitRecordingStop();
        EXPECT_FALSE(HasLine(10, 2, 100, 38, pair));
        EXPECT_EQ(state.VelocityLine.X2, 0);
        EXPECT_FALSE(TargetsOf("Travel Time (ms)").empty());
    }
}

TEST_F(GrmShotPairWindow, PrintingTheWindowPrintsTheCurvesAndTheLine)
{
    const int pair = state.windows.shotPair;
    // HitSegment is set to a value the print must leave alone, since printing the pair window
    // shows no GRM segment.
    state.HitSegment = 4;
    KitQueueAnswer("print", (std::filesystem::temp_directory_path() / "kestrail_grm_pair_print.pdf").string());
    KitRecordingStart();
    Command(kCmdPrint, pair);
    KitRecordingStop();
    std::filesystem::remove(std::filesystem::temp_directory_path() / "kestrail_grm_pair_print.pdf");
    // The line appears in both the hard copy (-1) and the redrawn window, and VelocityLine is set
    // from the printed drawing.
    EXPECT_TRUE(HasLine(10, 2, 100, 38, -1));
    EXPECT_TRUE(HasLine(10, 2, 100, 38, pair));
    EXPECT_EQ(state.VelocityLine.X2, 100);
    EXPECT_EQ(state.HitSegment, 4) << "no GRM segment was shown";
}

TEST_F(GrmShotPairWindow, PropertiesEditTheSectionViewsTimeDepthAndTravelTimeFrames)
{
    const int pair = state.windows.shotPair;
    Command(kCmdProperties, pair);
    ASSERT_EQ(host.pairProperties, 1);
    // Properties passes the host exactly two frames, the section view's time-depth and travel-time
    // frames in that order, and leaves the section view's own properties mode at 0.
    ASSERT_EQ(host.pairPropertiesFrames.size(), 2u);
    EXPECT_EQ(host.pairPropertiesFrames[0], &state.frames.timeDepth);
    EXPECT_EQ(host.pairPropertiesFrames[1], &state.frames.travelTime);
    EXPECT_EQ(host.propertiesMode, 0) << "not the section view's properties";
    // Only from the Shot Pair window.
    Command(kCmdProperties, pair + 100);
    EXPECT_EQ(host.pairProperties, 1);
}

TEST_F(GrmShotPairWindow, UnzoomRescalesTheWindowWithoutDrawingIt)
{
    const int pair = state.windows.shotPair;
    GraphFrame& f = state.pairViews.shotPairFrame;
    const GraphFrame fitted = f;
    Send(Expose, 0, pair);
    const KitImage shown = KitWindowImage(pair);
    // Start, interval count and y step are spoiled on purpose; Unzoom must refit all three to the
    // collected curves.
    f.XSTART = 500;
    f.NXINT = 2;
    f.YSTEP = 1;
    Command(kCmdUnzoom, pair);
    EXPECT_EQ(f.XSTART, fitted.XSTART);
    EXPECT_EQ(f.NXINT, fitted.NXINT);
    EXPECT_EQ(f.YSTEP, fitted.YSTEP);
    // The panel keeps its width of 8, and the window's image is unchanged because Unzoom does not
    // redraw here.
    EXPECT_FLOAT_EQ(f.XLEN * static_cast<float>(f.NXINT), 8.0f) << "the panel keeps its size";
    EXPECT_EQ(KitWindowImage(pair), shown);
}

TEST_F(GrmViewCommands, AnXYAnalysisFieldIsClampedAndEchoedIntoItsRow)
{
    using namespace XYAnalysisField;
    GrmPairViews& v = state.pairViews;
    ASSERT_TRUE(AllocCurvePair(v.pairCurves, spread, 4));
    // With a station spacing of 5, the clamped 10 stations show as a value of 50 in the dialog.
    v.pairCurves.stationSpacing = 5;
    state.XYStations = 2;
    OpenXYAnalysisWindow(state);
    const int xy = state.windows.xy;
    ASSERT_GT(xy, 0);

    WDialogSelect(kDlgXYAnalysis);
    WDialogPutReal(kNormalizedXYValue, 12);
    // A typed 12 is clamped to 10, stored in XYStations, and echoed across its row: track bar 100,
    // value 50, normalised 10.
    Send(FieldChanged, kNormalizedXYValue, xy);
    EXPECT_EQ(state.XYStations, 10.0f);
    WDialogSelect(kDlgXYAnalysis);
    int position = 0;
    WDialogGetTrackBar(kXYValue, position);
    EXPECT_EQ(position, 100);
    float value = 0;
    WDialogGetReal(kValueXYValue, value);
    EXPECT_EQ(value, 50.0f);
    WDialogGetReal(kNormalizedXYValue, value);
    EXPECT_EQ(value, 10.0f);

    // A negative range is clamped to 0 and shows as track position 0.
    WDialogPutReal(kValueXYRange, -5);
    Send(FieldChanged, kValueXYRange, xy);
    EXPECT_EQ(v.XYRange, 0.0f);
    WDialogSelect(kDlgXYAnalysis);
    WDialogGetTrackBar(kXYRange, position);
    EXPECT_EQ(position, 0);

    // A label changes nothing and draws nothing.
    const KitImage before = KitWindowImage(xy);
    // A field id that is not a handled input changes neither value and does not redraw the window.
    Send(FieldChanged, 1295, xy);
    EXPECT_EQ(state.XYStations, 10.0f);
    EXPECT_EQ(v.XYRange, 0.0f);
    EXPECT_EQ(KitWindowImage(xy), before);
}
