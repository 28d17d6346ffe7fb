// The GRM window's pointer handlers driven by posted events with explicit times: the
// exclusive-or feedback of the drags, what their releases change, the highlight and the
// pop-ups.
#include "grm/grm_pointer.h"

#include <cmath>

#include "grm/grm_gestures.h"
#include "grm/grm_readouts.h"
#include "grm_views_fixture.h"
#include "grm_window_fixture.h"
#include "shown_messages.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"
#include "survey/spread_storage.h"

namespace {

// Read-outs that report what the test says lies under the pointer.
struct ScriptedReadouts : GrmReadouts {
    // The values the overrides write into their out-parameters; zero means nothing lies under the
    // pointer.
    int flatSegment = 0, segment = 0, flatLayer = 0, point = 0, piece = 0;
    int station = 0, compositeLayer = 0, fault = 0;
    int shot = 0, pick = 0; // travel-time plots
    int lineEnd = 0;
    std::vector<float> recipTimes;

    // The layer is written only when a flat segment is found; otherwise the caller's value stays.
    void Segment(int, int, const TimeInterceptResults&, const GraphFrame&, const GraphFrame&, int, bool,
                 int& f, int& s, int& layer, int& p, int& pc) override
    {
        f = flatSegment;
        s = segment;
        if (flatSegment > 0)
            layer = flatLayer;
        p = point;
        pc = piece;
    }
    void DepthModel(int, int, const CompositeSection&, const GraphFrame&, int& layer, int& st) override
    {
        layer = compositeLayer;
        st = station;
    }
    void Fault(int, int, const LayeredModel&, const GraphFrame&, float&, int& f, int) override { f = fault; }
    void LineEnd(int, int, float&, GraphFrame&, float, float, float, float, int& which) override
    {
        which = lineEnd;
    }
    void TravelTime(int, int, float&, const Spread&, const GraphFrame&, int& s, int& p) override
    {
        s = shot;
        p = pick;
    }
    // Records every reciprocal time shown while dragging, so tests can check the value displayed
    // before the release.
    void RecipTime(int, int, const GraphFrame&, float recip) override { recipTimes.push_back(recip); }
};

// A CountingHost whose read-outs are the scripted ones.
struct PointerHost : CountingHost {
    ScriptedReadouts readouts;
    GrmReadouts& Readouts() override { return readouts; }
};

class GrmPointer : public ::testing::Test {
  protected:
    // Each test starts with the main GRM window open, a fresh plot state and pen, results from
    // MakeGrmResults, and known frames for the four distance panels.
    void SetUp() override
    {
        OpenGrmMainWindow();
        ThePlotState() = PlotState{};
        PlotPen(1, 0, 1);
        results = MakeGrmResults();
        state.frames.velocity = DistancePanel(4, 1000);
        state.frames.timeDepth = DistancePanel(0, 4);
        state.frames.depth = DistancePanel(0, 5);
        state.frames.elevation = DistancePanel(0, 6);
        state.table = &table;
    }
    void TearDown() override { KitTestReset(); }

    // The button goes in value1, and window 0 is the GRM window unless another is given. Times are
    // in milliseconds, which the drag handlers compare against their 300 ms threshold. The event
    // goes straight to the dispatch table, bypassing the event queue.
    void Post(int type, int button, int x, int y, std::int64_t time, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = button;
        e.x = x;
        e.y = y;
        e.time = time;
        DispatchGrmEvent(table, state, type, e);
    }

    Spread spread;
    LayeredModel model;
    TimeInterceptResults results;
    CompositeSection composite;
    CompositeSection averaged;
    GRMParameters params;
    PointerHost host;
    ScriptedReadouts& readouts = host.readouts;
    // Members are initialised in the order declared, so context can bind the members above it and
    // state can bind context and host; state.table is set in SetUp because table comes last.
    GrmCallContext context{spread, model, params, results, {}};
    GrmWindowState state{spread, model, results, composite, averaged, params, context, host};
    GrmDispatchTable table = MakeGrmDispatchTable();
};

} // namespace

