// The GRM windows' gestures: which press, move and release sequences are clicks, drags or
// zoom boxes, what a click opens, which pop-up a right click gives and what it targets.
#include "grm/grm_gestures.h"

#include "grm_views_fixture.h"
#include "grm_window_fixture.h"
#include "support/plot_frames.h"

namespace {

constexpr int kSplit = 11, kPair = 12, kXY = 13, kPortion = 14, kShot = 15;

class GrmGestures : public GrmWindowTest {
  protected:
    GrmGestures()
    {
        results = MakeGrmResults();
        state.frames.velocity = DistancePanel(4, 1000);
        state.frames.timeDepth = DistancePanel(0, 4);
        state.frames.depth = DistancePanel(0, 5);
        state.frames.elevation = DistancePanel(0, 6);
        state.windows = {kSplit, kPair, kXY, kPortion, kShot, -1};
    }

    void Event(int window, int button, int x, int y, std::int64_t time)
    {
        state.EventWindow = window;
        state.event = EventRecord{};
        state.event.win = window;
        state.event.value1 = button;
        state.event.x = x;
        state.event.y = y;
        state.event.time = time;
    }
    bool Press(int button, int x = 5000, int y = 7000, int window = 0, std::int64_t time = 1000)
    {
        Event(window, button, x, y, time);
        return GesturePress(state);
    }
    GrmReleaseAction Release(int button, int x = 5000, int y = 7000, int window = 0)
    {
        Event(window, button, x, y, 1050);
        return GestureRelease(state, release);
    }
    // The pointer on point 2 of segment 1 (the read-outs' finding).
    void OverSegment(int segment = 1)
    {
        state.HitSegment = segment;
        state.gesture.HitPoint = 2;
    }

    // Forgets every gesture word, as a new window does.
    void Reset()
    {
        state.gesture = {};
        state.menu = {};
        state.HitSegment = state.HitFlatSegment = 0;
        state.PressedSegment = state.PressedPoint = state.PressedButton = 0;
        state.SegmentDragged = state.ZoomBoxDrawn = state.FaultDragged = state.LineEndDragged = false;
    }

    GrmReleaseContext release;
};

} // namespace

TEST_F(GrmGestures, ClicksAreReleasesWithinFiveUnitsOfThePress)
{
    const std::pair<int, int> moves[] = {{5, 5}, {-5, -5}, {0, 5}, {6, 0}, {0, -6}, {6, 6}};
    for (const auto& [dx, dy] : moves) {
        OverSegment();
        Press(1);
        const GrmReleaseAction a = Release(1, 5000 + dx, 7000 + dy);
        const bool click = std::abs(dx) <= 5 && std::abs(dy) <= 5;
        EXPECT_EQ(a.kind, click ? GrmReleaseKind::OpenSegment : GrmReleaseKind::None) << dx << ", " << dy;
        EXPECT_TRUE(a.commonEnd);
        GestureCommonEnd(state);
    }
}

TEST_F(GrmGestures, ClicksOnSegmentsOpenThemWithTheirNeighboursOffered)
{
    // The middle button acts as the left one.
    for (int button : {1, 2}) {
        OverSegment(2);
        Press(button);
        GrmReleaseAction a = Release(button);
        EXPECT_EQ(a.kind, GrmReleaseKind::OpenSegment);
        EXPECT_EQ(a.index, 2);
        EXPECT_FALSE(a.hasNext) << "the last segment";
        EXPECT_TRUE(a.hasPrevious);
        GestureCommonEnd(state);
        Press(button);
        EXPECT_EQ(Release(button).kind, GrmReleaseKind::None) << "opened: nothing more without a move";
        GestureCommonEnd(state);
    }
    OverSegment(1);
    Press(1);
    GrmReleaseAction a = Release(1);
    EXPECT_TRUE(a.hasNext);
    EXPECT_TRUE(a.hasPrevious) << "every GRM segment offers Previous";
    GestureCommonEnd(state);

    // Time/intercept rows: row 1 of 2 offers Next only, row 2 Previous only.
    results.VELFLAT.Allocate(2, kFlatColumns);
    results.NVFLAT(3) = 2;
    for (auto [row, next, previous] : {std::tuple{1, true, false}, {2, false, true}}) {
        state.HitFlatSegment = row;
        state.gesture.HitFlatLayer = 3;
        Press(2);
        a = Release(2);
        EXPECT_EQ(a.kind, GrmReleaseKind::OpenFlatSegment);
        EXPECT_EQ(a.index, row);
        EXPECT_EQ(a.layer, 3);
        EXPECT_EQ(a.hasNext, next) << row;
        EXPECT_EQ(a.hasPrevious, previous) << row;
        GestureCommonEnd(state);
    }
}

