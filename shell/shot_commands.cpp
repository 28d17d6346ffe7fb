// The shot window's commands, keys and close request.
#include "shell/shot_commands.h"

#include "dialogs/shot_header_editor.h"
#include "dialogs/trace_plot_params.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "exchange/store_shot_picks.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/child_windows.h"
#include "shell/command_table.h"
#include "shell/main_display.h"
#include "shell/project_steps.h"
#include "shell/shot_gestures.h"
#include "shell/trace_file_dialogs.h"
#include "shots/pick_cursor_keys.h"
#include "shots/pick_window.h"
#include "shots/save_shot_traces.h"
#include "shots/shot_headers.h"
#include "shots/shot_loading.h"
#include "shots/shot_menus.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/message_boxes.h"
#include "dialogs/trace_output_params.h"
#include "support/array_stats.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_zoom.h"
#include "tracefiles/real_to_int.h"
#include "survey/spread_storage.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// SaveTracesCommand reads this offset with memcpy into a 16-bit value, so the two bytes are taken
// in host byte order with no swapping.
constexpr std::size_t kSegyFormatOffset = 24; // the sample format word of the binary header
// Shown after header edits and on closing the shot window, but only when the spread's layers have
// been made.
constexpr char kReestimate[] = "If substantial changes have been made, please consider\r\n"
                               "using Calculate/Estimate Model, Layer Assignments and Reciprocal Times again";

// Both a live window handle and loaded traces are required; most commands below gate on this,
// while Cancel, OtherCurves and PickWindow check only the handle.
bool ShotOpen(const MainState& state)
{
    return state.settings.windows.shotWindow > 0 && state.app.TracesLoaded;
}

