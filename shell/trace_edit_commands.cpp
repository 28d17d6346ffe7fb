// The shot window's trace edits, processing and view commands.
#include "shell/trace_edit_commands.h"

#include "dialogs/ask_real_number.h"
#include "dialogs/trace_range_prompt.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/shot_commands.h"
#include "shots/shot_menus.h"
#include "shots/trace_display.h"
#include "shots/trace_edits.h"
#include "shots/trace_processing.h"
#include "shots/trace_scaling.h"
#include "support/message_boxes.h"

namespace {

// A command is honoured only when traces are loaded and the event came from a shot window. Every
// command that takes a window returns at once otherwise.
bool FromShot(const MainState& state, int window)
{
    return state.app.TracesLoaded && window > 0 && IsShotWindow(state, window);
}

// Every command here edits this one shot record held in state.
TraceRecord& Traces(MainState& state)
{
    return state.shot.CurrentShotTraces;
}

// Samples or picks changed: the picks on show differ from the survey's.
void Changed(MainState& state)
{
    Traces(state).LPICKSAVED = kFalse32;
}

// The geometry changed: what was derived from the picks no longer holds.
void GeometryChanged(MainState& state)
{
    // This is a stronger form of Changed. Besides the picks, the spread's layers and
    // reciprocal-time cubes are marked as no longer holding.
    Changed(state);
    state.project.spread.layersMade = false;
    state.project.spread.recipCubesInUse = false;
}

void Rescale(MainState& state)
{
    // Passing false rescales to the whole record. ZoomToBreaksCommand passes true instead.
    ScaleTraceDisplay(Traces(state), state.shot.TRAXES, state.trparms, false);
}

void TickAxisItems(MainState& state)
{
    const bool byPosition = IsTrue32(state.trparms.byPosition);
    // The shot window is made current first so that the menu calls reach its menu. Exactly one of
    // the two axis items ends up ticked.
    WindowSetCurrent(state.settings.windows.shotWindow);
    WMenuSetState(kCmdByPosition, kTicked, byPosition ? 1 : 0);
    WMenuSetState(kCmdByTraceNumber, kTicked, byPosition ? 0 : 1);
}

// The trace the pop-up was opened on; 0 when there is none.
int ChosenTrace(MainState& state)
{
    const int t = state.shot.chosenTrace;
    // This guards against an unset or stale choice. For example, chosenTrace 12 with NTRACE 10
    // gives 0, and the trace commands then do nothing.
    return t >= 1 && t <= Traces(state).NTRACE ? t : 0;
}

} // namespace

void FlipShotCommand(MainState& state, int window)
{
    if (!FromShot(state, window))
        return;
    FlipShot(Traces(state));
    // A flip is handled as a geometry change, not only a change of picks.
    GeometryChanged(state);
    RedrawShot(state);
}

void ReversePolaritiesCommand(MainState& state, int window)
{
    if (!FromShot(state, window))
        return;
    NegateTraces(Traces(state));
    Changed(state);
    RedrawShot(state);
}

void RemoveTracesCommand(MainState& state, int window)
{
    if (!FromShot(state, window))
        return;
    // The dialog's status starts at -1 and is passed back as is. When RemoveTraces returns false,
    // the command stops before any flag is changed or the shot is redrawn.
    auto ask = [](int& first, int& last, int& number, int& increment) {
        int status = -1;
        AskTraceRangeToRemove(first, last, number, increment, status);
        return status;
    };
    if (!RemoveTraces(Traces(state), state.shot.removeRange, ask))
        return;
    GeometryChanged(state);
    // The record was edited, so the axes are rescaled before the redraw.
    Rescale(state);
    RedrawShot(state);
}

void ShiftDataCommand(MainState& state, int window)
{
    if (!FromShot(state, window))
        return;
    ShiftToPicks(Traces(state));
    Traces(state).LPICKS = kFalse32;
    GeometryChanged(state);
    RedrawShot(state);
}