TEST_F(GrmGestures, RightClicksGiveTheMenuOfWhatIsUnderThePointerAndSetOnlyItsTarget)
{
    // A segment point: the segment menu; the press state stays for its command.
    OverSegment(2);
    Press(3);
    GrmReleaseAction a = Release(3);
    EXPECT_EQ(a.kind, GrmReleaseKind::Popup);
    EXPECT_EQ(a.menu, kMenuGrmSegmentPopup);
    EXPECT_FALSE(a.commonEnd);
    EXPECT_EQ(state.PressedSegment, 2);
    EXPECT_EQ(state.menu.MenuSegment, 2);
    EXPECT_EQ(state.menu.MenuPoint, 2);

    // A time/intercept row: its menu, and the segment target is gone.
    state.HitSegment = 0;
    state.HitFlatSegment = 1;
    state.gesture.HitFlatLayer = 4;
    Press(3);
    a = Release(3);
    EXPECT_EQ(a.menu, kMenuFlatSegmentPopup);
    EXPECT_EQ(state.menu.MenuFlatSegment, 1);
    EXPECT_EQ(state.menu.MenuFlatLayer, 4);
    EXPECT_EQ(state.menu.MenuSegment, 0);

    // A fault under the pointer wins over the segment.
    OverSegment(1);
    state.gesture.NearFault = 3;
    state.gesture.FaultFrame = state.frames.depth;
    Press(3);
    a = Release(3);
    EXPECT_EQ(a.menu, kMenuFaultPopup);
    EXPECT_EQ(state.menu.ChosenFault, 3);
    EXPECT_EQ(state.menu.MenuFlatSegment, 0);
    EXPECT_EQ(state.menu.FaultFrame.YSTEP, 5) << "the frame the fault was found in";

    // Empty space with a fault: the fault menu, and the press state goes.
    state.HitSegment = state.HitFlatSegment = 0;
    Press(3);
    a = Release(3);
    EXPECT_EQ(a.menu, kMenuFaultPopup);
    EXPECT_TRUE(a.commonEnd);
    GestureCommonEnd(state);
    EXPECT_EQ(state.PressedSegment, 0);

    // A left click on empty space does nothing.
    state.gesture.NearFault = 0;
    Press(1);
    EXPECT_EQ(Release(1).kind, GrmReleaseKind::None);
}

TEST_F(GrmGestures, NewFaultTakesTheDistanceOfThePanelClicked)
{
    // The depth panel zoomed to 20..40 and the velocity panel to 50..100; the time-depth
    // frame still shows 0..100.
    state.frames.depth.XSTART = 20;
    state.frames.depth.XSTEP = 2;
    state.frames.velocity.XSTART = 50;
    state.frames.velocity.XSTEP = 5;
    FrameCoefficients(state.frames.depth);
    FrameCoefficients(state.frames.velocity);
    struct Case {
        int mode;
        bool split;
        int window;
        float pageY;
        float x;     // distance at page x 5
        float ystep; // which frame became the fault frame
    };
    const Case cases[] = {
        {2, false, 0, 2, 30, 5},    {5, false, 0, 2, 30, 5},        {1, false, 0, 2, 50, 4},
        {2, false, 0, 6, 75, 1000}, {2, true, kSplit, 2, 75, 1000}, {2, true, 0, 6, 30, 5},
    };
    for (const Case& c : cases) {
        state.GrmDisplayMode = c.mode;
        state.LSplitWindow = c.split;
        Press(3, 5000, PageToWindowY(c.pageY), c.window);
        const GrmReleaseAction a = Release(3, 5000, PageToWindowY(c.pageY), c.window);
        EXPECT_EQ(a.menu, kMenuNewFaultPopup) << c.mode;
        EXPECT_TRUE(state.menu.NewFault);
        EXPECT_FLOAT_EQ(state.menu.NewFaultX, c.x) << "mode " << c.mode << " page y " << c.pageY;
        EXPECT_FLOAT_EQ(state.menu.FaultFrame.YSTEP, c.ystep) << "mode " << c.mode << " page y " << c.pageY;
        GestureCommonEnd(state);
    }
}

