#include "grm/grm_window.h"

#include "grm/grm_section_scaling.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "views/axis_scaling.h"
#include "views/frame_layout.h"

namespace {

constexpr float kPanelWidth = 8.0f;
constexpr float kPanelHeight = 3.0f;

// Page length of one interval from the panel's size; a count of 0 keeps the old one.
void SpreadIntervals(GraphFrame& frame, bool xToo)
{
    if (xToo && frame.NXINT > 0)
        frame.XLEN = frame.XPMAX / static_cast<float>(frame.NXINT);
    if (frame.NYINT > 0)
        frame.YLEN = frame.YPMAX / static_cast<float>(frame.NYINT);
}

} // namespace

void SetUpGrmFrames(const GrmWindowFrames& frames, const Spread& spread, const TimeInterceptResults& results,
                    const LayeredModel& model, const GrmSectionGrid& grid)
{
    GraphFrame& travel = frames.travelTime;
    ScaleDistanceAxis(travel, spread);
    LayoutFramePanels(std::span<GraphFrame>(&travel, 1), kPanelHeight, kPanelWidth);
    travel.YORIG = 4.25f;
    travel.LBOTTOM = FrameLogical(false);

    // The time-depth panel takes the distance axis and the segments' time-depths; the
    // second section frame starts as its copy.
    CopyXAxis(frames.timeDepth, travel);
    ScaleGRMTimeDepthAxis(frames.timeDepth, results);
    frames.secondTimeDepth = frames.timeDepth;

    frames.velocity = travel;
    frames.depth = travel;
    frames.elevation = travel;
    ScaleGRMVelocityAxis(frames.velocity, results);
    ScaleGRMDepthAxis(frames.depth, results);
    ScaleGRMElevationAxis(frames.elevation, results, model, grid);

    for (GraphFrame* f : {&frames.timeDepth, &frames.secondTimeDepth, &frames.depth, &frames.elevation}) {
        f->XPMAX = kPanelWidth;
        f->YPMAX = kPanelHeight;
        SpreadIntervals(*f, true);
        f->XORIG = 1.25f;
        f->YORIG = 1.25f;
        f->XPMIN = 0.0f;
        f->LBOTTOM = FrameLogical(true);
        f->LLEFT = FrameLogical(true);
        f->LRIGHT = FrameLogical(true);
    }
    GraphFrame& velocity = frames.velocity;
    velocity.YPMAX = kPanelHeight;
    SpreadIntervals(velocity, false);
    velocity.XORIG = 1.25f;
    velocity.YORIG = 4.25f;
    velocity.LBOTTOM = FrameLogical(false);
    for (GraphFrame* f : {&travel, &frames.velocity, &frames.timeDepth, &frames.secondTimeDepth, &frames.depth,
                          &frames.elevation})
        FrameCoefficients(*f);
}

void SetUpGrmWindow(const GrmDispatchTable& table, GrmWindowState& state)
{
    state.table = &table;
    state.leave.reset();
    state.GrmDisplayMode = 1;
    state.LSplitWindow = state.host.ViewSwitches().LSplitWindow;
    SetUpGrmFrames(state.frames, state.spread, state.results, state.model, state.host.SectionGrid());
    WindowSetCurrent(0);
    RedrawGrmWindow(state);
    state.host.SetViewChecks();
    WMenuSetState(kCmdGrmTimeDepth, kTicked, 1);
    WMenuSetState(kCmdGrmDepth, kTicked, 0);
    WMenuSetState(kCmdGrmElevation, kTicked, 0);
    WMenuSetState(kCmdRefresh, kEnabled, 0);
    GreyUnhandledGrmCommands(table);
    WEventTypeEnable(MouseButDown, true);
    WEventTypeEnable(MouseMove, true);
    WStatusBarLayout(static_cast<int>(kGrmStatusBarLayout.size()), kGrmStatusBarLayout);
    // Nothing is pressed or under the pointer in a new window. The shown and chosen
    // segments stay for the sub-windows a recalculation keeps open: every use checks them
    // against the counts the new results hold.
    state.HighlightedSegment = 0;
    state.HitSegment = 0;
    state.HitFlatSegment = 0;
    state.PressedSegment = 0;
    state.PressedPoint = 0;
    state.SegmentDragged = false;
    state.EndPress();
    state.composite.DDVALID = false;
    state.lastZoom = {state.frames.depth,     state.frames.elevation,       state.frames.velocity,
                      state.frames.timeDepth, state.frames.secondTimeDepth, state.frames.travelTime};
    state.UpToDate = true;
}

GrmWindowExit RunGrmWindow(GrmWindowState& state)
{
    // Handlers are plain routines: one table serves every window of the run, and stays
    // for the sub-windows a recalculation keeps open.
    static const GrmDispatchTable table = MakeGrmDispatchTable();
    SetUpGrmWindow(table, state);
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        DispatchGrmEvent(table, state, type, event);
        if (state.leave) {
            const GrmWindowExit exit = *state.leave;
            state.leave.reset();
            return exit;
        }
    }
}

GrmWindowExit GrmHost::RunWindow(GrmWindowState& state)
{
    return RunGrmWindow(state);
}