TEST_F(GrmPointer, ZoomBoxIsDrawnOnlyAfterThreeHundredMillisecondsAndErasedAtTheRelease)
{
    host.ViewSwitches().LZOOM = true;
    const GraphFrame old = state.frames.timeDepth;
    const KitImage before = KitWindowImage(0);
    Post(MouseButDown, 1, 3000, 6000, 1000);
    // Exactly 300 ms after the press, which still counts as within the wait.
    Post(MouseMove, 0, 3100, 6100, 1300);
    EXPECT_TRUE(KitWindowImage(0) == before) << "no feedback within 300 ms";
    EXPECT_FALSE(state.ZoomBoxDrawn);
    // One millisecond later, the box is drawn by exclusive-or.
    Post(MouseMove, 0, 3019, 6300, 1301);
    EXPECT_FALSE(KitWindowImage(0) == before);
    Post(MouseMove, 0, 3019, 6400, 1400);
    // Drawn a second time by exclusive-or at the same place, the box erases itself.
    Post(MouseButUp, 1, 3019, 6404, 1450); // erased where it was drawn
    EXPECT_TRUE(KitWindowImage(0) == before) << "a box 19 units wide only erases itself";
    // Nineteen units wide is too small to zoom.
    EXPECT_EQ(state.frames.timeDepth.XSTEP, old.XSTEP);
    EXPECT_FALSE(state.ZoomBoxDrawn);
    EXPECT_EQ(state.PressedButton, 0);

    Post(MouseButDown, 1, 3000, 6000, 2000);
    Post(MouseMove, 0, 3020, 6020, 2400);
    Post(MouseButUp, 1, 3020, 6020, 2450);
    // The zoom before this one is kept for Last Zoom.
    EXPECT_NE(state.frames.timeDepth.XSTEP, old.XSTEP) << "20 by 20 zooms";
    EXPECT_EQ(state.lastZoom.timeDepth.XSTEP, old.XSTEP);
}

TEST_F(GrmPointer, SegmentShiftMovesTheCurveAndEditsTheReciprocalTimeAtTheRelease)
{
    spread.RECIP.Allocate(2, 2, 1);
    spread.RECIP(1, 2, 1) = 50;
    spread.saved = true;
    composite.DDVALID = true;
    // The segment belongs to shot pair 1–2, whose reciprocal time is RECIP(1, 2, 1) = 50.
    GrmSegment& s = results.Segments(1);
    s.ForwardIndex = 1;
    s.ReverseIndex = 2;
    s.Layer = 1;
    readouts.segment = 1;
    readouts.point = 2;
    // 1250 window units are one page unit: 4 ms of time-depth in this frame.
    Post(MouseMove, 0, 2000, 7000, 900);
    EXPECT_EQ(state.HighlightedSegment, 1);
    Post(MouseButDown, 1, 2000, 7000, 1000);
    Post(MouseMove, 0, 2000, 6000, 1200);
    EXPECT_FLOAT_EQ(s.TimeDepths(1), 5) << "no shift within 300 ms";
    // Moving up by 625 units is half a page unit, or 2 ms, so the first time-depth goes from 5 to
    // 7.
    Post(MouseMove, 0, 2000, 6375, 1400);
    EXPECT_FLOAT_EQ(s.TimeDepths(1), 7);
    ASSERT_EQ(readouts.recipTimes.size(), 1u);
    // 50 − 2 × 2 = 46.
    EXPECT_FLOAT_EQ(readouts.recipTimes[0], 46) << "RECIP less twice the shift, shown while dragging";
    EXPECT_EQ(spread.RECIP(1, 2, 1), 50) << "RECIP changes only at the release";
    Post(MouseMove, 0, 2000, 5750, 1500);
    // At the release the shift is 1250 units, or 4 ms. Every point moves by 4, and RECIP becomes
    // 50 − 2 × 4 = 42.
    Post(MouseButUp, 1, 2000, 5750, 1600);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(s.TimeDepths(i), 5.0f + static_cast<float>(i - 1) + 4) << i;
    EXPECT_FLOAT_EQ(spread.RECIP(1, 2, 1), 42);
    EXPECT_FLOAT_EQ(s.RecipTime, 42);
    EXPECT_EQ(s.RecipStatus, 8);
    EXPECT_FALSE(spread.saved);
    // The release marks the spread unsaved and the composite section out of date.
    EXPECT_FALSE(composite.DDVALID);
    EXPECT_EQ(state.HighlightedSegment, 0);
    EXPECT_FALSE(state.SegmentDragged);
}

