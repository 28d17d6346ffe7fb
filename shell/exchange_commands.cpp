// GRM exports, topography and borehole import.
#include "shell/exchange_commands.h"

#include "dialogs/ascii_trace_output.h"
#include "dialogs/pick_export_dialogs.h"
#include "dialogs/xyz_output_params.h"
#include "exchange/ascii_trace_output.h"
#include "exchange/autocad_script.h"
#include "exchange/borehole_file_io.h"
#include "exchange/flat_times.h"
#include "exchange/grm_file_io.h"
#include "exchange/topography_import.h"
#include "exchange/trace_pick_export.h"
#include "exchange/xyz_export.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "shell/main_display.h"
#include "shell/menu_states.h"
#include "shell/trace_file_dialogs.h"
#include "shell/view_commands.h"
#include "support/message_boxes.h"
#include "views/frame_layout.h"
#include "views/section_scaling.h"

namespace {

// True when at least one shot from 1 to shotCount has bit 1 of its CALCFLAG entry set, which the
// exports take as a forward calculation having been made. Indices outside CALCFLAG count as not
// calculated.
bool AnySyntheticTimes(const Spread& spread)
{
    for (int k = 1; k <= spread.shotCount; ++k)
        if (spread.CALCFLAG.Contains(k) && (spread.CALCFLAG(k) & 1))
            return true;
    return false;
}

} // namespace

void GrmExportCommand(MainState& state, bool synthetic)
{
    // Synthetic times no forward calculation made are zeros, not a curve.
    if (synthetic && !AnySyntheticTimes(state.project.spread)) {
        ShowInfo("Sythetic data not valid. Please do forward model");
        // Setting -1 reports the refused export to the caller as a non-zero status.
        state.MainStatus = -1;
        return;
    }
    // The "Write" mode exports the chosen time set, and the outcome is written into MainStatus
    // through the reference.
    GrmFileIO(state.project.spread, state.project.model, "Write", state.MainStatus, synthetic);
}

void FlatExportCommand(MainState& state, bool synthetic)
{
    if (synthetic && !AnySyntheticTimes(state.project.spread)) {
        ShowInfo("Sythetic data not valid. Please do forward model");
        state.MainStatus = -1;
        return;
    }
    // The export's return value replaces the status directly, whereas GrmFileIO fills it through a
    // reference.
    state.MainStatus = ExportFlatTimes(state.project.spread, synthetic);
}

void TrimmedGrmExportCommand(MainState& state)
{
    ExportTrimmedGrm(state.project.spread, state.project.model, state.MainStatus);
    // Only an export ending with status 0 refits the graphs; a cancel or a failure leaves the zoom
    // as it was.
    if (state.MainStatus == 0)
        UnzoomCommand(state);
}

void ImportTopographyCommand(MainState& state, bool replace)
{
    // The import leaves the status alone when no file was chosen.
    constexpr int kUntouched = 1;
    // If the status is still 1 after the import, no file was chosen, and MainStatus is not
    // touched.
    int status = kUntouched;
    ProjectData& p = state.project;
    ImportTopography(p.model, replace, status, state.settings.importColumns);
    if (status == kUntouched)
        return;
    state.MainStatus = status;
    if (status != 0)
        return;
    p.spread.saved = false;
    // Added points leave the frames alone; only a replaced station table rescales the model and
    // elevation frames, resets the main frames and redraws.
    if (!replace)
        return;
    ScaleModelFrame(p.modelFrame, p.model, p.grid);
    ScaleElevationAxis(p.elevationFrame, p.composite, p.model);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
    DrawMainDisplay(state);
}

void ImportBoreholesCommand(MainState& state)
{
    // The project counts as changed only when the read returns true; the menu and display are
    // refreshed either way.
    if (BoreholeFileIO("Read", state.project.spread))
        state.project.spread.saved = false;
    SyncMainMenu(state);
    DrawMainDisplay(state);
}

void AutoCadScriptCommand(MainState& state)
{
    const ProjectData& p = state.project;
    WriteAutoCADScript(p.spread, p.composite, p.averaged, p.model, state.MainStatus);
}

void XyzResultsCommand(MainState& state)
{
    XYZExportOptions& options = state.xyzExport;
    // The view angle goes into the dialog and is copied back even when the dialog is cancelled, so
    // the setting always follows what the dialog leaves in options.
    options.IAngle = state.settings.view.IAngle;
    int status = 0;
    EditXYZOutputParams(options, status);
    state.settings.view.IAngle = options.IAngle;
    if (status != 0)
        return;
    ProjectData& p = state.project;
    // AskXYZTiePoints is passed as a callback for the export to call.
    WriteXYZResults(p.spread, p.composite, p.averaged, p.model, options, AskXYZTiePoints, state.MainStatus);
}

void ShotAsciiExportCommand(MainState& state)
{
    if (!state.app.TracesLoaded)
        return;
    // Every trace, under a name asked for as the SEG-2 and SEG-Y exports ask, in the
    // columns last chosen; an existing file is replaced only once the table is complete.
    std::string name;
    WSelectFileDialog(kFileSaveStandard, "ASCII trace data file|*.TXT|", name, "ASCII trace data file");
    // A query result other than 1, or a name that is empty or all blanks, ends the command with
    // nothing written.
    if (WDialogQuery(4) != 1 || name.find_first_not_of(' ') == std::string::npos)
        return;
    int status = 0;
    EditAsciiTraceOutput(state.asciiTraceOutput, status);
    if (status == 0)
        ASCIOUT(state.shot.CurrentShotTraces, 0, name, status, state.asciiTraceOutput, {});
    // Any non-zero status from the dialog or from the write is collapsed to -1.
    state.MainStatus = status == 0 ? 0 : -1;
}

void TracePickExportCommand(MainState& state)
{
    // The dead-trace question and the file prompts reach the export as services handed in with the
    // call.
    TracePickExportServices services;
    services.askDeadTraceExport = AskDeadTraceExport;
    services.prompts = TraceFileDialogs();
    ExportTracePicks(state.project.spread, state.MainStatus, services);
}