// Shot indices are 1-based and must lie within both shotCount and the array's extent; anything
// else, such as CurShotIndex 0 before a shot was opened, yields nullptr.
SpreadShot* CurrentShot(MainState& state)
{
    Spread& spread = state.project.spread;
    if (state.CurShotIndex < 1 || state.CurShotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return nullptr;
    return &spread.shots(state.CurShotIndex);
}

// This uses the same bounds as CurrentShot, and a path that is empty or all spaces counts as no
// trace file.
bool HasTracePath(const MainState& state, int shot)
{
    const Spread& spread = state.project.spread;
    if (shot < 1 || shot > std::min(spread.shotCount, spread.shots.Extent()))
        return false;
    return spread.shots(shot).tracePath.find_first_not_of(' ') != std::string::npos;
}

// The shot's picks as they were loaded.
void RefreshWorkShot(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    int status = 0;
    // Existing arrays are freed first so that the reallocation can take the new shot's trace
    // count.
    if (s.WorkShot.GEOLOCE.Allocated())
        FreeShotArrays(s.WorkShot, status);
    // A negative NTRACE is clamped to zero, and picks are copied only when allocation succeeded.
    AllocShotArrays(s.WorkShot, std::max(s.CurrentShotTraces.NTRACE, 0), status);
    if (status == 0)
        StoreShotPicks(s.CurrentShotTraces, s.WorkShot);
}

PickWindowLinks PickLinks(MainState& state)
{
    // Only halfWidth is a pointer, so the pick window code can change NWindowBy2 in place; the
    // other fields are copies and changes to them do not flow back into the settings.
    PickWindowLinks links;
    links.shotWindow = state.settings.windows.shotWindow;
    links.wanted = state.settings.view.LPickWin;
    links.boxDragged = state.rubberBand.buttonHeld;
    links.halfWidth = &state.settings.view.NWindowBy2;
    links.gain = state.settings.view.windowGain;
    links.colours = state.settings.colors;
    return links;
}

// Opens shot k; a failed read leaves the shot on show (and CurShotIndex) as it was.
bool OpenShot(MainState& state, int k, bool rescale)
{
    // CurShotIndex is set before the read and is put back only when MainStatus reports failure.
    const int shown = state.CurShotIndex;
    state.CurShotIndex = k;
    ShotWindowLinks links = ShotLinks(state);
    ShotWindowRecords& s = state.shot;
    // The pick window is closed before the shot window is reloaded under it.
    if (state.settings.windows.shotWindow > 0)
        ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    OpenShotWindow(state.project.spread, s.CurrentShotTraces, state.project.model, k, s.TRAXES, state.trparms,
                   rescale, false, state.MainStatus, links);
    if (state.MainStatus != 0) {
        state.CurShotIndex = shown;
        return false;
    }
    // Pick window state from the previous shot is dropped, and the work copy takes the new shot's
    // loaded picks.
    s.pickWindow = PickWindow{};
    RefreshWorkShot(state);
    return true;
}

// Read-outs and pick window for a point of the shot window.
void Track(MainState& state, int ix, int iy)
{
    ShotWindowRecords& s = state.shot;
    int trace = 0;
    int sample = 0;
    // The shot window is made current first so TrackPickCursor draws there; the trace and sample
    // it returns are not used here.
    WindowSetCurrent(state.settings.windows.shotWindow);
    TrackPickCursor(ix, iy, s.cursorWords, s.CurrentShotTraces, s.TRAXES, state.trparms, trace, sample, s.cursor,
                    s.pickWindow, PickLinks(state));
}

// After a key moved the cursor: the pointer goes to it, the read-outs and the pick
// window follow.
void FollowCursor(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    int wx = 0;
    int wy = 0;
    // This converts the cursor's world position to window pixels, moves the pointer there and
    // records it as the last pointer position.
    PickCursorWindowPoint(s.cursorWords, s.TRAXES, state.trparms, wx, wy);
    WindowSetCurrent(state.settings.windows.shotWindow);
    WCursorSetPosition(wx, wy);
    state.rubberBand.currentX = wx;
    state.rubberBand.currentY = wy;
    // This marks the track as keyboard-driven, unlike ShotMouseMove and ShotClick, which set it to
    // true.
    s.cursorWords.fromMouse = false;
    Track(state, wx, wy);
}

void MoveCursor(MainState& state, PickCursorKey key)
{
    ShotWindowRecords& s = state.shot;
    // Nothing follows when MovePickCursor reports that the cursor did not move.
    if (!MovePickCursor(key, s.CurrentShotTraces, state.trparms, state.settings.view.NWindowBy2, s.cursor,
                        s.cursorWords))
        return;
    // A page moves the pick window off the traces it shows.
    if (key == PickCursorKey::PageUp || key == PickCursorKey::PageDown)
        s.pickWindow.DrawnTrace = 0;
    FollowCursor(state);
}

// The trace's pick set (0 clears it), drawn in place of the old one.
void SetPick(MainState& state, int trace, int sample)
{
    ShotWindowRecords& s = state.shot;
    WindowSetCurrent(state.settings.windows.shotWindow);
    // When SetTracePick reports a change, DrawnTrace 0 makes the next track redraw the pick
    // window.
    if (SetTracePick(s.CurrentShotTraces, s.TRAXES, state.trparms, state.settings.colors.KFBRK, trace, sample))
        s.pickWindow.DrawnTrace = 0;
}

// Puts the cursor on trace 1 at its pick (or where it is) after a shot was opened.
void CursorToFirstTrace(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    const TraceRecord& r = s.CurrentShotTraces;
    // A shot with no traces or no samples leaves the cursor where it is.
    if (r.NTRACE < 1 || r.NSAMP < 1)
        return;
    const int pick = r.IBPICK(1);
    s.cursor.Trace = 1;
    // The sample is the first trace's pick capped at NSAMP, otherwise the old sample clamped. For
    // example, pick 900 with NSAMP 750 gives 750; pick 0 with an old sample of 1200 gives 750.
    s.cursor.Sample = pick > 0 ? std::min(pick, r.NSAMP) : std::clamp(s.cursor.Sample, 1, r.NSAMP);
    // In position mode the coordinate is trace 1's location, otherwise trace number 1.
    s.cursorWords.traceCoord = IsTrue32(state.trparms.byPosition) ? r.GEOLOC(1) : 1.0f;
    // Time is sample × SAMPINT + DELAY; sample 100, SAMPINT 0.25 and DELAY 5 give 30.
    s.cursorWords.time = static_cast<float>(s.cursor.Sample) * r.SAMPINT + r.DELAY;
    FollowCursor(state);
}

} // namespace

// The pick window is closed before the shot window whose frame it uses; traces are marked unloaded
// before the record is freed, and no window is left current.
void CloseShot(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    EndWaveletSelection(state);
    ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    CloseShotWindow(state.settings.windows);
    state.app.TracesLoaded = false;
    FreeTraceRecord(s.CurrentShotTraces, state.AllocStatus);
    WindowSetCurrent(0);
}

