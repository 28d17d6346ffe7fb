// Start-up and exit of the program.
#include "shell/main_program.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_os.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"
#include "shell/child_windows.h"
#include "shell/main_display.h"
#include "shell/main_event_loop.h"
#include "shell/menu_states.h"
#include "shell/project_steps.h"
#include "shell/settings_file.h"
#include "shots/status_bar_layout.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kFixedPitch = 4;
constexpr int kNormal = 1;
constexpr int kMaximised = 2;
constexpr char kFeet[] = "(ft)";

// Paths keep their case; only the extension test ignores it.
bool NamesProjectFile(std::string path)
{
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return path.find(".KVQ") != std::string::npos;
}

// The main window's placement and state as the settings file left them, with its menu
// bar and toolbar; the height saved on exit is the whole window's, as it was read.
void PlaceMainWindow(MainState& state)
{
    WindowPlacement& main = state.settings.windows.main;
    if (main.state < kNormal || main.state > kMaximised)
        main.state = kNormal;
    WindowReposition(main.width, main.height, main.x, main.y, main.state);
    WMenu(kMenuMain);
    WMenuToolbar(kToolbarMain);
    WStatusBarLayout(static_cast<int>(kMainStatusBarLayout.size()), kMainStatusBarLayout);
}

// The project file named on the command line (blank when none is), a relative path read
// against the folder the program was started in: the settings file makes another folder
// current before the project is loaded.
std::string CommandLineProject()
{
    std::string path = IOsCommandArg(1);
    const std::string folder = IOsDirName();
    if (!NamesProjectFile(path))
        return {};
    if (path.front() == '/' || folder.empty())
        return path;
    while (path.rfind("./", 0) == 0)
        path.erase(0, 2);
    return folder + (folder.back() == '/' ? "" : "/") + path;
}

// The project of the command line ("LOAD"), else the last one: from its full path
// ("LOAD"), or, as older settings files name it, from the current folder ("RELOAD"). A
// load that fails leaves the program empty, as it started.
void LoadFirstProject(MainState& state, const std::string& commandLineProject)
{
    state.ProjectPath = commandLineProject;
    ProjectFileOutcome outcome;
    if (!state.ProjectPath.empty()) {
        outcome = RunProjectFile(state, "LOAD");
    } else if (state.lastFileRead.find('/') != std::string::npos) {
        state.ProjectPath = state.lastFileRead;
        outcome = RunProjectFile(state, "LOAD");
    } else if (!state.lastFileRead.empty()) {
        state.ProjectPath.clear();
        const std::string untitled = state.project.spread.projectName;
        state.project.spread.projectName = state.lastFileRead;
        outcome = RunProjectFile(state, "RELOAD");
        if (outcome != ProjectFileOutcome::Ok)
            state.project.spread.projectName = untitled;
    } else {
        state.ProjectPath.clear();
        return;
    }
    if (outcome != ProjectFileOutcome::Ok) {
        state.ProjectPath.clear();
        DrawMainDisplay(state);
        return;
    }
    state.app.DataLoaded = true;
    ApplyTrimmedDataRule(state);
    state.UnitLabel = state.project.spread.unitCaption;
    state.settings.windows.refractionWindow = -1;
    SetMainTitle(state);
    DrawMainDisplay(state);
}

// Control characters of the remembered path go; the path keeps every other byte, so
// that names in any language reopen.
void CleanRememberedPath(std::string& path)
{
    for (char& c : path)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = ' ';
    path.erase(path.find_last_not_of(' ') + 1);
    path.erase(0, path.find_first_not_of(' ') == std::string::npos ? path.size() : 0);
}

} // namespace

void OpenMainWindow(const WindowPlacement& placement)
{
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.x = placement.x;
    spec.y = placement.y;
    spec.width = placement.width;
    spec.height = placement.height;
    spec.title = "Soldanet Limited Seismic Refraction Interpretation";
    WindowTextStyle(kFixedPitch);
    WindowOpenMain(spec);
}

void StartUp(MainState& state)
{
    state.project.spread.saved = true; // nothing to save yet
    WKitStartup();
    RegisterProgramResources();
    SetScreenPlacements(state.settings.windows, WScreenQuery(1), WScreenQuery(2));
    const WindowRegistry defaults = state.settings.windows;
    OpenMainWindow(state.settings.windows.main);
    const std::string commandLineProject = CommandLineProject(); // before the settings change folder
    ReadSettings(state.lastFileRead, state.trparms, state.grm, state.settings);
    FitPlacementsToScreen(state.settings.windows, defaults, WScreenQuery(1), WScreenQuery(2));
    if (state.settings.view.LFeet)
        state.project.spread.unitCaption = kFeet;
    PlaceMainWindow(state);

    state.app.DataLoaded = false;
    state.app.TracesLoaded = false;
    state.settings.modelEstimation.layers = 2;
    state.settings.modelEstimation.geophonesPerNode = 1;
    state.ProjectPath.clear();
    CleanRememberedPath(state.lastFileRead);

    LoadFirstProject(state, commandLineProject);
    ShowKeyHintOnce(state);
    GreyUnbuiltCommands();
    SyncMainMenu(state);
    RecordPlacement(0, state.settings.windows.main);
    WEventTypeEnable(MouseMove, true);
    CopyLastZoomFrames(state);
    WEventTypeEnable(KeyPressed, true);
    WindowSetCurrent(0);
}

void ShowKeyHintOnce(MainState& state)
{
    if (state.hints.keyHintShown || !state.app.DataLoaded || !state.project.composite.DDVALID)
        return;
    WDialogLoad(kDlgKeyHint, kDlgKeyHintShown);
    WDialogShow(-1, -1, 0, 2);
    state.hints.keyHintShown = true;
    state.hints.keyHintOpen = true;
}

void ExitSequence(MainState& state)
{
    WindowRegistry& windows = state.settings.windows;
    CloseShotWindow(windows);
    CloseSplitWindow(windows);
    RecordPlacement(0, windows.main);
    state.settings.view.LFeet = state.project.spread.unitCaption == kFeet;
    WriteSettings(state.trparms, state.grm, state.settings, state.lastFileWritten);
    WindowShutdown();
    state.running = false;
}

int MainProgram()
{
    MainState state;
    StartUp(state);
    bool resyncPending = true;
    while (state.running)
        MainLoopTurn(state, resyncPending);
    return 0;
}