void ProcessTracesCommand(MainState& state, int command)
{
    TraceRecord& r = Traces(state);
    // At least one sample is needed. Command ids other than the four processing ones are ignored
    // and nothing is marked changed.
    if (!state.app.TracesLoaded || r.NSAMP < 1)
        return;
    switch (command) {
    case kCmdRemoveDcLevel:
        RemoveDcLevel(r);
        break;
    case kCmdDetrend:
        DetrendTraces(r);
        break;
    case kCmdIntegrate:
        IntegrateTraces(r);
        break;
    case kCmdDifferentiate:
        // On failure the message is shown and the record is not flagged as changed.
        if (!DifferentiateTraces(r)) {
            ShowInfo("Sample interval must be positive");
            return;
        }
        break;
    default:
        return;
    }
    Changed(state);
    RedrawShot(state);
}

void KillTraceCommand(MainState& state)
{
    const int t = ChosenTrace(state);
    if (!state.app.TracesLoaded || t == 0)
        return;
    TraceRecord& r = Traces(state);
    WindowSetCurrent(state.settings.windows.shotWindow);
    // DrawPicks runs once before and once after the pick is cleared. No full RedrawShot follows.
    DrawPicks(r, state.shot.TRAXES, state.trparms, state.settings.colors.KFBRK);
    r.IBPICK(t) = 0;
    Changed(state);
    DrawPicks(r, state.shot.TRAXES, state.trparms, state.settings.colors.KFBRK);
}

void FlipTraceCommand(MainState& state)
{
    const int t = ChosenTrace(state);
    if (!state.app.TracesLoaded || t == 0)
        return;
    NegateTraces(Traces(state), t);
    Changed(state);
    RedrawShot(state);
}

void ShotDelayFromBreakCommand(MainState& state)
{
    const int t = ChosenTrace(state);
    if (!state.app.TracesLoaded || t == 0)
        return;
    TraceRecord& r = Traces(state);
    // An unpicked trace has no first break to take the delay from.
    if (r.IBPICK(t) <= 0) {
        ShowInfo("Trace has no first break");
        return;
    }
    int status = -1;
    AskRealNumber("Enter desired time for first break:", state.shot.firstBreakTime, status);
    if (status != 0)
        return;
    // The delay is set so that the picked sample falls at the asked time. For example, a time of
    // 20 with IBPICK 40 and SAMPINT 0.25 gives DELAY 20 - 10 = 10.
    r.DELAY = state.shot.firstBreakTime - static_cast<float>(r.IBPICK(t)) * r.SAMPINT;
    Changed(state);
    RedrawShot(state);
}

void ZoomToBreaksCommand(MainState& state, int window)
{
    if (!FromShot(state, window))
        return;
    ScaleTraceDisplay(Traces(state), state.shot.TRAXES, state.trparms, true);
    RedrawShot(state);
}

void TraceAxisCommand(MainState& state, bool byPosition, int window)
{
    // The choice is stored even with no shot window open.
    state.trparms.byPosition = byPosition ? kTrue32 : kFalse32;
    if (state.settings.windows.shotWindow <= 0)
        return;
    // Choosing positions also turns off the pick window: it is closed and its menu item unticked.
    if (byPosition) {
        state.settings.view.LPickWin = false;
        ClosePickWindow(state.shot.pickWindow, state.settings.windows.shotWindow, state.shot.TRAXES);
        WindowSetCurrent(state.settings.windows.shotWindow);
        WMenuSetState(kCmdPickWindow, kTicked, 0);
    }
    TickAxisItems(state);
    if (!FromShot(state, window))
        return;
    Rescale(state);
    TickAxisItems(state); // positions that cannot be used switch back to numbers
    RedrawShot(state);
}

void PanTimeCommand(MainState& state, int direction, int window)
{
    if (!FromShot(state, window))
        return;
    GraphFrame& f = state.shot.TRAXES;
    const bool vertical = IsTrue32(state.trparms.vertical);
    float& start = vertical ? f.YSTART : f.XSTART;
    // span is the visible length of the time axis, intervals times step. For example, 10 intervals
    // of 5 pan by 50 per command.
    const float span = vertical ? static_cast<float>(f.NYINT) * f.YSTEP : static_cast<float>(f.NXINT) * f.XSTEP;
    // Pan Down shows later times on a vertical display, whose time axis runs downwards.
    start += static_cast<float>(direction) * (vertical ? -span : span);
    RedrawShot(state);
}