namespace {

void TickShotItem(MainState& state, int command, bool on)
{
    // The ticked item is in the shot window's menu, so that window is selected first.
    WindowSetCurrent(state.settings.windows.shotWindow);
    WMenuSetState(command, kTicked, on ? 1 : 0);
}

} // namespace

// The trace nearest to a point of the shot window (by position or by number); 0 off the
// traces.
int TraceUnder(MainState& state, int x, int y)
{
    const ShotWindowRecords& s = state.shot;
    const TraceRecord& r = s.CurrentShotTraces;
    // The across-trace axis is X for vertical traces and Y otherwise.
    const float across = IsTrue32(state.trparms.vertical) ? PageToWorldX(WindowToPageX(x), s.TRAXES)
                                                          : PageToWorldY(WindowToPageY(y), s.TRAXES);
    // The count is capped by GEOLOC's extent so the position search stays inside the array.
    const int ntr = std::min(r.NTRACE, r.GEOLOC.Extent());
    // By position the nearest GEOLOC entry wins; by number the world value is rounded, so 3.6
    // gives trace 4.
    const int trace =
        IsTrue32(state.trparms.byPosition) ? NearestIndex(r.GEOLOC.data(), ntr, across) : NintToInt32(across);
    return trace >= 1 && trace <= ntr ? trace : 0;
}

void RedrawPickWindow(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    // DrawnTrace is reset even when nothing is drawn, so the next drawing always starts afresh.
    s.pickWindow.DrawnTrace = 0;
    if (!ShotOpen(state) || !state.settings.view.LPickWin)
        return;
    WindowSetCurrent(state.settings.windows.shotWindow);
    DrawPickWindow(s.CurrentShotTraces, state.trparms, s.TRAXES, s.cursor.Trace, s.cursor.Sample,
                   s.cursorWords.traceCoord, s.cursorWords.time, s.cursor, s.pickWindow, PickLinks(state));
}

ShotWindowLinks ShotLinks(MainState& state)
{
    WindowRegistry& w = state.settings.windows;
    ShotWindowLinks links;
    // The pointer fields let the shot window code update the handle, hint flags, TracesLoaded and
    // shape in MainState directly; placement, flags and colours are copies.
    links.shotWindow = &w.shotWindow;
    links.placement = {w.shot.x, w.shot.y, w.shot.width, w.shot.height, w.shot.state};
    links.keyHintShown = &state.hints.shotKeyHintShown;
    links.keyHintOpen = &state.hints.shotKeyHintOpen;
    links.tracesLoaded = &state.app.TracesLoaded;
    links.shape = &state.shot.shape;
    links.pickWindowWanted = state.settings.view.LPickWin;
    links.zoom = state.settings.view.LZOOM;
    links.colours = state.settings.colors;
    links.prompts = TraceFileDialogs();
    links.projectFolder = ProjectFolder(state);
    // The lambda captures the registry by reference, so it is valid only while state lives.
    links.closeRefractionWindow = [&w] { CloseRefractionWindow(w); };
    links.commandBuilt = CommandBuilt;
    return links;
}

bool IsShotWindow(const MainState& state, int window)
{
    // The window > 0 test keeps a zero pick window handle from matching a zero argument.
    return window > 0 &&
           (window == state.settings.windows.shotWindow || window == state.shot.pickWindow.handle);
}

void RedrawShot(MainState& state)
{
    if (state.settings.windows.shotWindow <= 0)
        return;
    ShotWindowRecords& s = state.shot;
    WindowSetCurrent(state.settings.windows.shotWindow);
    PlotPen(1.0f, 0.0f, 1, s.TRAXES);
    // The box and pick window are marked as not drawn, so later tracking draws them again.
    s.pickWindow.BoxShown = false;
    s.pickWindow.DrawnTrace = 0;
    if (state.app.TracesLoaded)
        RedrawShotWindow(state.project.spread, state.CurShotIndex, s.CurrentShotTraces, s.TRAXES, state.trparms,
                         state.settings.colors, state.settings.view.LOtherTT, state.settings.view.LViewMask);
}