TEST_F(GrmPointer, FaultDragDrawsItsLineAtThePressAndMovesTheFaultAtTheRelease)
{
    model.NFAULTS = 2;
    model.FAULTPOS.Allocate(12);
    model.FAULTPOS(1) = 30;
    model.FAULTPOS(2) = 60;
    spread.saved = true;
    state.UpToDate = true;
    WMenuSetState(kCmdRefresh, kEnabled, 0);
    readouts.fault = 1;
    // The hover finds fault 1. The read-out is then cleared, so the press must act on the fault
    // remembered from the hover.
    Post(MouseMove, 0, 3000, 8000, 900);
    readouts.fault = 0;
    const KitImage before = KitWindowImage(0);
    Post(MouseButDown, 1, 3000, 8000, 1000);
    EXPECT_FALSE(KitWindowImage(0) == before) << "the line shows at once";
    Post(MouseMove, 0, 7000, 8000, 1100);
    Post(MouseButUp, 1, 7000, 8000, 1200);
    // Moved past its neighbour: renumbered by position.
    EXPECT_FLOAT_EQ(model.FAULTPOS(1), 60);
    EXPECT_FLOAT_EQ(model.FAULTPOS(2), 70);
    EXPECT_EQ(state.gesture.ChosenFault, 0);
    EXPECT_FALSE(state.UpToDate);
    EXPECT_FALSE(spread.saved);
    // A changed model enables Refresh.
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, 1), 1);
}

// Three composite stations 8 deep; the read-outs find the middle one.
void ThreeStationSection(GrmWindowState& state, ScriptedReadouts& readouts)
{
    CompositeSection& composite = state.composite;
    // Display mode 5, with stations at 20, 40 and 60 m, each 8 deep on layer 1.
    state.GrmDisplayMode = 5;
    composite.DDNP = 3;
    composite.DDNL = 1;
    composite.DDPOS.Allocate(3);
    composite.DDDPTH.Allocate(3, 1);
    for (int st = 1; st <= 3; ++st) {
        composite.DDPOS(st) = 20.0f * static_cast<float>(st);
        composite.DDDPTH(st, 1) = 8;
    }
    readouts.station = 2;
    readouts.compositeLayer = 1;
}

TEST_F(GrmPointer, DepthDragArmsOnAnyButtonAndSetsOnlyItsPoint)
{
    ThreeStationSection(state, readouts);
    const int y = PageToWindowY(2); // depth 10 in the depth frame
    Post(MouseMove, 0, 4000, y, 900);
    const KitImage before = KitWindowImage(0);
    // Right button: pressing alone draws nothing.
    Post(MouseButDown, 3, 4000, y, 1000);
    EXPECT_TRUE(KitWindowImage(0) == before);
    Post(MouseMove, 0, 4000, PageToWindowY(3), 1010);
    EXPECT_TRUE(state.gesture.DepthDragged) << "the first move starts it, with no wait";
    EXPECT_FALSE(KitWindowImage(0) == before);
    Post(MouseButUp, 3, 4000, PageToWindowY(3), 1100);
    // Page 3 in a 5-per-page depth frame is depth 15; only the station under the pointer changes.
    EXPECT_FLOAT_EQ(composite.DDDPTH(2, 1), 15);
    EXPECT_FLOAT_EQ(composite.DDDPTH(1, 1), 8);
    EXPECT_FLOAT_EQ(composite.DDDPTH(3, 1), 8);
    EXPECT_FALSE(state.gesture.DepthDragged);
}

