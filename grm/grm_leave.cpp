/*
 * Handles OK, Cancel, close-box requests and the X-Y dialog's buttons for the GRM window and its
 * child windows, and runs the steps for leaving the GRM window. Each handler compares the
 * sub-window ids in state.windows with state.EventWindow, where 0 is the GRM window itself. It
 * closes the matching window through the dispatch table's hooks and then marks its id as closed.
 * Leaving first asks about a missing composite section, then closes every sub-window and keeps its
 * edits. Finally it sets state.leave to Leave or, when the data changed and the user does not
 * confirm, recalculates.
 */
#include "grm/grm_leave.h"

#include <algorithm>
#include <cmath>

#include "dialogs/show_confirmation.h"
#include "grm/auto_grm.h"
#include "grm/grm_edit_commands.h"
#include "grm/grm_sub_windows.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"

namespace {

// When there is no dispatch table, a static default-constructed hooks object stands in, so callers
// can read hook members without testing the table for null.
const GrmSubWindowHooks& Hooks(const GrmWindowState& state)
{
    static const GrmSubWindowHooks none;
    return state.table != nullptr ? state.table->subWindows : none;
}

void Run(const GrmHandler& hook, GrmWindowState& state)
{
    if (hook)
        hook(state);
}

// The window > 0 test stops a closed window from matching. A closed split window has id 0, which
// would otherwise equal an EventWindow of 0 coming from the GRM window itself.
bool IsOpen(int window, const GrmWindowState& state)
{
    return window > 0 && window == state.EventWindow;
}

void CloseShotPair(GrmWindowState& state)
{
    Run(Hooks(state).closeShotPair, state);
    // The id becomes -1 only after the hook has run, so later IsOpen and > 0 tests see the window
    // as closed.
    state.windows.shotPair = -1;
}

void CloseXY(GrmWindowState& state)
{
    Run(Hooks(state).closeXY, state);
    state.windows.xy = -1;
}

void CloseShot(GrmWindowState& state)
{
    Run(Hooks(state).closeShot, state);
    state.windows.shot = -1;
    state.windows.pick = -1;
}

GrmShotStore StoreShotPicks(GrmWindowState& state, bool evenWhenSaved)
{
    const auto& store = Hooks(state).storeShotPicks;
    return store ? store(state, evenWhenSaved) : GrmShotStore::NoShot;
}

// The portion window's changed shots into the Spread, then the window closed.
void KeepPortion(GrmWindowState& state)
{
    const auto& copyBack = Hooks(state).copyBackPortion;
    // The interpretation is marked out of date only when the copy-back hook reports true; the
    // window closes either way.
    if (copyBack && copyBack(state))
        MarkGrmOutOfDate(state);
    Run(Hooks(state).closePortion, state);
    state.windows.portion = -1;
}

// Unlike KeepPortion, no copy-back runs here, so the portion window's edits are dropped.
void DropPortion(GrmWindowState& state)
{
    Run(Hooks(state).closePortion, state);
    state.windows.portion = -1;
}

void CloseSplit(GrmWindowState& state)
{
    state.LSplitWindow = state.host.ViewSwitches().LSplitWindow = false;
    state.host.CloseSplitWindow();
    state.windows.split = 0;
    state.host.SetViewChecks();
    RedrawGrmWindow(state);
}

// True when the user goes on leaving: a section was made, or he confirms leaving without.
bool ConfirmMissingComposite(const GrmWindowState& state)
{
    if (state.composite.DDVALID)
        return true;
    int status = 0;
    ShowConfirmation(kMissingCompositeQuestion, status);
    // A status of 0 means proceed; any other value keeps the user in the window.
    return status == 0;
}

void CloseRequestOf(GrmWindowState& state)
{
    const GrmSubWindows& w = state.windows;
    if (state.EventWindow == 0) {
        CloseGrmWindow(state);
        return;
    }
    // Each request closes one window only. The split window is checked first, and only while
    // LSplitWindow is set.
    if (state.LSplitWindow && IsOpen(w.split, state)) {
        CloseSplit(state);
    } else if (IsOpen(w.shotPair, state)) {
        if (w.xy > 0)
            CloseXY(state);
        CloseShotPair(state);
        state.VelocityLineLayer = 0;
    } else if (IsOpen(w.xy, state)) {
        CloseXY(state);
    } else if (IsOpen(w.portion, state)) {
        // Closing by the box keeps the reassignments as OK does, so none is lost unasked.
        KeepPortion(state);
    } else if (IsOpen(w.shot, state)) {
        // Picks are stored with evenWhenSaved set and the result is ignored. Closing by the box
        // therefore neither shows "No Shot!" nor marks the interpretation out of date.
        StoreShotPicks(state, true);
        CloseShot(state);
    }
    state.PressedButton = 0;
}

void Ok(GrmWindowState& state)
{
    const GrmSubWindows& w = state.windows;
    // OK in the GRM window tries to leave it; EndPress runs here only while state.leave still
    // tests false after that attempt.
    if (state.EventWindow == 0) {
        CloseGrmWindow(state);
        if (!state.leave)
            state.EndPress();
        return;
    }
    if (IsOpen(w.shot, state)) {
        const GrmShotStore stored = StoreShotPicks(state, false);
        if (stored == GrmShotStore::NoShot)
            ShowInfo("No Shot!");
        else if (stored == GrmShotStore::Stored)
            MarkGrmOutOfDate(state);
        CloseShot(state);
    } else if (IsOpen(w.shotPair, state)) {
        CloseShotPair(state);
    } else if (IsOpen(w.portion, state)) {
        KeepPortion(state);
    } else if (IsOpen(w.xy, state)) {
        AcceptXYValue(state);
    }
    state.EndPress();
}

void Cancel(GrmWindowState& state)
{
    const GrmSubWindows& w = state.windows;
    // Cancel in the GRM window or its split view belongs to a floating menu, so the hit segments
    // are cleared and no window is closed.
    if (state.EventWindow == 0 || IsOpen(w.split, state)) {
        state.HitSegment = 0;
        state.HitFlatSegment = 0;
        // Cancel of a floating menu: nothing it was shown for stays chosen.
        ClearMenuTargets(state.menu);
    } else if (IsOpen(w.shot, state)) {
        CloseShot(state);
    } else if (IsOpen(w.portion, state)) {
        // Cancel drops the portion window's reassignments, where the close box keeps them.
        DropPortion(state);
    } else if (IsOpen(w.xy, state)) {
        CloseXY(state);
    } else if (IsOpen(w.shotPair, state)) {
        CloseShotPair(state);
    }
    state.EndPress();
}

void XYDialogButton(GrmWindowState& state)
{
    if (state.event.win != kDlgXYAnalysis)
        return;
    if (state.event.value1 == kCmdOk)
        AcceptXYValue(state);
    else if (state.event.value1 == kCmdCancel)
        CloseXY(state);
}

} // namespace

