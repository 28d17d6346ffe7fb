/*
 * Runs the GRM window's shot display: a portion shot read into a trace window, a pick cursor moved
 * by mouse and keys, picks set at the cursor, and a pick window drawn around it. OpenGrmShot first
 * stores the picks of the shot shown before into its portion shot. It then opens the new shot and
 * records both its portion index and its survey index. StorePicks, CloseShot and the key handler
 * reach the sub-window code through the dispatch table. Gain and half width live in the host's
 * shot settings, and each change redraws the pick window. Every draw copies the pick window's
 * handle into state.windows.pick. Commands added through AddShotCommand end the press after they
 * run.
 */
#include "grm/grm_shot_window.h"

#include <algorithm>
#include <cmath>

#include "dialogs/trace_output_params.h"
#include "dialogs/trace_plot_params.h"
#include "exchange/store_shot_picks.h"
#include "grm/grm_edit_commands.h"
#include "grm/grm_pair_views.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shots/pick_cursor_keys.h"
#include "shots/save_shot_traces.h"
#include "shots/shot_menus.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/plot_pen.h"

namespace {

bool IsShotWindow(const GrmWindowState& state, int window)
{
    // Requiring window > 0 stops an unopened handle (0 or -1) from matching.
    return window > 0 && window == state.windows.shot;
}

bool IsPickWindow(const GrmWindowState& state, int window)
{
    // Either handle is accepted: the one kept in windows.pick or the display's own pickWindow
    // handle.
    const int pick = state.shotDisplay.pickWindow.handle;
    return window > 0 && (window == state.windows.pick || window == pick);
}

bool ShotShown(const GrmWindowState& state)
{
    return state.windows.shot > 0 && state.shotDisplay.loaded;
}

// The cursor stands on a trace and sample of the shot shown (a click hides it on trace 0).
bool CursorOnTrace(const GrmWindowState& state)
{
    const GrmShotDisplay& d = state.shotDisplay;
    const TraceRecord& r = d.traces;
    // The trace is bounded by both NTRACE and IBPICK's extent, so a record with fewer pick slots
    // than traces limits the cursor. The sample must lie within NSAMP.
    return ShotShown(state) && d.cursor.Trace >= 1 &&
           d.cursor.Trace <= std::min(r.NTRACE, r.IBPICK.Extent()) && d.cursor.Sample >= 1 &&
           d.cursor.Sample <= r.NSAMP;
}

PickWindowLinks LinksOf(GrmWindowState& state, const GrmShotSettings& settings)
{
    PickWindowLinks links;
    links.shotWindow = state.windows.shot;
    links.wanted = settings.pickWindowWanted;
    // halfWidth is passed by address; the other settings are passed by value.
    links.halfWidth = &settings.halfWidth;
    links.gain = settings.gain;
    links.colours = settings.colours;
    return links;
}

void SetPickAtCursor(GrmWindowState& state)
{
    GrmShotDisplay& d = state.shotDisplay;
    const GrmShotSettings settings = state.host.ShotSettings();
    WindowSetCurrent(state.windows.shot);
    // The pick window is redrawn in full only when SetTracePick reports that a pick was set.
    if (SetTracePick(d.traces, d.frame, settings.params, settings.colours.KFBRK, d.cursor.Trace,
                     d.cursor.Sample))
        RedrawGrmPickWindow(state, true);
}

void MoveCursor(GrmWindowState& state, PickCursorKey key)
{
    GrmShotDisplay& d = state.shotDisplay;
    const GrmShotSettings settings = state.host.ShotSettings();
    // Marks this cursor move as coming from a key, not from the mouse.
    d.words.fromMouse = false;
    WindowSetCurrent(state.windows.shot);
    if (!MovePickCursor(key, d.traces, settings.params, settings.halfWidth, d.cursor, d.words))
        return;
    int x = 0;
    int y = 0;
    // The system cursor is moved to the window point of the pick cursor's new trace and time, so
    // the mouse and the pick cursor stay together.
    PickCursorWindowPoint(d.words, d.frame, settings.params, x, y);
    WCursorSetPosition(x, y);
    // Page Up and Page Down redraw the pick window in full. Other keys keep its DrawnTrace.
    RedrawGrmPickWindow(state, key == PickCursorKey::PageUp || key == PickCursorKey::PageDown);
}

// The gain or size changed: the pick window shows it when there is one to show.
void PickWindowChanged(GrmWindowState& state)
{
    RedrawGrmPickWindow(state, true);
}

void Gain(GrmWindowState& state, float factor)
{
    // Each + doubles the gain and each - halves it: a gain of 1 becomes 2, then 4.
    state.host.ShotSettings().gain *= factor;
    PickWindowChanged(state);
}

void Contract(GrmWindowState& state)
{
    // Redraws only when ContractPickWindow reports that the half width changed.
    if (ContractPickWindow(state.host.ShotSettings().halfWidth))
        PickWindowChanged(state);
}

void Enlarge(GrmWindowState& state)
{
    // Enlarging is bounded by the record's sample count, and redraws only on a change.
    if (EnlargePickWindow(state.host.ShotSettings().halfWidth, state.shotDisplay.traces.NSAMP))
        PickWindowChanged(state);
}

void TogglePickWindow(GrmWindowState& state)
{
    if (state.windows.shot <= 0)
        return;
    GrmShotDisplay& d = state.shotDisplay;
    const GrmShotSettings settings = state.host.ShotSettings();
    WindowSetCurrent(state.EventWindow);
    settings.pickWindowWanted = !settings.pickWindowWanted;
    if (settings.pickWindowWanted) {
        // Around the pick cursor, which the drawing brings onto the record.
        RedrawGrmPickWindow(state, true);
    } else {
        ClosePickWindow(d.pickWindow, state.windows.shot, d.frame);
        // -1 marks that there is no pick window, for the window > 0 tests.
        state.windows.pick = -1;
    }
}

void SaveTraces(GrmWindowState& state)
{
    GrmShotDisplay& d = state.shotDisplay;
    const Spread& spread = state.spread;
    // sourceShot must name a shot of the survey, bounded by both shotCount and the array's extent.
    if (!ShotShown(state) || d.sourceShot < 1 ||
        d.sourceShot > std::min(spread.shotCount, spread.shots.Extent()))
        return;
    const GrmShotSettings settings = state.host.ShotSettings();
    // SEG-Y always in 32-bit samples: the traces may have been filtered since they were read.
    SaveShotTraces(d.traces, spread.shots(d.sourceShot), state.host.ShotWindowPlace().projectFolder, d.frame,
                   settings.params, kSampleFloat32, state.host.TracePrompts());
}

// A changed clip matters only when the traces stand at their positions; NaN never compares equal.
bool NeedsRescale(const TRPARMS& before, const TRPARMS& after)
{
    // A clip change from 2 to 3 without positions redraws the traces without a rescale. Turning
    // positions on, or flipping vertical, always rescales.
    const bool byPosition = IsTrue32(after.byPosition);
    return IsTrue32(before.byPosition) != byPosition ||
           IsTrue32(before.vertical) != IsTrue32(after.vertical) ||
           (byPosition && !(before.clip == after.clip));
}

void ShotProperties(GrmWindowState& state)
{
    GrmShotDisplay& d = state.shotDisplay;
    if (!ShotShown(state))
        return;
    const GrmShotSettings settings = state.host.ShotSettings();
    const TRPARMS before = settings.params;
    // The dialog gets the largest absolute sample: SAMPMAX 3 and SAMPMIN -7 give 7.
    const float largest = std::max(std::fabs(d.traces.SAMPMAX), std::fabs(d.traces.SAMPMIN));
    int status = 0;
    EditTracePlotParams(settings.params, status, largest);
    // A non-zero status returns with the display untouched.
    if (status != 0)
        return;
    if (NeedsRescale(before, settings.params)) {
        ScaleTraceDisplay(d.traces, d.frame, settings.params, false);
        // After a rescale the pan state goes back to 0.
        SetPanState(0);
    }
    WindowSetCurrent(state.windows.shot);
    PlotPen(d.frame.XORIG, d.frame.YORIG, 1, d.frame);
    PlotShotTraces(d.traces, d.frame, settings.params, settings.colours);
}

// The section frames with the one on show first.
void SectionProperties(GrmWindowState& state)
{
    GrmWindowFrames& f = state.frames;
    const int mode = state.GrmDisplayMode;
    // Only modes 1 to 6 have section frames to edit; any other mode only redraws. Modes 2 and 5
    // put depth first, 3 and 6 put elevation first, and 1 and 4 put time-depth first.
    if (mode >= 1 && mode <= 6) {
        GraphFrame* order[3] = {&f.timeDepth, &f.depth, &f.elevation};
        if (mode == 2 || mode == 5)
            std::swap(order[0], order[1]);
        else if (mode == 3 || mode == 6)
            std::swap(order[0], order[2]);
        state.host.EditSectionProperties(*order[0], *order[1], *order[2], f.travelTime, mode,
                                         [&state] { RedrawGrmWindow(state); });
    }
    // The final redraw runs on the main window (window 0) in every mode.
    WindowSetCurrent(0);
    RedrawGrmWindow(state);
}

void Properties(GrmWindowState& state)
{
    // The window the event came from is checked in this order: main, X-Y, Shot Pair, then shot or
    // pick. An event from any other window does nothing.
    if (state.EventWindow == 0)
        SectionProperties(state);
    else if (state.windows.xy > 0 && state.EventWindow == state.windows.xy)
        XYAnalysisProperties(state);
    else if (state.windows.shotPair > 0 && state.EventWindow == state.windows.shotPair)
        ShotPairProperties(state);
    else if (IsShotWindow(state, state.EventWindow) || IsPickWindow(state, state.EventWindow))
        ShotProperties(state);
}

// Each command of the shot window ends with nothing pressed or dragged.
void AddShotCommand(GrmDispatchTable& table, int id, void (*handler)(GrmWindowState&))
{
    table.AddCommand(id, [handler](GrmWindowState& state) {
        handler(state);
        state.EndPress();
    });
}

// OK or the close box: the picks into the portion's shot the traces were read for, which
// then counts as changed, as does the portion.
GrmShotStore StorePicks(GrmWindowState& state, bool evenWhenSaved)
{
    GrmShotDisplay& d = state.shotDisplay;
    Spread& portion = state.PortionShots;
    // NoShot when no traces are loaded or portionShot does not name a shot of the portion.
    if (!d.loaded || d.portionShot < 1 || d.portionShot > std::min(portion.shotCount, portion.shots.Extent()))
        return GrmShotStore::NoShot;
    // Picks already marked saved are skipped unless evenWhenSaved is true; OpenGrmShot passes
    // true.
    if (!evenWhenSaved && IsTrue32(d.traces.LPICKSAVED))
        return GrmShotStore::NothingStored;
    int status = 0;
    // A failed store returns NothingStored and leaves the portion's flags as they were.
    StoreShotPicks(d.traces, portion, d.portionShot, status);
    if (status != 0)
        return GrmShotStore::NothingStored;
    portion.saved = false;
    portion.shots(d.portionShot).unchanged = false;
    return GrmShotStore::Stored;
}

// The shot window and its pick window closed and the traces let go.
void CloseShot(GrmWindowState& state)
{
    GrmShotDisplay& d = state.shotDisplay;
    if (state.windows.shot > 0) {
        ClosePickWindow(d.pickWindow, state.windows.shot, d.frame);
        WindowCloseChild(state.windows.shot);
    }
    std::int32_t status = 0;
    FreeTraceRecord(d.traces, status);
    d.loaded = false;
    d.portionShot = 0;
    d.sourceShot = 0;
    // Dropping the saved frame means Last Zoom cannot return to a scale of the closed shot.
    d.GrmShotLastZoomFrame.reset();
}

} // namespace