TEST_F(GrmPointer, AKeyDuringADepthDragChangesNeitherTheBandNorTheRelease)
{
    // The events as the kit gives them, a key with the pointer's position.
    const auto act = [this](const std::string& line) {
        std::string error;
        ASSERT_EQ(KitScriptRun(line, error), 0) << error;
        int type = 0;
        EventRecord e;
        for (WEventPeek(type, e); type != 0; WEventPeek(type, e))
            DispatchGrmEvent(table, state, type, e);
    };
    const std::string press = "4000 " + std::to_string(PageToWindowY(2));
    const std::string moved = "4000 " + std::to_string(PageToWindowY(2.5f));
    const std::string released = "4000 " + std::to_string(PageToWindowY(3));
    // Enables the queue to hold presses and moves, so the scripted lines turn into events.
    WEventTypeEnable(MouseButDown, true);
    WEventTypeEnable(MouseMove, true);
    std::vector<KitImage> images[2];
    std::vector<float> depths;
    // Both variants start from the same section and pen, so their images can be compared exactly.
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "with a key" : "without");
        ThreeStationSection(state, readouts);
        WindowSetCurrent(0);
        PlotPen(1, 0, 1);
        act("move " + press);
        act("down " + press + " 1");
        act("move " + moved);
        if (key)
            act("key 32");
        act("move " + released);
        // Captured before the release, while the band is shown.
        images[key].push_back(KitWindowImage(0));
        act("up " + released + " 1");
        images[key].push_back(KitWindowImage(0));
        EXPECT_FALSE(state.gesture.DepthDragged);
        depths.push_back(composite.DDDPTH(2, 1));
    }
    ASSERT_EQ(images[0].size(), 2u);
    ASSERT_EQ(images[1].size(), 2u);
    EXPECT_TRUE(images[0][0] == images[1][0]) << "the band while dragging";
    EXPECT_TRUE(images[0][1] == images[1][1]) << "the window after the release";
    EXPECT_FLOAT_EQ(depths[0], 15);
    EXPECT_FLOAT_EQ(depths[1], 15);
}

TEST_F(GrmPointer, HighlightFollowsTheSegmentUnderThePointer)
{
    // Each tuple is (segment, piece, expected highlight). A piece under the pointer, with no
    // point, highlights nothing.
    const std::tuple<int, int, int> moves[] = {{1, 0, 1}, {2, 0, 2}, {0, 0, 0}, {1, 0, 1}, {1, 1, 0}};
    for (const auto& [segment, piece, highlighted] : moves) {
        readouts.segment = segment;
        readouts.point = segment > 0 && piece == 0 ? 1 : 0;
        readouts.piece = piece;
        Post(MouseMove, 0, 2000, 7000, 900);
        EXPECT_EQ(state.HighlightedSegment, highlighted) << segment << " " << piece;
    }
}

TEST_F(GrmPointer, RightClickPopsUpTheMenuOfWhatLiesUnderThePointer)
{
    readouts.segment = 2;
    readouts.point = 1;
    Post(MouseMove, 0, 2000, 7000, 900);
    Post(MouseButDown, 3, 2000, 7000, 1000);
    // A release a few units from the press still counts as a click.
    Post(MouseButUp, 3, 2003, 7004, 1050);
    EXPECT_TRUE(KitFloatingMenuOpen());
    EXPECT_EQ(state.menu.MenuSegment, 2);
    // The pressed segment outlives the release so that the menu's command can act on it.
    EXPECT_EQ(state.PressedSegment, 2) << "kept for the menu's command";

    // A move over a window that shows no segments forgets what was under the pointer.
    WindowSpec spec;
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    spec.width = spec.height = 100;
    const int other = WindowOpenChild(spec);
    Post(MouseMove, 0, 2000, 7000, 1100, other);
    // A move in another window clears the hit segment and the cursor shape.
    EXPECT_EQ(state.HitSegment, 0);
    EXPECT_EQ(KitCursorShapeLast(), 0);
}