TEST_F(GrmGestures, LeftDragsGiveFeedbackOnlyAfterThreeHundredMilliseconds)
{
    struct Case {
        int button;
        int mode;
        bool overSegment;
        int fault;
        int lineEnd;
        bool zoom;
        std::int64_t after;
        GrmDragStep step;
    };
    const Case cases[] = {
        {1, 1, true, 0, 0, true, 300, GrmDragStep::None},
        {1, 1, true, 0, 0, true, 301, GrmDragStep::SegmentShift},
        {1, 2, true, 0, 0, true, 301, GrmDragStep::ZoomBox},
        {1, 2, true, 0, 0, false, 301, GrmDragStep::None},
        {3, 1, true, 0, 0, true, 900, GrmDragStep::None},
        {1, 1, false, 2, 0, true, 301, GrmDragStep::FaultCursor},
        {1, 4, false, 0, 0, true, 301, GrmDragStep::ZoomBox},
    };
    for (const Case& c : cases) {
        Reset();
        state.GrmDisplayMode = c.mode;
        if (c.overSegment)
            OverSegment();
        state.gesture.NearFault = c.fault;
        state.gesture.HitLineEnd = c.lineEnd;
        Press(c.button);
        EXPECT_EQ(DragStepFor(state, 1000 + c.after, c.zoom), c.step)
            << c.button << " mode " << c.mode << " after " << c.after;
    }
}

TEST_F(GrmGestures, ZoomBoxesZoomFromTwentyUnitsInTheWindowsThatZoom)
{
    struct Case {
        int window;
        int dx, dy;
        bool zoom;
    };
    const Case cases[] = {
        {0, 20, 20, true},     {0, 19, 40, false},      {0, 40, -19, false},  {0, -20, -20, true},
        {kPair, 30, 30, true}, {kSplit, 30, 30, false}, {kXY, 30, 30, false},
    };
    for (const Case& c : cases) {
        Press(1, 5000, 5000, c.window);
        state.ZoomBoxDrawn = true;
        const GrmReleaseAction a = Release(1, 5000 + c.dx, 5000 + c.dy, c.window);
        EXPECT_EQ(a.kind, GrmReleaseKind::FinishZoom);
        EXPECT_EQ(a.zoom, c.zoom) << c.window << ": " << c.dx << " x " << c.dy;
        GestureCommonEnd(state);
        EXPECT_FALSE(state.ZoomBoxDrawn);
    }
}

