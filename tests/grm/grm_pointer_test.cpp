// The GRM window's pointer handlers driven by posted events with explicit times: the
// exclusive-or feedback of the drags, what their releases change, the highlight and the
// pop-ups.
#include "grm/grm_pointer.h"

#include "grm/grm_gestures.h"
#include "grm/grm_readouts.h"
#include "grm_views_fixture.h"
#include "grm_window_fixture.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"

namespace {

// Read-outs that report what the test says lies under the pointer.
struct ScriptedReadouts : GrmReadouts {
    int flatSegment = 0, segment = 0, flatLayer = 0, point = 0, piece = 0;
    int station = 0, compositeLayer = 0, fault = 0;
    std::vector<float> recipTimes;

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
    void RecipTime(int, int, const GraphFrame&, float recip) override { recipTimes.push_back(recip); }
};

struct PointerHost : CountingHost {
    ScriptedReadouts readouts;
    GrmReadouts& Readouts() override { return readouts; }
};

class GrmPointer : public ::testing::Test {
  protected:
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
    Post(MouseMove, 0, 3100, 6100, 1300);
    EXPECT_TRUE(KitWindowImage(0) == before) << "no feedback within 300 ms";
    EXPECT_FALSE(state.ZoomBoxDrawn);
    Post(MouseMove, 0, 3019, 6300, 1301);
    EXPECT_FALSE(KitWindowImage(0) == before);
    Post(MouseMove, 0, 3019, 6400, 1400);
    Post(MouseButUp, 1, 3019, 6404, 1450); // erased where it was drawn
    EXPECT_TRUE(KitWindowImage(0) == before) << "a box 19 units wide only erases itself";
    EXPECT_EQ(state.frames.timeDepth.XSTEP, old.XSTEP);
    EXPECT_FALSE(state.ZoomBoxDrawn);
    EXPECT_EQ(state.PressedButton, 0);

    Post(MouseButDown, 1, 3000, 6000, 2000);
    Post(MouseMove, 0, 3020, 6020, 2400);
    Post(MouseButUp, 1, 3020, 6020, 2450);
    EXPECT_NE(state.frames.timeDepth.XSTEP, old.XSTEP) << "20 by 20 zooms";
    EXPECT_EQ(state.lastZoom.timeDepth.XSTEP, old.XSTEP);
}

TEST_F(GrmPointer, SegmentShiftMovesTheCurveAndEditsTheReciprocalTimeAtTheRelease)
{
    spread.RECIP.Allocate(2, 2, 1);
    spread.RECIP(1, 2, 1) = 50;
    spread.saved = true;
    composite.DDVALID = true;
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
    Post(MouseMove, 0, 2000, 6375, 1400);
    EXPECT_FLOAT_EQ(s.TimeDepths(1), 7);
    ASSERT_EQ(readouts.recipTimes.size(), 1u);
    EXPECT_FLOAT_EQ(readouts.recipTimes[0], 46) << "RECIP less twice the shift, shown while dragging";
    EXPECT_EQ(spread.RECIP(1, 2, 1), 50) << "RECIP changes only at the release";
    Post(MouseMove, 0, 2000, 5750, 1500);
    Post(MouseButUp, 1, 2000, 5750, 1600);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(s.TimeDepths(i), 5.0f + static_cast<float>(i - 1) + 4) << i;
    EXPECT_FLOAT_EQ(spread.RECIP(1, 2, 1), 42);
    EXPECT_FLOAT_EQ(s.RecipTime, 42);
    EXPECT_EQ(s.RecipStatus, 8);
    EXPECT_FALSE(spread.saved);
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
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, 1), 1);
}

TEST_F(GrmPointer, DepthDragArmsOnAnyButtonAndSetsOnlyItsPoint)
{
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
    const int y = PageToWindowY(2); // depth 10 in the depth frame
    Post(MouseMove, 0, 4000, y, 900);
    const KitImage before = KitWindowImage(0);
    Post(MouseButDown, 3, 4000, y, 1000);
    EXPECT_TRUE(KitWindowImage(0) == before);
    Post(MouseMove, 0, 4000, PageToWindowY(3), 1010);
    EXPECT_TRUE(state.gesture.DepthDragged) << "the first move starts it, with no wait";
    EXPECT_FALSE(KitWindowImage(0) == before);
    Post(MouseButUp, 3, 4000, PageToWindowY(3), 1100);
    EXPECT_FLOAT_EQ(composite.DDDPTH(2, 1), 15);
    EXPECT_FLOAT_EQ(composite.DDDPTH(1, 1), 8);
    EXPECT_FLOAT_EQ(composite.DDDPTH(3, 1), 8);
    EXPECT_FALSE(state.gesture.DepthDragged);
}

TEST_F(GrmPointer, HighlightFollowsTheSegmentUnderThePointer)
{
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
    Post(MouseButUp, 3, 2003, 7004, 1050);
    EXPECT_TRUE(KitFloatingMenuOpen());
    EXPECT_EQ(state.menu.MenuSegment, 2);
    EXPECT_EQ(state.PressedSegment, 2) << "kept for the menu's command";

    // A move over a window that shows no segments forgets what was under the pointer.
    WindowSpec spec;
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    spec.width = spec.height = 100;
    const int other = WindowOpenChild(spec);
    Post(MouseMove, 0, 2000, 7000, 1100, other);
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
        results.VELFLAT.Allocate(2, kFlatColumns);
        results.NVFLAT(2) = 2;
        readouts.segment = c.flat ? 0 : 1;
        readouts.point = c.flat ? 0 : 1;
        readouts.flatSegment = c.flat ? 1 : 0;
        readouts.flatLayer = 2;
        Post(MouseMove, 0, 2000, 7000, 900);
        Post(MouseButDown, 1, 2000, 7000, 1000);
        Post(MouseButUp, 1, 2000, 7000, 1050);
        const std::vector<std::string> expected = {"store", "close shot", "copy back", "close portion",
                                                   "open"};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(state.windows.shot, -1);
        EXPECT_EQ(state.windows.portion, -1);
        EXPECT_EQ(state.UpToDate, !c.changed) << c.flat;
        EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, 1), c.changed ? 1 : 0) << c.flat;
        EXPECT_EQ(opened.kind, c.flat ? GrmSegmentStep::Kind::OpenFlat : GrmSegmentStep::Kind::OpenGrm);
        EXPECT_EQ(opened.index, 1);
        EXPECT_EQ(opened.column, c.flat ? 2 : 0);
        EXPECT_TRUE(opened.hasNext);
        EXPECT_EQ(opened.hasPrevious, !c.flat);
    }
}