TEST_F(GrmPointer, OpeningASegmentStoresTheShotAndCarriesThePortionBackFirst)
{
    struct Case {
        bool flat;
        GrmShotStore stored;
        bool copied;
        bool changed;
    };
    // Each case is (flat, store result, copy-back result, expected change). Changed is true when
    // either the store or the copy-back reports a change; only the case where neither does leaves
    // the window up to date and Refresh disabled.
    const Case cases[] = {
        {false, GrmShotStore::Stored, false, true},         {true, GrmShotStore::Stored, false, true},
        {true, GrmShotStore::NothingStored, true, true},    {false, GrmShotStore::NothingStored, true, true},
        {false, GrmShotStore::NothingStored, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        GrmSegmentStep opened;
        table.subWindows.storeShotPicks = [&](GrmWindowState&, bool evenWhenSaved) {
            calls.push_back(evenWhenSaved ? "store all" : "store");
            return c.stored;
        };
        table.subWindows.closeShot = [&](GrmWindowState&) { calls.push_back("close shot"); };
        table.subWindows.copyBackPortion = [&](GrmWindowState&) {
            calls.push_back("copy back");
            return c.copied;
        };
        table.subWindows.closePortion = [&](GrmWindowState&) { calls.push_back("close portion"); };
        table.subWindows.openSegment = [&](GrmWindowState&, const GrmSegmentStep& step) {
            calls.push_back("open");
            opened = step;
        };
        state.windows.shot = 5;
        state.windows.portion = 6;
        state.UpToDate = true;
        WMenuSetState(kCmdRefresh, kEnabled, 0);
        // Two ends of flat rows, so that end 2 holds two columns.
        results.VELFLAT.Allocate(2, kFlatColumns);
        results.NVFLAT(2) = 2;
        readouts.segment = c.flat ? 0 : 1;
        readouts.point = c.flat ? 0 : 1;
        readouts.flatSegment = c.flat ? 1 : 0;
        readouts.flatLayer = 2;
        Post(MouseMove, 0, 2000, 7000, 900);
        Post(MouseButDown, 1, 2000, 7000, 1000);
        Post(MouseButUp, 1, 2000, 7000, 1050);
        // Every case calls the hooks in the same order: store the open shot, close its window,
        // copy the portion back, close it, then open the segment.
        const std::vector<std::string> expected = {"store", "close shot", "copy back", "close portion",
                                                   "open"};
        EXPECT_EQ(calls, expected);
        // Both sub-window handles are reset to −1 once their windows close.
        EXPECT_EQ(state.windows.shot, -1);
        EXPECT_EQ(state.windows.portion, -1);
        EXPECT_EQ(state.UpToDate, !c.changed) << c.flat;
        EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, 1), c.changed ? 1 : 0) << c.flat;
        EXPECT_EQ(opened.kind, c.flat ? GrmSegmentStep::Kind::OpenFlat : GrmSegmentStep::Kind::OpenGrm);
        EXPECT_EQ(opened.index, 1);
        // A flat segment opens at the column of its layer, 2 here.
        EXPECT_EQ(opened.column, c.flat ? 2 : 0);
        EXPECT_TRUE(opened.hasNext);
        // A flat segment opens with no previous step; a GRM segment has one.
        EXPECT_EQ(opened.hasPrevious, !c.flat);
    }
}

namespace {

// A shot at position x with picks at 0, 10, ..., 90 on layer 1.
void MakeShot(SpreadShot& shot, float x)
{
    int status = 0;
    AllocShotArrays(shot, 10, status);
    shot.pickCount = 10;
    shot.shotInline = x;
    shot.smallestPick = 0;
    shot.largestPick = 90;
    for (int j = 1; j <= 10; ++j) {
        shot.OFFSETS(j) = 10.0f * static_cast<float>(j - 1);
        shot.TRTIMES(j) = std::fabs(shot.OFFSETS(j) - x);
        shot.ILAYER(j) = 1;
    }
}

int OpenChild()
{
    WindowSpec spec;
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    spec.width = spec.height = 200;
    return WindowOpenChild(spec);
}

} // namespace

TEST_F(GrmPointer, ReleasesInTheReassignmentWindowReassignOrEditTheShotUnderThePointer)
{
    int status = 0;
    AllocSpread(state.PortionShots, 1, status);
    state.PortionShots.shotCount = 1;
    state.PortionShots.layerCount = 2;
    MakeShot(state.PortionShots.shots(1), 0);
    state.PortionFrame = DistancePanel(0, 10);
    state.windows.portion = OpenChild();
    const int w = state.windows.portion;
    readouts.shot = 1;
    readouts.pick = 5;
    SpreadShot& copy = state.PortionShots.shots(1);

    // Assign Arrivals: the released button decides, however far from the press.
    state.PortionAssignMode = true;
    struct Case {
        int pressed, released, pick, layer;
    };
    // Raised: the picks beyond the clicked one go to the next layer; lowered: those
    // between the shot and it go to the layer below.
    for (const Case& c : {Case{3, 1, 6, 2}, Case{1, 3, 3, 0}}) {
        copy.unchanged = true;
        state.PortionShots.saved = true;
        Post(MouseMove, 0, 2000, 7000, 900, w);
        Post(MouseButDown, c.pressed, 2000, 7000, 1000, w);
        Post(MouseButUp, c.released, 6000, 3000, 1050, w);
        EXPECT_EQ(copy.ILAYER(c.pick), c.layer) << "released " << c.released;
        // A reassignment marks the copy changed and the portion unsaved.
        EXPECT_FALSE(copy.unchanged);
        EXPECT_FALSE(state.PortionShots.saved);
    }

    // Display Traces on a shot without a trace file: the Travel Time Editor; what its OK
    // keeps is marked for carrying back, Cancel marks nothing.
    state.PortionAssignMode = false;
    for (const auto& [button, marked] : {std::pair{"button 2", false}, {"button 1", true}}) {
        copy.unchanged = true;
        state.PortionShots.saved = true;
        // The queued answer is taken by the editor dialog that the click opens.
        KitScriptQueue({button});
        Post(MouseButDown, 1, 2000, 7000, 2000, w);
        Post(MouseButUp, 1, 2000, 7000, 2050, w);
        EXPECT_EQ(copy.unchanged, !marked) << button;
        EXPECT_EQ(state.PortionShots.saved, !marked) << button;
    }
}