TEST_F(GrmGestures, AReleaseEndsOneDragInAFixedOrderAndEachPressEnablesOneRelease)
{
    state.gesture.DepthDragged = true;
    state.gesture.DragStation = 4;
    state.gesture.DragLayer = 2;
    state.LineEndDragged = state.FaultDragged = state.ZoomBoxDrawn = state.SegmentDragged = true;
    state.gesture.ChosenFault = 3;
    state.gesture.HitLineEnd = 2;
    OverSegment(2);
    state.GrmDisplayMode = 1;
    state.gesture.ReleasePending = true;
    state.PressedSegment = 2;
    const std::tuple<GrmReleaseKind, int, int> order[] = {
        {GrmReleaseKind::FinishDepth, 4, 2},   {GrmReleaseKind::FinishLineEnd, 2, 0},
        {GrmReleaseKind::FinishFault, 3, 0},   {GrmReleaseKind::FinishZoom, 0, 0},
        {GrmReleaseKind::FinishSegment, 2, 0},
    };
    for (const auto& [kind, index, layer] : order) {
        const GrmReleaseAction a = Release(1, 9000, 9000);
        EXPECT_EQ(a.kind, kind);
        EXPECT_EQ(a.index, index);
        EXPECT_EQ(a.layer, layer);
        if (kind == GrmReleaseKind::FinishZoom)
            state.ZoomBoxDrawn = false;
        state.gesture.ReleasePending = true;
    }
    EXPECT_EQ(state.gesture.ChosenFault, 0);
    EXPECT_EQ(state.gesture.DragStation, 0);

    // A second release of one press (a menu of the first still up) does nothing.
    GestureCommonEnd(state);
    OverSegment(1);
    Press(3);
    EXPECT_EQ(Release(3).kind, GrmReleaseKind::Popup);
    state.menu.MenuSegment = 0;
    const GrmReleaseAction again = Release(3);
    EXPECT_EQ(again.kind, GrmReleaseKind::None);
    EXPECT_FALSE(again.commonEnd);
    EXPECT_EQ(state.menu.MenuSegment, 0);
    EXPECT_EQ(state.PressedSegment, 1);
}

TEST_F(GrmGestures, PressesArmTheDepthDragOnAnyButtonAndStartTheFaultDragAtOnce)
{
    composite.DDNP = 3;
    composite.DDNL = 1;
    composite.DDPOS.Allocate(3);
    composite.DDDPTH.Allocate(3, 1);
    for (int s = 1; s <= 3; ++s) {
        composite.DDPOS(s) = 10.0f * static_cast<float>(s);
        composite.DDDPTH(s, 1) = 5.0f * static_cast<float>(s);
    }
    const GraphFrame& depth = state.frames.depth;
    auto x = [&](int s) { return FrameWindowX(composite.DDPOS(s), depth); };
    auto y = [&](int s) { return FrameWindowY(composite.DDDPTH(s, 1), depth); };
    struct Case {
        int station, before, after;
    };
    for (const Case& c : {Case{1, 1, 2}, Case{2, 1, 3}, Case{3, 2, 3}}) {
        for (int button : {1, 2, 3}) {
            Reset();
            state.GrmDisplayMode = 5;
            state.gesture.HitStation = c.station;
            state.gesture.HitCompositeLayer = 1;
            state.gesture.NearFault = 1;
            EXPECT_FALSE(Press(button)) << "the depth drag comes first";
            EXPECT_TRUE(state.gesture.DepthDragArmed);
            EXPECT_EQ(state.gesture.DragStation, c.station);
            const int band[4] = {x(c.before), y(c.before), x(c.after), y(c.after)};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(state.gesture.DepthBand[i], band[i]) << "station " << c.station << " word " << i;
        }
    }
    // Out of mode 5, or on a layer the section does not hold, nothing is armed.
    Reset();
    state.GrmDisplayMode = 2;
    state.gesture.HitStation = 2;
    state.gesture.HitCompositeLayer = 1;
    Press(1);
    EXPECT_FALSE(state.gesture.DepthDragArmed);
    state.GrmDisplayMode = 5;
    state.gesture.HitCompositeLayer = 2;
    Press(1);
    EXPECT_FALSE(state.gesture.DepthDragArmed);

    // A left press on a fault: the line over the whole height of the fault's frame.
    Reset();
    state.gesture.NearFault = 2;
    state.gesture.FaultFrame = state.frames.velocity; // page y 4 to 8
    EXPECT_FALSE(Press(3));
    EXPECT_FALSE(state.FaultDragged);
    EXPECT_TRUE(Press(1, 4321, 3000));
    EXPECT_TRUE(state.FaultDragged);
    EXPECT_EQ(state.gesture.ChosenFault, 2);
    EXPECT_EQ(state.gesture.FaultLineBottom, 5000);
    EXPECT_EQ(state.gesture.FaultLineTop, 0);
    EXPECT_EQ(state.gesture.CursorX, 4321);
}