void RedrawGrmPickWindow(GrmWindowState& state, bool full)
{
    GrmShotDisplay& d = state.shotDisplay;
    // Clearing DrawnTrace happens even when the checks below then draw nothing.
    if (full)
        d.pickWindow.DrawnTrace = 0;
    const GrmShotSettings settings = state.host.ShotSettings();
    // With no shot shown, or no pick window wanted, the pick window is left as it is.
    if (!ShotShown(state) || !settings.pickWindowWanted)
        return;
    WindowSetCurrent(state.windows.shot);
    DrawPickWindow(d.traces, settings.params, d.frame, d.cursor.Trace, d.cursor.Sample, d.words.traceCoord,
                   d.words.time, d.cursor, d.pickWindow, LinksOf(state, settings));
    // windows.pick follows whatever handle the draw left.
    state.windows.pick = d.pickWindow.handle;
}

void TrackGrmPickCursor(GrmWindowState& state, int ix, int iy, int& trace)
{
    // trace reports 0 whenever no shot is shown.
    trace = 0;
    if (!ShotShown(state))
        return;
    GrmShotDisplay& d = state.shotDisplay;
    const GrmShotSettings settings = state.host.ShotSettings();
    int sample = 0;
    WindowSetCurrent(state.windows.shot);
    TrackPickCursor(ix, iy, d.words, d.traces, d.frame, settings.params, trace, sample, d.cursor,
                    d.pickWindow, LinksOf(state, settings));
    state.windows.pick = d.pickWindow.handle;
}