TEST_F(GrmPointer, ACurveClickInTheShotPairWindowCarriesThePortionBackBeforeGatheringAgain)
{
    int status = 0;
    spread.stationSpacing = 10;
    spread.layerCount = 1;
    spread.gatherCapacity = 10;
    AllocSpread(spread, 3, status);
    spread.shotCount = 3;
    for (int s = 1; s <= 3; ++s)
        MakeShot(spread.shots(s), 40.0f * static_cast<float>(s - 1));
    GrmPairViews& v = state.pairViews;
    AllocSpread(v.pairCurves, 2, status);
    v.pairCurves.shotCount = 2;
    v.pairCurves.shots(1).shotInline = 40;
    v.shotPairFrame = DistancePanel(0, 10);
    state.windows.shotPair = OpenChild();
    state.windows.shot = 7;
    state.windows.portion = 8;
    std::vector<std::string> calls;
    table.subWindows.storeShotPicks = [&](GrmWindowState&, bool) {
        calls.push_back("store");
        return GrmShotStore::Stored;
    };
    table.subWindows.closeShot = [&](GrmWindowState&) { calls.push_back("close shot"); };
    table.subWindows.copyBackPortion = [&](GrmWindowState& s) {
        calls.push_back("copy back " + std::to_string(s.PortionShots.shotCount));
        return true;
    };
    table.subWindows.closePortion = [&](GrmWindowState&) { calls.push_back("close portion"); };
    // The portion is emptied, so copy back reports the count it saw, showing that it ran before
    // the new gathering.
    state.PortionShots.shotCount = 0;

    readouts.shot = 1; // curve 1, pick 4 of the pair's travel times
    readouts.pick = 4;
    const int w = state.windows.shotPair;
    Post(MouseMove, 0, 2000, 7000, 900, w);
    Post(MouseButDown, 1, 2000, 7000, 1000, w);
    Post(MouseButUp, 1, 2000, 7000, 1050, w);
    const std::vector<std::string> expected = {"store", "close shot", "copy back 0", "close portion"};
    EXPECT_EQ(calls, expected) << "the old copies go back before the new ones are gathered";
    // A new portion window is opened for the newly gathered shots.
    EXPECT_GT(state.windows.portion, 0);
    ASSERT_GE(state.PortionShots.shotCount, 1);
    EXPECT_EQ(state.PortionShots.shots(1).sourceIndex, 1);
    EXPECT_FALSE(state.UpToDate);
}

TEST_F(GrmPointer, DraggingAnEndOfTheVelocityLineRetimesThatEndAndItsVelocity)
{
    for (auto* t : {&results.FLATT1, &results.FLATT2})
        t->Allocate(1, kFlatColumns);
    results.FLATT1(1, 2) = 10;
    results.FLATT2(1, 2) = 60;
    state.windows.shotPair = OpenChild();
    state.ShownFlatSegment = 1;
    state.VelocityLineLayer = 2;
    // The line runs from 0 m at 10 ms to 100 m at 60 ms; lineEnd 2 names its second end.
    state.VelocityLine = {0, 100, 10, 60, 0};
    state.CursorFrame = DistancePanel(0, 10); // 10 ms per page unit
    spread.saved = true;
    readouts.lineEnd = 2;
    const int w = state.windows.shotPair;
    Post(MouseMove, 0, 9990, PageToWindowY(6), 900, w);
    EXPECT_EQ(state.gesture.HitLineEnd, 2);
    Post(MouseButDown, 1, 9990, PageToWindowY(6), 1000, w);
    EXPECT_TRUE(state.LineEndDragged);
    // Page 6 is 60 ms and page 2 is 20 ms in the 10 ms per page frame.
    Post(MouseMove, 0, 9990, PageToWindowY(2), 1100, w);
    EXPECT_FLOAT_EQ(state.VelocityLine.T2, 20) << "the end follows the pointer at once";
    EXPECT_FLOAT_EQ(state.VelocityLine.X2, 100) << "its position stays";
    Post(MouseButUp, 1, 9990, PageToWindowY(2), 1200, w);
    EXPECT_FALSE(state.LineEndDragged);
    EXPECT_FLOAT_EQ(results.FLATT1(1, 2), 10);
    EXPECT_FLOAT_EQ(results.FLATT2(1, 2), 20);
    // 1000 × (100 − 0) / (20 − 10) = 10000 m/s, from the new end time.
    EXPECT_FLOAT_EQ(results.VELFLAT(1, 2), 10000);
    EXPECT_FALSE(spread.saved);
}

