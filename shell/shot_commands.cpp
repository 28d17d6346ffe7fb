// The shot window's commands, keys and close request.
#include "shell/shot_commands.h"

#include "exchange/store_shot_picks.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/child_windows.h"
#include "shell/command_table.h"
#include "shell/main_display.h"
#include "shell/trace_file_dialogs.h"
#include "shots/pick_window.h"
#include "shots/shot_menus.h"
#include "shots/trace_display.h"
#include "support/message_boxes.h"
#include "support/plot_pen.h"
#include "survey/spread_storage.h"

#include <cmath>

namespace {

constexpr int kTicked = 2;
constexpr int kSmallestHalfWidth = 23;
constexpr char kReestimate[] = "If substantial changes have been made, please consider\r\n"
                               "using Calculate/Estimate Model, Layer Assignments and Reciprocal Times again";

bool ShotOpen(const MainState& state)
{
    return state.settings.windows.shotWindow > 0 && state.app.TracesLoaded;
}

SpreadShot* CurrentShot(MainState& state)
{
    Spread& spread = state.project.spread;
    if (state.CurShotIndex < 1 || state.CurShotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return nullptr;
    return &spread.shots(state.CurShotIndex);
}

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
    if (s.WorkShot.GEOLOCE.Allocated())
        FreeShotArrays(s.WorkShot, status);
    AllocShotArrays(s.WorkShot, std::max(s.CurrentShotTraces.NTRACE, 0), status);
    if (status == 0)
        StoreShotPicks(s.CurrentShotTraces, s.WorkShot);
}

[[maybe_unused]] PickWindowLinks PickLinks(MainState& state)
{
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
    const int shown = state.CurShotIndex;
    state.CurShotIndex = k;
    ShotWindowLinks links = ShotLinks(state);
    ShotWindowRecords& s = state.shot;
    if (state.settings.windows.shotWindow > 0)
        ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    OpenShotWindow(state.project.spread, s.CurrentShotTraces, state.project.model, k, s.TRAXES, state.trparms,
                   rescale, false, state.MainStatus, links);
    if (state.MainStatus != 0) {
        state.CurShotIndex = shown;
        return false;
    }
    s.pickWindow = PickWindow{};
    RefreshWorkShot(state);
    return true;
}

void CloseShot(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    CloseShotWindow(state.settings.windows);
    state.app.TracesLoaded = false;
    FreeTraceRecord(s.CurrentShotTraces, state.AllocStatus);
    WindowSetCurrent(0);
}

void TickShotItem(MainState& state, int command, bool on)
{
    WindowSetCurrent(state.settings.windows.shotWindow);
    WMenuSetState(command, kTicked, on ? 1 : 0);
}

} // namespace

ShotWindowLinks ShotLinks(MainState& state)
{
    WindowRegistry& w = state.settings.windows;
    ShotWindowLinks links;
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
    links.closeRefractionWindow = [&w] { CloseRefractionWindow(w); };
    links.commandBuilt = CommandBuilt;
    return links;
}

bool IsShotWindow(const MainState& state, int window)
{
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
    s.pickWindow.BoxShown = false;
    s.pickWindow.DrawnTrace = 0;
    if (state.app.TracesLoaded)
        RedrawShotWindow(state.project.spread, state.CurShotIndex, s.CurrentShotTraces, s.TRAXES, state.trparms,
                         state.settings.colors, state.settings.view.LOtherTT, state.settings.view.LViewMask);
}

void StoreCurrentPicks(MainState& state)
{
    SpreadShot* shot = CurrentShot(state);
    if (shot == nullptr || !state.app.TracesLoaded)
        return;
    int status = 0;
    StoreShotPicks(state.shot.CurrentShotTraces, state.project.spread, state.CurShotIndex, status);
    if (status != 0) {
        ShowInfo("Cannot allocate arrays to store the picks");
        return;
    }
    shot->picksPresent = true;
}

void OpenShotRecordsCommand(MainState& state)
{
    if (!HasTracePath(state, 1)) {
        ShowInfo("No File Available for Trace Display");
        return;
    }
    OpenShot(state, 1, true);
}

void DisplayTracesCommand(MainState& state)
{
    const int shot = state.chosenShot > 0 ? state.chosenShot : 1;
    // A shot without traces goes to the travel-time editor, which is not built yet.
    if (!HasTracePath(state, shot))
        return;
    OpenShot(state, shot, true);
}

void StepShotCommand(MainState& state, int step)
{
    if (!ShotOpen(state))
        return;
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
    OpenShot(state, target, false);
}

void ShotWindowOk(MainState& state)
{
    if (!ShotOpen(state))
        return;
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
    if (!IsTrue32(state.shot.CurrentShotTraces.LPICKSAVED))
        ShowInfo("Pick changes discarded");
    CloseShot(state);
}

void OfferShotPicks(MainState& state)
{
    if (!ShotOpen(state) || IsTrue32(state.shot.CurrentShotTraces.LPICKSAVED))
        return;
    bool save = false;
    AskYesNoWarn("Save changes to break picks?", save);
    if (save) {
        StoreCurrentPicks(state);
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
    if (!v.LPickWin)
        ClosePickWindow(state.shot.pickWindow, state.settings.windows.shotWindow, state.shot.TRAXES);
    TickShotItem(state, kCmdPickWindow, v.LPickWin);
}

void PickWindowSizeCommand(MainState& state, bool enlarge)
{
    int& n = state.settings.view.NWindowBy2;
    if (enlarge) {
        if (n < state.shot.CurrentShotTraces.NSAMP / 3)
            n += n / 10;
    } else if (n > kSmallestHalfWidth) {
        n -= n / 10;
    }
    state.shot.pickWindow.DrawnTrace = 0;
}

void PickWindowGainCommand(MainState& state, float factor)
{
    state.settings.view.windowGain *= factor;
    state.shot.pickWindow.DrawnTrace = 0;
}

void ShotWindowKey(MainState& state, const EventRecord& event)
{
    if (!ShotOpen(state))
        return;
    int key = event.value1;
    if (key >= 'a' && key <= 'z')
        key = key - 'a' + 'A';
    state.rubberBand.currentX = event.x;
    state.rubberBand.currentY = event.y;
    state.rubberBand.buttonHeld = false;
    WindowSetCurrent(state.settings.windows.shotWindow);
    switch (key) {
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
