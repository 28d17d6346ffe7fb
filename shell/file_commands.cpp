// File > Open, Save, Save As and Exit, Help > About.
#include "shell/file_commands.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_windows.h"
#include "resources/dialog_ids.h"
#include "shell/child_windows.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "shell/shot_commands.h"
#include "support/message_boxes.h"

namespace {

constexpr char kLoadFirst[] = "PLEASE LOAD TRAVEL TIME DATA FIRST";

} // namespace

void OpenProject(MainState& state)
{
    OfferShotPicks(state);
    if (!SavePromptAllowsGoingOn(state))
        return;
    WindowSetCurrent(0);
    // A cancelled dialog, a foreign file or a failed load changed nothing: the project,
    // its title and its modified state stay as they were.
    if (RunProjectFile(state, "OPEN") != ProjectFileOutcome::Ok)
        return;
    state.app.DataLoaded = true;
    ForgetRememberedChoices(state);
    ApplyTrimmedDataRule(state);
    state.RebuildModel = true;
    state.UnitLabel = state.project.spread.unitCaption;
    CloseRefractionWindow(state.settings.windows);
    // The shot on show belonged to the project left.
    if (state.settings.windows.shotWindow > 0)
        ShotWindowCancel(state);
    SetMainTitle(state);
    DrawMainDisplay(state);
    ShowKeyHintOnce(state);
    CopyLastZoomFrames(state);
}

void SaveProject(MainState& state)
{
    if (!state.app.DataLoaded) {
        ShowInfo(kLoadFirst);
        return;
    }
    // A new spread ("new *") is named in the save; the redraw shows the new name.
    const bool unnamed = state.project.spread.projectName.find('*') != std::string::npos;
    RunProjectFile(state, "SAVE");
    SetMainTitle(state);
    if (unnamed)
        DrawMainDisplay(state);
}

void SaveProjectAs(MainState& state)
{
    if (state.app.DataLoaded) {
        if (RunProjectFile(state, "SAVEAS") != ProjectFileOutcome::Ok)
            return;
    } else {
        ShowInfo(kLoadFirst);
    }
    SetMainTitle(state);
    DrawMainDisplay(state);
}

void ExitCommand(MainState& state)
{
    OfferShotPicks(state);
    if (!SavePromptAllowsGoingOn(state))
        return;
    ExitSequence(state);
}

void ShowAbout()
{
    WDialogLoad(kDlgAbout);
    WDialogShow(-1, -1, 0, 1);
    WDialogUnload();
}