void SetGrmPickAtCursor(GrmWindowState& state)
{
    if (CursorOnTrace(state))
        SetPickAtCursor(state);
}

void OpenGrmShot(GrmWindowState& state, int shot, int pickTrace)
{
    Spread& portion = state.PortionShots;
    // shot is a 1-based portion index, checked against both the portion's count and its array.
    if (shot < 1 || shot > std::min(portion.shotCount, portion.shots.Extent()))
        return;
    GrmShotDisplay& d = state.shotDisplay;
    // The previous shot's picks are stored even when marked saved. A successful store marks the
    // GRM results out of date.
    if (StorePicks(state, true) == GrmShotStore::Stored)
        MarkGrmOutOfDate(state);
    ShotWindowLinks links = state.host.ShotWindowPlace();
    links.shotWindow = &state.windows.shot;
    links.tracesLoaded = &d.loaded;
    links.shape = &d.shape;
    links.closeRefractionWindow = nullptr;
    const GrmDispatchTable* table = state.table;
    // The shot window can ask whether a command id has a handler in this table; with no table the
    // answer is no.
    links.commandBuilt = [table](int id) { return table != nullptr && table->Command(id) != nullptr; };
    // With a shot window already open, its pick window is closed first and the pick handle is
    // reset to -1.
    if (state.windows.shot > 0) {
        ClosePickWindow(d.pickWindow, state.windows.shot, d.frame);
        state.windows.pick = -1;
    } else {
        // A child of the main window, so closing another GRM window cannot take it along.
        WindowSetCurrent(0);
    }
    const GrmShotSettings settings = state.host.ShotSettings();
    int status = 0;
    OpenShotWindow(portion, d.traces, state.model, shot, d.frame, settings.params, true, true, status, links);
    // The pick-window state starts afresh for the new shot.
    d.pickWindow = PickWindow{};
    // A scale of the shot shown before is no scale of this one to go back to.
    d.GrmShotLastZoomFrame.reset();
    // A failed open leaves no shot shown: loaded is false, and portionShot and sourceShot are 0.
    if (status != 0) {
        d.loaded = false;
        d.portionShot = 0;
        d.sourceShot = 0;
        return;
    }
    d.portionShot = shot;
    d.sourceShot = portion.shots(shot).sourceIndex;
    // The cursor starts on pickTrace; CursorOnTrace decides later whether that trace lies on the
    // record.
    d.cursor.Trace = pickTrace;
}

