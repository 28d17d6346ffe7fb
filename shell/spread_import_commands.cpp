/*
 * Runs the spread import, either as a new survey or as shots added to the current one, and then
 * makes the main window fit the result. The dialogs and pickers the import needs come in through
 * SpreadImportServices. After a successful import the project path, flags, frames, title and
 * results are reset in a fixed order. The main display is drawn before the last-zoom frames are
 * copied.
 */
#include "shell/spread_import_commands.h"

#include "dialogs/ask_import_format.h"
#include "shell/child_windows.h"
#include "shell/main_display.h"
#include "shell/project_steps.h"
#include "shell/trace_file_dialogs.h"
#include "shots/simple_pick.h"

ImportSpreadServices SpreadImportServices()
{
    ImportSpreadServices services;
    services.askImportFormat = AskImportFormat;
    services.simplePick = SimplePick;
    services.prompts = TraceFileDialogs();
    return services;
}

void ImportSpreadCommand(MainState& state, bool create)
{
    // Only a new spread asks about saving first, because appending keeps the current survey.
    if (create && !SavePromptAllowsGoingOn(state))
        return;
    CloseRefractionWindow(state.settings.windows);
    ProjectData& p = state.project;
    const bool imported =
        ImportSpread(p.spread, p.model, create, state.MainStatus, state.settings.importColumns, SpreadImportServices());
    // A nonzero status or a false return stops here with the loaded state untouched. The
    // refraction window is already closed at this point.
    if (state.MainStatus != 0 || !imported)
        return;
    state.app.DataLoaded = true;
    // A survey made anew has no project file yet: its first Save must not take the file
    // of the survey it replaced for its own.
    const int kind = state.settings.importColumns.formatColumn;
    if (create || kind == kImportGrmFile || kind == kImportFlatFile)
        state.ProjectPath.clear();
    ApplyTrimmedDataRule(state);
    state.UnitLabel = p.spread.unitCaption;
    ResetSurveyFlags(state);
    RescaleMainFrames(state);
    SetMainTitle(state);
    // Gets true when shots were appended to the current survey and false for a new one.
    ResetResults(state, !create);
    DrawMainDisplay(state);
    // Comes after the redraw, so Last Zoom takes the frames just rescaled and drawn.
    CopyLastZoomFrames(state);
}
