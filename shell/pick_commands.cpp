// The picking commands of the shot window.
#include "shell/pick_commands.h"

#include "dialogs/auto_pick_params.h"
#include "dialogs/guided_pick_params.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "shell/menu_states.h"
#include "shell/shot_commands.h"
#include "shots/pick_training.h"
#include "shots/plot_wavelet.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/message_boxes.h"
#include "support/plot_pen.h"

namespace {

// Cursor shapes handed to WCursorShape while a picker runs and after it ends.
constexpr int kCursorArrow = 0;
constexpr int kCursorBusy = 1;

// The four pickers' settings, brace-initialised by position, so their order must follow
// AutoPickSettings' fields.
AutoPickSettings PickSettings(const MainState& state)
{
    const ProgramSettings& s = state.settings;
    return {s.simplePick, s.hatherlyPick, s.boxPick, s.waveletPick};
}

// Picks every trace with one picker, erasing the old pick symbols first and drawing the
// new ones after.
void Repick(MainState& state, PickMethod method)
{
    ShotWindowRecords& s = state.shot;
    // The call before PickShot removes the old symbols and the one after draws the new picks; the
    // busy cursor shows only while PickShot runs.
    DrawPicks(s.CurrentShotTraces, s.TRAXES, state.trparms, state.settings.colors.KFBRK);
    WCursorShape(kCursorBusy);
    PickShot(s.CurrentShotTraces, method, PickSettings(state), s.wavelet);
    DrawPicks(s.CurrentShotTraces, s.TRAXES, state.trparms, state.settings.colors.KFBRK);
    WCursorShape(kCursorArrow);
}

} // namespace

void AutoPickCommand(MainState& state, PickMethod method)
{
    // Without an open shot window there are no traces to pick, and nothing happens.
    if (state.settings.windows.shotWindow <= 0)
        return;
    WindowSetCurrent(state.settings.windows.shotWindow);
    const bool wavelet = method == PickMethod::kWavelet;
    if (!state.app.TracesLoaded) {
        ShowInfo(wavelet ? "Please load traces first" : "PLEASE LOAD TRACES FIRST");
        // Of the three cases, only the simple picker redraws the shot after the message.
        if (method == PickMethod::kSimple)
            RedrawShot(state);
        return;
    }
    // The wavelet picker needs a wavelet cut from a trace by Select Wavelet.
    if (wavelet && !state.shot.wavelet.selected) {
        ShowInfo("Please select wavelet first");
        return;
    }
    Repick(state, method);
}

void PickParametersCommand(MainState& state)
{
    if (state.settings.windows.shotWindow > 0)
        WindowSetCurrent(state.settings.windows.shotWindow);
    ProgramSettings& s = state.settings;
    int repick = 0;
    // The dialog edits the settings in place and returns the picker to rerun in repick; a nonzero
    // MainStatus means it was cancelled.
    EditAutoPickParams(s.simplePick, s.hatherlyPick, s.boxPick, s.waveletPick, repick, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    // Edited settings are kept even here; only the repick is refused.
    if (!state.app.TracesLoaded || state.settings.windows.shotWindow <= 0) {
        ShowInfo("Cannot pick without traces loaded");
        return;
    }
    if (repick < 1)
        return;
    // A repick of 1 or more is cast straight to PickMethod, so the dialog's numbers must match the
    // enum's values.
    const PickMethod method = static_cast<PickMethod>(repick);
    if (method == PickMethod::kWavelet && !state.shot.wavelet.selected) {
        ShowInfo("Please select wavelet first");
        return;
    }
    Repick(state, method);
}

void GuidedPickParametersCommand(MainState& state)
{
    const TraceRecord& rec = state.shot.CurrentShotTraces;
    // Trace length is samples times interval, in SAMPINT's units: 1000 samples at 0.25 give 250.
    // It is 0 with no traces loaded.
    const float length = state.app.TracesLoaded ? static_cast<float>(rec.NSAMP) * rec.SAMPINT : 0.0f;
    EditGuidedPickParams(state.settings.guidedPick, length, state.shot.wavelet.selected, state.MainStatus);
}

void ViewWaveletCommand(MainState& state)
{
    SelectedWavelet& wavelet = state.shot.wavelet;
    if (!wavelet.selected || state.settings.windows.shotWindow <= 0) {
        ShowInfo("Please select wavelet first");
        return;
    }
    // The pick window is closed before the wavelet is drawn over the shot window.
    ClosePickWindow(state.shot.pickWindow, state.settings.windows.shotWindow, state.shot.TRAXES);
    WindowSetCurrent(state.settings.windows.shotWindow);
    // Mouse moves and the menus stay off during the single wait below; both are restored in
    // reverse order afterwards.
    WEventTypeEnable(MouseMove, false);
    EnableMainMenus(0);
    GraphFrame& frame = state.shot.waveletFrame;
    ScaleWaveletFrame(wavelet.samples.data(), wavelet.dt, static_cast<int>(wavelet.samples.size()), frame);
    PlotPen(1.0f, 0.0f, 1, frame);
    PlotWavelet(wavelet.samples, wavelet.dt, frame, state.settings.colors, state.settings.captions.CLTIME);
    // Shown until the user acts; that event only ends the view, whatever it is.
    int type = 0;
    EventRecord event;
    // The event that ends the view is consumed here and not passed on to the main loop.
    WEventWait(type, event);
    // Redrawing the shot restores the traces over the wavelet plot.
    RedrawShot(state);
    EnableMainMenus(1);
    WEventTypeEnable(MouseMove, true);
}

void PickTrainingCommand(MainState& state)
{
    if (!state.app.TracesLoaded) {
        ShowInfo("PLEASE LOAD TRACES FIRST");
        return;
    }
    EditPickTraining(state.settings.pickTraining, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    bool cancelled = false;
    int status = 0;
    TrainSimplePick(state.shot.CurrentShotTraces, state.settings.pickTraining, state.settings.simplePick,
                    cancelled, status);
    // SaveAnswer carries back whether the training was cancelled.
    state.SaveAnswer = cancelled;
}