TEST_F(GrmPointer, AMenuCommandActsOnWhatItsOwnRightClickFound)
{
    model.FAULTPOS.Allocate(1);
    // Room for one fault, so New Fault can add it.
    model.faultCapacity = 1;
    composite.DDVALID = true;
    const auto rightClick = [this](int x, int y, std::int64_t time) {
        Post(MouseMove, 0, x, y, time);
        Post(MouseButDown, 3, x, y, time + 100);
        Post(MouseButUp, 3, x, y, time + 150);
    };
    const auto command = [this](int id) {
        EventRecord e;
        e.value1 = id;
        DispatchGrmEvent(table, state, MenuSelect, e);
    };
    // A right click on segment 1 whose menu is dismissed, then one on empty space: New
    // Fault goes where the second click was, and the point menu's choice is gone.
    readouts.segment = 1;
    readouts.point = 2;
    rightClick(2000, 7000, 1000);
    readouts.segment = 0;
    readouts.point = 0;
    rightClick(5000, 7000, 2000);
    command(kCmdNewFault);
    ASSERT_EQ(model.NFAULTS, 1);
    // The fault lands at the world position of the second right click in the time-depth frame.
    EXPECT_FLOAT_EQ(model.FAULTPOS(1), PageToWorldX(WindowToPageX(5000), state.frames.timeDepth));
    EXPECT_FALSE(state.UpToDate);
    command(kCmdMaskSegment);
    // Mask acts on nothing, because the latest right click found no segment.
    EXPECT_FALSE(results.Segments(1).Masked);
    EXPECT_TRUE(composite.DDVALID);

    // A right click on the point again: Delete Point takes that point.
    readouts.segment = 1;
    readouts.point = 2;
    rightClick(2000, 7000, 3000);
    command(kCmdDeletePoint);
    // The point found by the third right click is deleted, leaving two.
    EXPECT_EQ(results.Segments(1).PointCount, 2);
    EXPECT_FLOAT_EQ(results.Segments(1).Positions(2), 30.0f);
    // Deleting a point invalidates the composite section.
    EXPECT_FALSE(composite.DDVALID);
}

TEST_F(GrmPointer, AZoomBoxInTheShotPairWindowHandsItsDistancesToTheSectionsWithoutARedraw)
{
    host.ViewSwitches().LZOOM = true;
    state.windows.shotPair = OpenChild();
    // Drag from page 5 to 7 vertically and 2000 to 4000 horizontally, well past the 300 ms wait.
    state.pairViews.shotPairFrame = DistancePanel(4, 10);
    const float velocityStep = state.frames.velocity.XSTEP;
    const KitImage grmWindow = KitWindowImage(0);
    const int w = state.windows.shotPair;
    const int top = PageToWindowY(7), bottom = PageToWindowY(5);
    Post(MouseButDown, 1, 2000, bottom, 1000, w);
    Post(MouseMove, 0, 4000, top, 1400, w);
    Post(MouseButUp, 1, 4000, top, 1450, w);
    const GraphFrame& pair = state.pairViews.shotPairFrame;
    EXPECT_NE(pair.XSTEP, 10);
    // Time-depth, depth and elevation take the pair frame's horizontal start and step.
    for (const GraphFrame* f : {&state.frames.timeDepth, &state.frames.depth, &state.frames.elevation})
        EXPECT_TRUE(f->XSTART == pair.XSTART && f->XSTEP == pair.XSTEP);
    // The velocity panel keeps its own horizontal scale.
    EXPECT_EQ(state.frames.velocity.XSTEP, velocityStep);
    EXPECT_TRUE(KitWindowImage(0) == grmWindow) << "the GRM window follows at its next redraw";
    EXPECT_EQ(state.lastZoom.timeDepth.XSTEP, 0) << "Last Zoom keeps the GRM window's own zoom";
}

