#include "grm/grm_window.h"

#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"

void SetUpGrmWindow(const GrmDispatchTable& table, GrmWindowState& state)
{
    state.table = &table;
    state.leave.reset();
    state.GrmDisplayMode = 1;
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
    // A new window starts with nothing shown, pressed or chosen: indices of the last
    // window may lie beyond the new results.
    state.ShownSegment = 0;
    state.HighlightedSegment = 0;
    state.HitSegment = 0;
    state.HitFlatSegment = 0;
    state.PressedSegment = 0;
    state.PressedPoint = 0;
    state.PressedButton = 0;
    state.SegmentDragged = false;
    state.ZoomBoxDrawn = false;
    state.FaultDragged = false;
    state.LineEndDragged = false;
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