void DrawShotHardCopy(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    // This draws to whatever page is current, without selecting the shot window or checking
    // TracesLoaded; the caller sets up the page.
    PlotPen(0.0f, 1.0f, 1, s.TRAXES);
    ClearPage();
    RedrawShotWindow(state.project.spread, state.CurShotIndex, s.CurrentShotTraces, s.TRAXES, state.trparms,
                     state.settings.colors, state.settings.view.LOtherTT, state.settings.view.LViewMask);
}

void UnzoomShot(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    // The current frame is saved before rescaling to the full extent, so LastZoomShot can return
    // to it.
    s.lastZoom = s.TRAXES;
    ScaleTraceDisplay(s.CurrentShotTraces, s.TRAXES, state.trparms, false);
    RedrawShot(state);
    SetPanState(0);
}

void LastZoomShot(MainState& state)
{
    // Swapping rather than copying means a second call restores the frame the first one replaced.
    std::swap(state.shot.TRAXES, state.shot.lastZoom);
    RedrawShot(state);
}

void PanShot(MainState& state, int direction)
{
    GraphFrame& f = state.shot.TRAXES;
    // One step moves by the full axis width, NXINT × XSTEP; 10 intervals of 0.5 shift XSTART by
    // ±5.
    f.XSTART += static_cast<float>(direction) * static_cast<float>(f.NXINT) * f.XSTEP;
    RedrawShot(state);
}

void StoreCurrentPicks(MainState& state)
{
    SpreadShot* shot = CurrentShot(state);
    if (shot == nullptr || !state.app.TracesLoaded)
        return;
    int status = 0;
    // On a failed store, picksPresent keeps its old value.
    StoreShotPicks(state.shot.CurrentShotTraces, state.project.spread, state.CurShotIndex, status);
    if (status != 0) {
        ShowInfo("Cannot allocate arrays to store the picks");
        return;
    }
    shot->picksPresent = true;
}

void OpenShotRecordsCommand(MainState& state)
{
    // Only shot 1's trace path is checked, and that shot is opened with rescaling.
    if (!HasTracePath(state, 1)) {
        ShowInfo("No File Available for Trace Display");
        return;
    }
    OpenShot(state, 1, true);
}

void DisplayTracesCommand(MainState& state)
{
    // Without a chosen shot (0 or less), shot 1 is displayed.
    const int shot = state.chosenShot > 0 ? state.chosenShot : 1;
    // A shot without traces goes to the travel-time editor, which is not built yet.
    if (!HasTracePath(state, shot))
        return;
    OpenShot(state, shot, true);
}

void ShowShotFromPlot(MainState& state, int shot)
{
    // The current picks go back to the spread before switching, and rescale is false so the new
    // shot keeps the current frame.
    if (!ShotOpen(state) || shot < 1 || shot > state.project.spread.shotCount)
        return;
    StoreCurrentPicks(state);
    OpenShot(state, shot, false);
}

void StepShotCommand(MainState& state, int step)
{
    if (!ShotOpen(state))
        return;
    // One step past either end shows a message and leaves the shot on display unchanged.
    const int target = state.CurShotIndex + step;
    if (target > state.project.spread.shotCount) {
        ShowInfo("LAST SHOT ALREADY DISPLAYED");
        return;
    }
    if (target < 1) {
        ShowInfo("FIRST SHOT ALREADY DISPLAYED");
        return;
    }
    StoreCurrentPicks(state);
    // The cursor is moved only when the new shot was actually read.
    if (OpenShot(state, target, false))
        CursorToFirstTrace(state);
}

void ShotHeadersCommand(MainState& state)
{
    if (!HasTracePath(state, 1)) {
        ShowInfo("No File Available for Trace Display");
        return;
    }
    // The walk reads shot after shot into the record the shot window shows.
    if (state.settings.windows.shotWindow > 0) {
        OfferShotPicks(state);
        CloseShot(state);
    }
    // The walk starts from shot 1 regardless of which shot was shown.
    state.CurShotIndex = 1;
    // This adapts ShotHeaderEditor to the walk's callback, always passing true for its second
    // argument.
    auto edit = [](TraceRecord& record, int& mode, int position, int& status) {
        ShotHeaderEditor(record, true, mode, position, status);
    };
    EditShotHeaders(state.project.spread, state.shot.CurrentShotTraces, state.project.model,
                    state.CurShotIndex, ProjectFolder(state), TraceFileDialogs(), edit,
                    state.app.TracesLoaded, state.MainStatus);
    // On failure the main display is not redrawn and no re-estimate hint is shown.
    if (state.MainStatus != 0)
        return;
    if (state.app.DataLoaded)
        DrawMainDisplay(state);
    if (state.project.spread.layersMade)
        ShowInfo(kReestimate);
}

