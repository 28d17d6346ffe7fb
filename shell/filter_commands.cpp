/*
 * Runs the shot window's own tool windows and dialogs on the shot on show: the band-pass filter,
 * trace plot parameters, plot colours, SEG-2 or SEG-Y export, and shear-wave subtraction. The
 * filter, properties and export commands first check through ShotShown that a shot window is open
 * with traces loaded; the colour and subtraction commands do not. All of them work on the shared
 * MainState: the current shot's TraceRecord in state.shot, the plot parameters in state.trparms,
 * and the window registry in settings. After the filter window and the subtraction,
 * WindowSetCurrent hands drawing back to the shot window or the main window.
 */
#include "shell/filter_commands.h"

#include <algorithm>
#include <cmath>

#include "dialogs/plot_colors_dialog.h"
#include "dialogs/trace_output_params.h"
#include "dialogs/trace_plot_params.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/child_windows.h"
#include "shell/command_table.h"
#include "shell/shot_commands.h"
#include "shell/trace_file_dialogs.h"
#include "shots/bandpass_window.h"
#include "shots/shear_subtraction.h"
#include "shots/shot_menus.h"
#include "shots/trace_scaling.h"
#include "support/plot_pen.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/segy_writer.h"

namespace {

constexpr char kEditingTitle[] = "Soldanet Limited Shot Editing";

// A shot window handle above 0 together with loaded traces means there is a shot to work on.
bool ShotShown(const MainState& state)
{
    return state.settings.windows.shotWindow > 0 && state.app.TracesLoaded;
}

float LargestSample(const TraceRecord& record)
{
    // Returns the largest sample magnitude; for example, SAMPMIN -3.5 and SAMPMAX 2 give max(3.5,
    // 2) = 3.5.
    return std::max(std::fabs(record.SAMPMIN), record.SAMPMAX);
}

std::string TracePathOfShot(const MainState& state)
{
    const Spread& spread = state.project.spread;
    // CurShotIndex must lie between 1 and the smaller of shotCount and the shots' extent;
    // otherwise the path is empty and the title shows only the editing caption.
    if (state.CurShotIndex < 1 || state.CurShotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return "";
    std::string path = spread.shots(state.CurShotIndex).tracePath;
    // Trailing blanks are cut. For an all-blank path find_last_not_of gives npos, npos + 1 wraps
    // to 0, and erase empties the string.
    path.erase(path.find_last_not_of(' ') + 1);
    return path;
}

} // namespace

void BandpassFilterCommand(MainState& state)
{
    if (!ShotShown(state))
        return;
    WindowRegistry& w = state.settings.windows;
    const int shot = w.shotWindow;
    // The shot window's place is recorded before the filter window takes over, so it can be
    // restored afterwards.
    RecordPlacement(shot, w.shot);
    ShotWindowRecords& s = state.shot;
    // The filter window is handed TRAXES; this copy is put back before the redraw so the shot's
    // axes come back unchanged.
    const GraphFrame frame = s.TRAXES;

    BandpassWindowLinks links;
    links.freqs = &state.settings.bandpass;
    links.zoom = &state.settings.view.LZOOM;
    links.colours = state.settings.colors;
    links.input = &w.inputTrace;
    links.spectrum = &w.spectrum;
    links.output = &w.filteredTrace;
    links.impulse = &w.impulse;
    links.dialog = &w.filterDialog;
    int status = 0;
    BandpassFilterWindow(s.CurrentShotTraces, state.trparms, s.TRAXES, false, status, shot, links);

    WindowSetCurrent(shot);
    // After the filter window, the shot window's menus, title and placement are set again here.
    SetShotWindowMenus(shot, false, state.trparms, state.settings.view.LPickWin, state.settings.view.LZOOM,
                       CommandBuilt);
    WindowTitle(kEditingTitle + TracePathOfShot(state));
    const WindowPlacement& place = w.shot;
    // The window state is clamped to 1 or 2, so a recorded 0 restores as 1 and a recorded 3 as 2.
    WindowReposition(place.width, place.height, place.x, place.y, std::clamp(place.state, 1, 2));
    s.TRAXES = frame;
    RedrawShot(state);
    // Only a filter run ending with status 0 marks the project changed; the shot is redrawn either
    // way.
    if (status == 0)
        state.project.spread.saved = false;
}

void ShotPropertiesCommand(MainState& state)
{
    if (!ShotShown(state))
        return;
    TRPARMS& p = state.trparms;
    // The settings that govern trace scaling are noted before the dialog, so the code can tell
    // afterwards whether a rescale is needed.
    const bool byPosition = (p.byPosition & 1) != 0;
    const bool vertical = (p.vertical & 1) != 0;
    const float clip = p.clip;
    // The largest absolute sample of the current traces is passed to the dialog.
    EditTracePlotParams(p, state.MainStatus, LargestSample(state.shot.CurrentShotTraces));
    if (state.MainStatus != 0)
        return;
    const bool nowByPosition = (p.byPosition & 1) != 0;
    if (nowByPosition && state.settings.view.LPickWin) {
        PickWindowCommand(state);
    }
    // The traces are rescaled only when the position or vertical setting flipped, or when the clip
    // changed while plotting by position; the pan state is reset along with the rescale.
    if (nowByPosition != byPosition || ((p.vertical & 1) != 0) != vertical ||
        (nowByPosition && p.clip != clip)) {
        ScaleTraceDisplay(state.shot.CurrentShotTraces, state.shot.TRAXES, p, false);
        WindowSetCurrent(state.settings.windows.shotWindow);
        SetPanState(0);
    }
    RedrawShot(state);
}

void ShotColorsCommand(MainState& state)
{
    int status = 0;
    EditPlotColors(state.settings.colors, status);
    if (status != 0)
        return;
    RedrawShot(state);
}

void ExportShotCommand(MainState& state, bool seg2)
{
    if (!ShotShown(state))
        return;
    std::string name;
    if (seg2)
        WSelectFileDialog(kFileSaveStandard, "SEG-2 trace data file|*.SG2;*.SEG2|", name,
                          "SEG-2 trace data file");
    else
        WSelectFileDialog(kFileSaveStandard, "SEG-Y trace data file|*.SGY;*.SEGY|", name,
                          "SEG-Y trace data file");
    if (WDialogQuery(4) != 1 || name.find_first_not_of(' ') == std::string::npos)
        return;
    TraceOutputOptions& o = state.traceOutput;
    const TraceRecord& record = state.shot.CurrentShotTraces;
    if (seg2) {
        EditSEG2OutputParams(o.SampleFormat, o.MsbFirst, state.settings.view.removeDelay, state.MainStatus);
        // The SEG-2 file is written only when its parameters dialog returned status 0.
        if (state.MainStatus == 0)
            SEG2OUT(record, name, o.MsbFirst, o.SampleFormat, false, state.settings.view.removeDelay);
        return;
    }
    // The SEG-Y path adds the EBCDIC header choice and the trace-file prompts.
    EditSEGYOutputParams(o.SampleFormat, o.MsbFirst, o.EbcdicHeader, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    bool headerFailed = false;
    SEGYOUT(record, name, o.SampleFormat, o.EbcdicHeader, o.MsbFirst, headerFailed, TraceFileDialogs());
}

void SubtractShearShotsCommand(MainState& state)
{
    WindowRegistry& w = state.settings.windows;
    ShearSubtractionLinks links;
    links.zoom = &state.settings.view.LZOOM;
    links.sampleFormat = &state.traceOutput.SampleFormat;
    links.window = &w.difference;
    links.dialog = &w.differenceDialog;
    links.memory = &state.shearSubtraction;
    links.colours = state.settings.colors;
    links.prompts = TraceFileDialogs();
    // SubtractShearShots reaches the program only through these links: the zoom flag, sample
    // format, its window and dialog places, a kept state, the colours and the prompts.
    SubtractShearShots(links);
    WindowSetCurrent(0);
}