TEST_F(GrmGestures, SubWindowReleases)
{
    // Portion window, Assign Arrivals: the released button decides, even far from the press.
    release.portionAssignMode = true;
    state.gesture.HitShot = 2;
    Press(3, 1000, 1000, kPortion);
    GrmReleaseAction a = Release(1, 8000, 8000, kPortion);
    EXPECT_EQ(a.kind, GrmReleaseKind::AssignArrivals);
    EXPECT_EQ(a.index, 2);
    EXPECT_TRUE(a.raise);
    Press(1, 1000, 1000, kPortion);
    EXPECT_FALSE(Release(2, 1000, 1000, kPortion).raise);
    // Display Traces: the shot's traces, or the editor for a shot without a trace file.
    release.portionAssignMode = false;
    Press(1, 1000, 1000, kPortion);
    EXPECT_EQ(Release(1, 1000, 1000, kPortion).kind, GrmReleaseKind::EditTravelTimes);
    release.shotHasTraceFile = true;
    Press(1, 1000, 1000, kPortion);
    EXPECT_EQ(Release(1, 1000, 1000, kPortion).kind, GrmReleaseKind::OpenShot);
    state.gesture.HitShot = 0;

    // Shot window: a pick while the cursor is on a trace.
    Press(1, 1000, 1000, kShot);
    EXPECT_EQ(Release(1, 1000, 1000, kShot).kind, GrmReleaseKind::None);
    release.pickTrace = 7;
    Press(1, 1000, 1000, kShot);
    EXPECT_EQ(Release(1, 1000, 1000, kShot).kind, GrmReleaseKind::SetPick);

    // Shot pair window: a right click on a lower-pane pick offers New Fault at the pick.
    GraphFrame pairTime = DistancePanel(4, 10), pairLower = DistancePanel(0, 10);
    pairLower.XSTART = 40;
    FrameCoefficients(pairLower);
    release.pairTime = &pairTime;
    release.pairLower = &pairLower;
    release.pairPickX = 62.5f;
    state.gesture.HitInPairPane = true;
    Press(3, 2000, PageToWindowY(2), kPair);
    a = Release(3, 2000, PageToWindowY(2), kPair);
    EXPECT_EQ(a.menu, kMenuNewFaultPopup);
    EXPECT_FLOAT_EQ(state.menu.NewFaultX, 62.5f);
    // Elsewhere the pane under the pointer converts it.
    state.gesture.HitInPairPane = false;
    Press(3, 2000, PageToWindowY(2), kPair);
    Release(3, 2000, PageToWindowY(2), kPair);
    EXPECT_FLOAT_EQ(state.menu.NewFaultX, 60);
    Press(3, 2000, PageToWindowY(6), kPair);
    Release(3, 2000, PageToWindowY(6), kPair);
    EXPECT_FLOAT_EQ(state.menu.NewFaultX, 20);
    // The X-Y window has a menu of its own.
    release.xy = &pairTime;
    Press(3, 2000, 5000, kXY);
    EXPECT_EQ(Release(3, 2000, 5000, kXY).menu, kMenuSubWindowNewFaultPopup);

    // A click on a travel-time curve of the shot pair window opens its shots; a stale
    // curve does not do so from another window.
    state.gesture.HitPairCurve = 2;
    state.gesture.HitInTimePane = true;
    Press(1, 2000, 5000, kXY);
    EXPECT_EQ(Release(1, 2000, 5000, kXY).kind, GrmReleaseKind::None);
    Press(2, 2000, 5000, kPair);
    a = Release(2, 2000, 5000, kPair);
    EXPECT_EQ(a.kind, GrmReleaseKind::OpenPortion);
    EXPECT_EQ(a.index, 2);
}