void EditShotHeaderCommand(MainState& state, int window)
{
    int mode = 0;
    int status = 0;
    // With the shot window open, its loaded record is edited in place and the window redrawn.
    if (ShotOpen(state) && IsShotWindow(state, window)) {
        ShotHeaderEditor(state.shot.CurrentShotTraces, false, mode, 0, status);
        RedrawShot(state);
        if (state.project.spread.layersMade)
            ShowInfo(kReestimate);
        return;
    }
    // Window 0 or the split window counts as the plot window; any other window is ignored.
    const bool plotWindow = window == 0 || (state.settings.windows.splitWindow > 0 &&
                                            window == state.settings.windows.splitWindow);
    const int k = state.chosenShot;
    if (!plotWindow || !state.app.DataLoaded || k < 1 || k > state.project.spread.shotCount)
        return;
    // Read aside: the shot window may be showing another shot.
    TraceRecord record;
    LoadSpreadShot(state.project.spread, record, state.project.model, k, ProjectFolder(state),
                   TraceFileDialogs(), status);
    if (status != 0)
        return;
    ShotHeaderEditor(record, true, mode, 0, status);
    if (status != 0)
        return;
    // The edited record's picks are stored back into the spread under shot k.
    StoreShotPicks(record, state.project.spread, k, status);
    DrawMainDisplay(state);
    if (state.project.spread.layersMade)
        ShowInfo(kReestimate);
}

void SaveTracesCommand(MainState& state)
{
    SpreadShot* shot = CurrentShot(state);
    if (!ShotOpen(state) || shot == nullptr)
        return;
    TraceRecord& r = state.shot.CurrentShotTraces;
    // The file's own sample format when its headers are kept.
    std::int16_t format = kSampleFloat32;
    // Only bit 0 of KEEPSEGY decides; otherwise traces are saved as 32-bit floats.
    if ((r.KEEPSEGY & 1) != 0)
        std::memcpy(&format, r.SEGYBIN.data() + kSegyFormatOffset, sizeof format);
    SaveShotTraces(r, *shot, ProjectFolder(state), state.shot.TRAXES, state.trparms, format,
                   TraceFileDialogs());
}

void ShotWindowOk(MainState& state)
{
    if (!ShotOpen(state))
        return;
    // Order matters: picks are stored while the record is still loaded, and CloseShot then frees
    // it.
    if (state.project.spread.layersMade)
        ShowInfo(kReestimate);
    StoreCurrentPicks(state);
    CloseShot(state);
    if (state.app.DataLoaded)
        DrawMainDisplay(state);
}

void ShotWindowCancel(MainState& state)
{
    if (state.settings.windows.shotWindow <= 0)
        return;
    // Cancel never stores picks; it only warns when changes were unsaved.
    if (!IsTrue32(state.shot.CurrentShotTraces.LPICKSAVED))
        ShowInfo("Pick changes discarded");
    CloseShot(state);
}

void OfferShotPicks(MainState& state)
{
    // No prompt appears when picks are already saved or no shot is open.
    if (!ShotOpen(state) || IsTrue32(state.shot.CurrentShotTraces.LPICKSAVED))
        return;
    bool save = false;
    AskYesNoWarn("Save changes to break picks?", save);
    if (save) {
        StoreCurrentPicks(state);
        // Marking picks saved stops a second prompt for the same changes.
        state.shot.CurrentShotTraces.LPICKSAVED = kTrue32;
    }
}

void ShotWindowCloseRequest(MainState& state)
{
    OfferShotPicks(state);
    CloseShot(state);
}

void TraceGainCommand(MainState& state, float factor)
{
    if (!ShotOpen(state))
        return;
    // Trace gain multiplies overlap, so the U and D keys, which use reciprocal factors, undo each
    // other.
    state.trparms.overlap *= factor;
    RedrawShot(state);
}

void GainMethodCommand(MainState& state, int method)
{
    if (!ShotOpen(state))
        return;
    state.trparms.gainMethod = method;
    RedrawShot(state);
}