void AddGrmLeaveCommands(GrmDispatchTable& table)
{
    table.AddCommand(kCmdOk, Ok);
    table.AddCommand(kCmdCancel, Cancel);
    table.closeRequest = CloseRequestOf;
    table.pushButton = XYDialogButton;
}

void AcceptXYValue(GrmWindowState& state)
{
    TimeInterceptResults& r = state.results;
    const int s = state.ShownSegment;
    const float spacing = state.spread.stationSpacing;
    if (s >= 1 && s <= r.SegmentCount && r.Segments.Contains(s) && r.Segments(s).XYDistance.Contains(1) &&
        spacing > 0) {
        GrmSegment& segment = r.Segments(s);
        // The dialog shows the segment's X-Y clamped to its range: a value the user left
        // as shown must not overwrite a larger stored one, nor round the stored one.
        const float shown = ClampedXYAnalysisValue(segment.XYDistance(1) / (2 * spacing));
        // Example: spacing 5 and a stored X-Y of 20 show 2 stations when the clamp keeps 2.
        // XYStations of 2 is within 1e-4 × 2, so nothing is written. XYStations of 3 gives half
        // 15, X-Y 30 and a pair entry of 15.
        if (std::fabs(state.XYStations - shown) > 1e-4f * std::max(1.0f, shown)) {
            const float half = state.XYStations * spacing;
            segment.XYDistance(1) = 2 * half;
            // The pair's entry holds the offset either side of the point, as the pass reads it.
            if (state.spread.XYVALUES.Contains(segment.ForwardIndex, segment.ReverseIndex, segment.Layer))
                state.spread.XYVALUES(segment.ForwardIndex, segment.ReverseIndex, segment.Layer) = half;
        }
    }
    // The window closes even when the guards fail and nothing is written.
    CloseXY(state);
}

void LeaveShotAndPortion(GrmWindowState& state)
{
    if (state.windows.shot > 0) {
        if (StoreShotPicks(state, false) == GrmShotStore::Stored)
            MarkGrmOutOfDate(state);
        CloseShot(state);
    }
    if (state.windows.portion > 0)
        KeepPortion(state);
}

void CloseGrmSubWindows(GrmWindowState& state)
{
    if (state.windows.shotPair > 0)
        CloseShotPair(state);
    if (state.windows.xy > 0)
        CloseXY(state);
    if (state.windows.shot > 0) {
        StoreShotPicks(state, true);
        CloseShot(state);
    }
    if (state.windows.portion > 0)
        KeepPortion(state);
}

void CloseGrmWindow(GrmWindowState& state)
{
    if (!ConfirmMissingComposite(state)) {
        state.PressedButton = 0;
        return;
    }
    // Sub-windows are closed, and their edits carried back, before UpToDate is read.
    CloseGrmSubWindows(state);
    if (state.UpToDate) {
        state.leave = GrmWindowExit::Leave;
        return;
    }
    int status = 0;
    ShowConfirmationGRM(kChangedDataQuestion, status);
    if (status == 0)
        state.leave = GrmWindowExit::Leave;
    else
        RecalculateOnLeave(state);
}

void RecalculateOnLeave(GrmWindowState& state)
{
    PrepareGrmRecalculation(state);
    DiscardInterpretation(state.results);
    state.leave = GrmWindowExit::Recalculate;
}
