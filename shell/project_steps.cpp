// The shared command steps.
#include "shell/project_steps.h"

#include "dialogs/ask_save_changes.h"
#include "kit/kit_windows.h"
#include "model/model_estimation.h"
#include "model/model_layout.h"
#include "model/station_table.h"
#include "survey/result_reset.h"
#include "survey/trace_file_path.h"
#include "views/axis_scaling.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/section_scaling.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr char kTitlePrefix[] = "Soldanet Seismic Refraction Interpretation [";
// SetMainTitle cuts the whole title, prefix and brackets included, to this many bytes.
constexpr std::size_t kTitleBytes = 80;

} // namespace

ProjectFileOutcome RunProjectFile(MainState& state, const char* mode)
{
    ProjectFileServices services;
    services.scaleVelocityAxis = ScaleVelocityAxis;
    // The station-table step always passes true and drops its status, so a failure there is not
    // reported to ProjectFileIO.
    services.buildStationTable = [](Spread& spread, LayeredModel& model) {
        int status = 0;
        BuildStationTable(spread, model, true, status);
    };
    services.checkModelLayout = ModelLayoutFault;
    // Taken before a file dialog can change the current folder: a survey never loaded or
    // saved reads its relative trace paths from the folder current now.
    std::error_code error;
    // On an error, current_path returns an empty path, so the trace folder is then blank.
    const std::string traceFolder =
        state.lastFileWritten.empty() ? std::filesystem::current_path(error).string() : ProjectFolder(state);
    const ProjectFileOutcome outcome =
        ProjectFileIO(state.project, mode, state.ProjectPath, state.lastFileWritten, services, traceFolder);
    state.MainStatus = MainStatusAfter(outcome);
    // rfind at position 0 is a prefix test: both "SAVE" and "SAVEAS" mark the project saved, while
    // "LOAD", "RELOAD" and "OPEN" leave the flag alone.
    if (outcome == ProjectFileOutcome::Ok && std::string(mode).rfind("SAVE", 0) == 0)
        state.project.spread.saved = true;
    // The next start reopens the project from wherever it lies, not from the current
    // folder of that day.
    if (outcome == ProjectFileOutcome::Ok) {
        const std::filesystem::path full = std::filesystem::absolute(state.ProjectPath, error);
        // If the path cannot be made absolute, the path is kept as given rather than resolved.
        state.lastFileWritten = error ? state.ProjectPath : ResolvedPath(full.string());
    }
    return outcome;
}

std::string ProjectFolder(const MainState& state)
{
    // Opened through a link, the records lie beside the file the link names.
    return state.lastFileWritten.empty() ? std::string() : ProjectFileFolder(state.lastFileWritten);
}

bool SavePromptAllowsGoingOn(MainState& state)
{
    // There is nothing to ask about when the project is already saved or no data is loaded.
    if (state.project.spread.saved || !state.app.DataLoaded)
        return true;
    bool save = false;
    AskSaveChanges(state.project.spread.projectName, save, state.MainStatus);
    state.SaveAnswer = save;
    // A non-zero status from the dialog stops the command, whatever the answer was.
    if (state.MainStatus != 0)
        return false;
    // A No answer goes on at once; a Yes answer goes on only when the save returns Ok.
    return !state.SaveAnswer || RunProjectFile(state, "SAVE") == ProjectFileOutcome::Ok;
}

void SetMainTitle(const MainState& state)
{
    std::string name = state.project.spread.projectName;
    // Trailing blanks are removed. For an all-blank name, find_last_not_of gives npos, and npos +
    // 1 wraps to 0, so the whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    WindowSetCurrent(0);
    WindowTitle((kTitlePrefix + name + "]").substr(0, kTitleBytes));
}

void ApplyTrimmedDataRule(MainState& state)
{
    const Spread& spread = state.project.spread;
    // For example, 100 shots with capacity 120 gives lround(90) = 90 < 100, so the option is
    // enabled; with capacity 140, 105 is not below 100, so it stays off.
    state.app.TrimmedDataEnabled = state.app.DataLoaded && spread.shotCount > 50 &&
                                   spread.pickCapacity > 50 &&
                                   std::lround(0.75 * spread.pickCapacity) < spread.shotCount;
}

void RescaleMainFrames(MainState& state)
{
    ProjectData& p = state.project;
    ScaleDistanceAxis(p.travelTimeFrame, p.spread);
    ScaleTimeAxis(p.travelTimeFrame, p.spread);
    // The model frame starts as a copy of the fitted travel-time frame, so it shares its distance
    // scale before the model's own depths are applied.
    p.modelFrame = p.travelTimeFrame;
    ScaleModelFrame(p.modelFrame, p.model, p.grid);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
}

void CopyLastZoomFrames(MainState& state)
{
    const ProjectData& p = state.project;
    state.lastZoom = {p.travelTimeFrame, state.timeDiffFrame, p.modelFrame,
                      p.timeDepthFrame,  p.depthFrame,        p.elevationFrame};
}

void ForgetRememberedChoices(MainState& state)
{
    state.CurShotIndex = 0;
    state.CurLayer = 0;
    state.chosenShot = 0;
    state.popup = PopupContext{};
    state.refractionPick = 0;
    state.refractionBreaks = {};
    RubberBand& band = state.rubberBand;
    band.shot = band.pick = band.label = band.fault = band.layer = band.vertex = band.fitShot = 0;
    band.drag = DragMode::kNone;
}

void ResetSurveyFlags(MainState& state)
{
    Spread& spread = state.project.spread;
    // The loop stops at the first shot index outside CALCFLAG's range, so shots beyond the array
    // keep their flags.
    for (int k = 1; k <= spread.shotCount && spread.CALCFLAG.Contains(k); ++k)
        spread.CALCFLAG(k) = 0;
    spread.layersMade = false;
    spread.recipCubesInUse = false;
    spread.rmsError = 0;
    spread.averageError = 0;
}

void DiscardInterpretations(MainState& state, bool boreholes)
{
    ProjectData& p = state.project;
    ReleaseTimeIntercepts(p.timeIntercepts);
    ReleaseCompositeSection(p.composite);
    ReleaseCompositeSection(p.averaged);
    if (boreholes)
        ReleaseBoreholes(p.spread);
    p.grid.XGRM.Free();
    p.grid.ZGRM.Free();
    p.grid.VGRM.Free();
    p.grid.NXGRM = 0;
    p.grid.NLGRM = 0;
    state.settings.view.IModelDisplay = kModel2D;
}

void ResetResults(MainState& state, bool append)
{
    // Boreholes are released only when a survey is created, not when it is extended.
    DiscardInterpretations(state, !append);
    LayeredModel& model = state.project.model;
    FreeBodyArrays(model);
    model.NBOD = 0;
    model.NFAULTS = 0;
    // An extended survey keeps its labels and leaves RebuildModel as it was.
    if (append)
        return;
    state.project.labels.LabelCount = 0;
    state.RebuildModel = true;
}