void OtherCurvesCommand(MainState& state)
{
    if (state.settings.windows.shotWindow <= 0)
        return;
    state.settings.view.LOtherTT = !state.settings.view.LOtherTT;
    TickShotItem(state, kCmdCurvesFromOtherShots, state.settings.view.LOtherTT);
    RedrawShot(state);
}

void PickWindowCommand(MainState& state)
{
    if (state.settings.windows.shotWindow <= 0)
        return;
    ViewFlags& v = state.settings.view;
    v.LPickWin = !v.LPickWin;
    if (!v.LPickWin) {
        // Turning the pick window off only closes it; the trace axis mode is left unchanged.
        ClosePickWindow(state.shot.pickWindow, state.settings.windows.shotWindow, state.shot.TRAXES);
    } else if (IsTrue32(state.trparms.byPosition) && state.app.TracesLoaded) {
        // The pick window counts traces.
        state.trparms.byPosition = kFalse32;
        TickShotItem(state, kCmdByTraceNumber, true);
        TickShotItem(state, kCmdByPosition, false);
        // The frame is rescaled so that the redraw below uses trace numbers.
        ScaleTraceDisplay(state.shot.CurrentShotTraces, state.shot.TRAXES, state.trparms, false);
    }
    TickShotItem(state, kCmdPickWindow, v.LPickWin);
    RedrawShot(state);
    if (v.LPickWin)
        RedrawPickWindow(state);
}

void PickWindowSizeCommand(MainState& state, bool enlarge)
{
    int& n = state.settings.view.NWindowBy2;
    // Growth is bounded by the shot's sample count, which is passed in.
    if (enlarge)
        EnlargePickWindow(n, state.shot.CurrentShotTraces.NSAMP);
    else
        ContractPickWindow(n);
    RedrawPickWindow(state);
}

void PickWindowGainCommand(MainState& state, float factor)
{
    // The keys use 2 and 0.5, so one press of each restores the gain.
    state.settings.view.windowGain *= factor;
    RedrawPickWindow(state);
}

void ShotMouseMove(MainState& state, int x, int y)
{
    if (!ShotOpen(state))
        return;
    // Marked as mouse-driven so tracking follows the pointer, not the key cursor.
    state.shot.cursorWords.fromMouse = true;
    Track(state, x, y);
}

void ShotClick(MainState& state, int x, int y)
{
    if (!ShotOpen(state))
        return;
    ShotWindowRecords& s = state.shot;
    const TraceRecord& r = s.CurrentShotTraces;
    const int trace = TraceUnder(state, x, y);
    // Time runs along Y for vertical traces and along X otherwise.
    const float time = IsTrue32(state.trparms.vertical) ? PageToWorldY(WindowToPageY(y), s.TRAXES)
                                                        : PageToWorldX(WindowToPageX(x), s.TRAXES);
    // !(SAMPINT > 0) also rejects a NaN interval, which a <= test would let through.
    if (trace < 1 || !(r.SAMPINT > 0))
        return;
    // The sample is the rounded value of (time − DELAY)/SAMPINT; time 30, DELAY 5 and SAMPINT 0.25
    // give 100.
    const int sample = NintToInt32((static_cast<double>(time) - r.DELAY) / r.SAMPINT);
    // Clicks outside samples 1 to NSAMP−1 set no pick.
    if (sample < 1 || sample > r.NSAMP - 1)
        return;
    SetPick(state, trace, sample);
    s.cursor.Trace = trace;
    s.cursor.Sample = sample;
    s.cursorWords.fromMouse = true;
    Track(state, x, y);
}

void ShotZoomBoxStart(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    // The pick window is hidden while a box is dragged; its wanted flag is parked in
    // pickWindowWanted and restored by ShotZoomBox.
    ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    s.pickWindowWanted = state.settings.view.LPickWin;
    state.settings.view.LPickWin = false;
}