TEST_F(GrmPointer, AClickOnAShotOfTheReassignmentWindowShowsItsTracesAndKeepsThePicksOfTheShotBefore)
{
    // Two shots of the portion read from a real 24-trace record, the second copied from
    // survey shot 7; a third whose file is missing.
    const std::string record = std::string(KESTRAIL_TESTDATA) + "/refrapy/field_example_02/1.dat";
    int status = 0;
    AllocSpread(state.PortionShots, 3, status);
    state.PortionShots.shotCount = 3;
    state.PortionShots.pickCapacity = 24;
    for (int k = 1; k <= 3; ++k) {
        SpreadShot& shot = state.PortionShots.shots(k);
        AllocShotArrays(shot, 24, status);
        shot.tracePath = k < 3 ? record : record + ".missing";
        shot.traceKind = kTraceSeg2;
        // 1e20 is the missing-value mark used throughout these tests.
        shot.delay = 1e20f;
        // Portion shot 2 is a copy of survey shot 7; the others keep their own numbers.
        shot.sourceIndex = k == 2 ? 7 : k;
        shot.unchanged = true;
    }
    state.PortionShots.saved = true;
    state.PortionFrame = DistancePanel(0, 10);
    state.windows.portion = OpenChild();
    const int w = state.windows.portion;
    state.PortionAssignMode = false;
    state.UpToDate = true;

    auto click = [&](int shot, int pick, std::int64_t time) {
        readouts.shot = shot;
        readouts.pick = pick;
        Post(MouseMove, 0, 2000, 7000, time, w);
        Post(MouseButDown, 1, 2000, 7000, time + 100, w);
        Post(MouseButUp, 1, 2000, 7000, time + 150, w);
    };

    click(1, 5, 1000);
    const GrmShotDisplay& d = state.shotDisplay;
    ASSERT_GT(state.windows.shot, 0);
    EXPECT_TRUE(d.loaded);
    EXPECT_EQ(d.portionShot, 1);
    EXPECT_EQ(d.sourceShot, 1);
    EXPECT_EQ(d.traces.NTRACE, 24);
    EXPECT_EQ(d.cursor.Trace, 5) << "the cursor on the trace clicked";
    EXPECT_EQ(state.gesture.HitShot, 0);
    // The first click only opens the window and has no earlier shot to store back.
    EXPECT_TRUE(state.PortionShots.shots(1).unchanged) << "nothing stored before a shot was shown";

    // A repick in the window, then the next shot: the first shot's copy takes its picks
    // even though the record counts them saved.
    state.shotDisplay.traces.IBPICK(3) = 200;
    const int window = state.windows.shot;
    click(2, 0, 2000);
    EXPECT_EQ(state.windows.shot, window) << "the same window shows the next shot";
    EXPECT_EQ(d.portionShot, 2);
    EXPECT_EQ(d.sourceShot, 7);
    EXPECT_FALSE(state.PortionShots.shots(1).unchanged);
    EXPECT_FALSE(state.PortionShots.saved);
    EXPECT_FALSE(state.UpToDate);
    // Storing the repick makes the results stale and enables Refresh.
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, 1), 1);

    // A shot whose file cannot be read: the shot before keeps its picks, none is shown.
    state.PortionShots.shots(2).unchanged = true;
    KitTranscriptClear();
    click(3, 0, 3000);
    ASSERT_EQ(ShownMessages().size(), 1u);
    // The message starts with the missing file's path.
    EXPECT_EQ(ShownMessages()[0].rfind("File \"" + record + ".missing\" not found.", 0), 0u);
    EXPECT_FALSE(state.PortionShots.shots(2).unchanged);
    EXPECT_FALSE(d.loaded);
    // A failed load leaves no shot shown and the window unloaded.
    EXPECT_EQ(d.portionShot, 0);
}