void GrmShotWindowKey(GrmWindowState& state)
{
    const int window = state.EventWindow;
    const bool fromPick = IsPickWindow(state, window);
    const bool fromShot = IsShotWindow(state, window) || fromPick;
    // Gain and contract keys act from any window. Space and cursor keys also need the event to
    // come from the shot or pick window, with the cursor on a trace.
    switch (state.event.value1) {
    case '+':
    case kKeyPadPlus:
        Gain(state, 2.0f);
        return;
    case '-':
    case kKeyPadMinus:
        Gain(state, 0.5f);
        return;
    case 'C':
    case 'c':
        Contract(state);
        return;
    default:
        break;
    }
    if (!fromShot || !CursorOnTrace(state))
        return;
    // Space sets a pick at the cursor. Page Up moves the cursor only when pressed in the pick
    // window, while the other cursor keys work from either window.
    PickCursorKey key{};
    if (state.event.value1 == ' ')
        SetPickAtCursor(state);
    else if (PickCursorKeyOf(state.event.value1, key) && (key != PickCursorKey::PageUp || fromPick))
        MoveCursor(state, key);
}

void AddGrmShotWindowCommands(GrmDispatchTable& table)
{
    // Keys from any GRM window arrive here, and GrmShotWindowKey sorts them by EventWindow.
    table.key = GrmShotWindowKey;
    table.subWindows.storeShotPicks = StorePicks;
    table.subWindows.closeShot = CloseShot;
    AddShotCommand(table, kCmdPickWindow, TogglePickWindow);
    AddShotCommand(table, kCmdPickWindowGainUp, [](GrmWindowState& s) { Gain(s, 2.0f); });
    AddShotCommand(table, kCmdPickWindowGainDown, [](GrmWindowState& s) { Gain(s, 0.5f); });
    AddShotCommand(table, kCmdContractPickWindow, Contract);
    AddShotCommand(table, kCmdEnlargePickWindow, Enlarge);
    AddShotCommand(table, kCmdSaveTraces, SaveTraces);
    // Properties is shared by all the GRM windows and chooses its action from EventWindow itself.
    AddShotCommand(table, kCmdProperties, Properties);
}
