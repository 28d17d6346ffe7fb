// Select Wavelet's mode and box, and the guide line of guided picking.
#include "shell/shot_gestures.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/menu_states.h"
#include "shell/shot_commands.h"
#include "shots/guided_pick.h"
#include "shots/pick_window.h"
#include "shots/trace_scaling.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "tracefiles/real_to_int.h"

namespace {

// True only when the shot window is open (a positive window number) and its traces are loaded; the
// gestures do nothing without both.
bool ShotOnShow(const MainState& state)
{
    return state.settings.windows.shotWindow > 0 && state.app.TracesLoaded;
}

// The time at a point of the shot window, ms.
float TimeAt(const MainState& state, int x, int y)
{
    const GraphFrame& f = state.shot.TRAXES;
    // With vertical traces time runs down the frame, so the window y is taken through page units
    // into the frame's world y; otherwise time runs along x.
    return IsTrue32(state.trparms.vertical) ? PageToWorldY(WindowToPageY(y), f) : PageToWorldX(WindowToPageX(x), f);
}

void SetShotItem(const MainState& state, int command, int what, bool on)
{
    // The shot window is made current first, so the menu item changed is the one in the shot
    // window's menu.
    WindowSetCurrent(state.settings.windows.shotWindow);
    WMenuSetState(command, what, on ? 1 : 0);
}

} // namespace

void SelectWaveletCommand(MainState& state)
{
    if (!state.app.TracesLoaded)
        return;
    ShowInfo("To select wavelet:\r\n\r\n"
             "1. Hold left button and drag Mouse to place elastic box around wavelet to select.\r\n"
             "2. Release mouse button to view selected wavelet.\r\n"
             "3. Click mouse to return to shot display\r\n\r\n"
             "Now you can use Wavelet Pick.");
    ShotWindowRecords& s = state.shot;
    // The old Zoom and Pick Window settings are saved only on the first entry. A second Select
    // Wavelet while the mode is on would otherwise save the off values set below, and ending the
    // mode would leave both off.
    if (!s.waveletSelect) {
        s.zoomBeforeSelect = state.settings.view.LZOOM;
        s.pickWindowBeforeSelect = state.settings.view.LPickWin;
    }
    state.settings.view.LZOOM = false;
    state.settings.view.LPickWin = false;
    ClosePickWindow(s.pickWindow, state.settings.windows.shotWindow, s.TRAXES);
    RubberBand& band = state.rubberBand;
    // The rubber band starts with no button held and not as a shot line, so the next drag draws a
    // fresh box.
    band.buttonHeld = false;
    band.shotLine = false;
    band.buttonWord = 0;
    s.waveletSelect = true;
    EnableMainMenus(0);
    SetShotItem(state, kCmdSelectWavelet, kTicked, true);
    SetShotItem(state, kCmdViewWavelet, kEnabled, true);
}

bool SelectingWavelet(const MainState& state)
{
    return state.shot.waveletSelect;
}

void EndWaveletSelection(MainState& state)
{
    ShotWindowRecords& s = state.shot;
    if (!s.waveletSelect)
        return;
    s.waveletSelect = false;
    state.settings.view.LZOOM = s.zoomBeforeSelect;
    state.settings.view.LPickWin = s.pickWindowBeforeSelect;
    EnableMainMenus(1);
    SetZoomCheck(state.settings.view.LZOOM);
    if (state.settings.windows.shotWindow > 0)
        SetShotItem(state, kCmdSelectWavelet, kTicked, false);
}

void ShotWaveletBox(MainState& state, int x1, int y1, int x2, int y2)
{
    // The mode ends before any check, so every early return below still gives back Zoom, the pick
    // window and the menus.
    EndWaveletSelection(state);
    if (!ShotOnShow(state))
        return;
    ShotWindowRecords& s = state.shot;
    const TraceRecord& r = s.CurrentShotTraces;
    const int trace = TraceUnder(state, (x1 + x2) / 2, (y1 + y2) / 2);
    // The test as !(SAMPINT > 0) also turns away a NaN interval, and stops sampleAt from dividing
    // by zero.
    if (trace < 1 || !(r.SAMPINT > 0.0f)) {
        RedrawShot(state);
        return;
    }
    auto sampleAt = [&](int x, int y) {
        // Rounds the time to the nearest sample. For example, 25 ms with DELAY 5 and SAMPINT 0.5
        // gives (25 - 5) / 0.5 = sample 40.
        return NintToInt32((static_cast<double>(TimeAt(state, x, y)) - r.DELAY) / r.SAMPINT);
    };
    if (!CutWavelet(r, trace, sampleAt(x1, y1), sampleAt(x2, y2), s.wavelet)) {
        ShowInfo("The samples in the box add up to zero: no wavelet selected");
        RedrawShot(state);
        return;
    }
    // The wavelet frame is scaled to the wavelet just cut, so View Wavelet shows it at its own
    // length and sample interval.
    ScaleWaveletFrame(s.wavelet.samples.data(), s.wavelet.dt, static_cast<int>(s.wavelet.samples.size()),
                      s.waveletFrame);
    SetShotItem(state, kCmdWaveletPick, kEnabled, true);
    SetShotItem(state, kCmdViewWavelet, kEnabled, true);
    RedrawShot(state);
}

void ShotGuideLine(MainState& state, int x1, int y1, int x2, int y2)
{
    if (!ShotOnShow(state))
        return;
    ShotWindowRecords& s = state.shot;
    const ProgramSettings& settings = state.settings;
    // The guided picker gets the trace orientation, the pick settings of every automatic picker
    // and the selected wavelet, so it can run whichever picker guidedPick names.
    const ShotDisplayAxes axes{IsTrue32(state.trparms.vertical), IsTrue32(state.trparms.byPosition)};
    const AutoPickSettings params{settings.simplePick, settings.hatherlyPick, settings.boxPick,
                                  settings.waveletPick};
    GuidedPick(s.CurrentShotTraces, s.TRAXES, axes, GuideLine{x1, y1, x2, y2}, settings.guidedPick, params,
               s.wavelet);
    RedrawShot(state);
}