void ShotZoomBox(MainState& state, int x1, int y1, int x2, int y2, bool zoom)
{
    ShotWindowRecords& s = state.shot;
    // The flag is restored even when the box is cancelled or no shot is open.
    state.settings.view.LPickWin = s.pickWindowWanted;
    if (!zoom || !ShotOpen(state))
        return;
    GraphFrame& f = s.TRAXES;
    // The pre-zoom frame is kept for LastZoomShot.
    s.lastZoom = f;
    ZoomFrame(x1, y1, x2, y2, f);
    WindowSetCurrent(state.settings.windows.shotWindow);
    SetPanState(1);
    // Time steps below 1 ms are widened to whole milliseconds.
    const bool vertical = IsTrue32(state.trparms.vertical);
    // The references pick the time axis, so the loop edits that axis's frame fields in place.
    float& start = vertical ? f.YSTART : f.XSTART;
    float& step = vertical ? f.YSTEP : f.XSTEP;
    int& count = vertical ? f.NYINT : f.NXINT;
    float& length = vertical ? f.YLEN : f.XLEN;
    // The axis's drawn length, count × length, is held constant while intervals merge.
    const float axis = static_cast<float>(count) * length;
    // Example: start 10.3, step 0.25, count 8 gives end 12.3; start becomes 10, step 0.5, count 4,
    // and 12 < 12.3 adds one, giving 5. The next pass gives step 1 and count 3, which ends the
    // loop; the guard caps passes at 64.
    for (int guard = 0; guard < 64 && step != 0 && std::fabs(step) < 1.0f; ++guard) {
        const float end = start + static_cast<float>(count) * step;
        start = std::trunc(start);
        step *= 2.0f;
        if (count >= 3) {
            count /= 2;
            if ((step > 0 && start + static_cast<float>(count) * step < end) ||
                (step < 0 && start + static_cast<float>(count) * step > end))
                ++count;
        }
        length = axis / static_cast<float>(count);
    }
    // Coefficients are recomputed after start, step, count and length changed.
    FrameCoefficients(f);
    RedrawShot(state);
}

void ShotRightClick(MainState& state, int x, int y)
{
    if (!ShotOpen(state))
        return;
    // The chosen trace is kept for the popup's commands; with no trace under the pointer no menu
    // opens.
    state.shot.chosenTrace = TraceUnder(state, x, y);
    if (state.shot.chosenTrace > 0) {
        WindowSetCurrent(state.settings.windows.shotWindow);
        WMenuFloating(kMenuTracePopup, x, y);
    }
}

void PickAtCursor(MainState& state)
{
    if (!ShotOpen(state))
        return;
    ShotWindowRecords& s = state.shot;
    SetPick(state, s.cursor.Trace, s.cursor.Sample);
    s.cursorWords.fromMouse = false;
    // Tracking runs again at the last recorded pointer position, which FollowCursor or a key event
    // set.
    Track(state, state.rubberBand.currentX, state.rubberBand.currentY);
}

void ShotWindowKey(MainState& state, const EventRecord& event)
{
    if (!ShotOpen(state))
        return;
    int key = event.value1;
    // Letters are upper-cased so that 'n' and 'N' act alike.
    if (key >= 'a' && key <= 'z')
        key = key - 'a' + 'A';
    state.rubberBand.currentX = event.x;
    state.rubberBand.currentY = event.y;
    // Clearing the button flag keeps tracking from treating a key press as a box drag.
    state.rubberBand.buttonHeld = false;
    WindowSetCurrent(state.settings.windows.shotWindow);
    PickCursorKey cursorKey{};
    // Cursor keys are checked before the command letters and take precedence.
    if (PickCursorKeyOf(key, cursorKey)) {
        MoveCursor(state, cursorKey);
        return;
    }
    switch (key) {
    case ' ':
        PickAtCursor(state);
        break;
    case 'N':
        StepShotCommand(state, 1);
        break;
    case 'P':
        StepShotCommand(state, -1);
        break;
    case 'U':
        TraceGainCommand(state, kTraceGainStep);
        break;
    case 'D':
        TraceGainCommand(state, 1.0f / kTraceGainStep);
        break;
    case 'G':
        GainMethodCommand(state, kGainGlobalMaximum);
        break;
    case 'T':
        GainMethodCommand(state, kGainTraceMaximum);
        break;
    case 'A':
        GainMethodCommand(state, kGainAgc);
        break;
    case 'C':
        PickWindowSizeCommand(state, false);
        break;
    case 'E':
        PickWindowSizeCommand(state, true);
        break;
    case '+':
    case kKeyPadPlus:
        PickWindowGainCommand(state, 2.0f);
        break;
    case '-':
    case kKeyPadMinus:
        PickWindowGainCommand(state, 0.5f);
        break;
    default:
        break;
    }
}
