// Flat Refraction Interpretation, Refraction (Flat Layer), Add and Remove Layer of its
// window, and Slope/Intercept Fits.
#include "shell/refraction_commands.h"

#include <algorithm>

#include "dialogs/model_parameters.h"
#include "kit/kit_windows.h"
#include "shell/edit_commands.h"
#include "shell/main_display.h"
#include "shell/main_graph_settings.h"
#include "shell/menu_states.h"
#include "views/display_modes.h"

void RunRefraction(MainState& state, int ownerWindow, int mode)
{
    Spread& spread = state.project.spread;
    const int shot = state.CurShotIndex;
    if (shot < 1 || shot > spread.shotCount)
        return;
    WindowRegistry& w = state.settings.windows;
    SimpleRefractionWindow(spread.shots(shot), state.refraction.pick, state.refraction.breaks,
                           {w.refractionWindow, w.refraction}, ownerWindow, state.refraction.layers, mode,
                           MainGraphSettings(state));
}

void FlatRefractionCommand(MainState& state, int window, bool fromShotWindow)
{
    if (fromShotWindow && !state.app.TracesLoaded)
        return;
    state.refraction.breaks = {};
    if (fromShotWindow) {
        state.refraction.pick = 2;
    } else {
        state.CurShotIndex = state.chosenShot > 0 ? state.chosenShot : 1;
        state.refraction.pick = state.popup.pick;
    }
    RunRefraction(state, window, kRefractionShow);
    WindowSetCurrent(window);
}

void ChangeRefractionLayers(MainState& state, int window, int change)
{
    WindowSetCurrent(window);
    state.refraction.breaks = {};
    int& layers = state.refraction.layers;
    layers = std::clamp(layers + change, 2, 4);
    RunRefraction(state, 0, kRefractionShow);
    WindowSetCurrent(0);
}

void SlopeInterceptFitsCommand(MainState& state)
{
    if (state.app.AssignArrivals)
        LeaveAssignArrivals(state);
    Spread& spread = state.project.spread;
    int status = 0;
    AskNumberOfLayers(spread, status);
    state.refraction.layers = spread.layerCount + 1;
    // The fits go into the shots only: no window of theirs.
    int noWindow = -1;
    WindowPlacement unused;
    const GraphSettings settings = MainGraphSettings(state);
    for (int s = 1; s <= spread.shotCount; ++s) {
        SpreadShot& shot = spread.shots(s);
        const int n = shot.pickCount;
        if (n < 1)
            continue;
        const float first = shot.OFFSETS(1);
        const float last = shot.OFFSETS(n);
        const bool outside = (shot.shotInline < first && shot.shotInline < last) ||
                             (shot.shotInline > first && shot.shotInline > last);
        for (int pick : {1, n}) {
            if (pick == n && outside)
                break;
            // A copy: a count written back never changes the survey's.
            int layers = spread.layerCount;
            std::array<int, 4> breaks{};
            SimpleRefractionWindow(shot, pick, breaks, {noWindow, unused}, 0, layers, kRefractionStore,
                                   settings);
        }
    }
    spread.saved = false;
    state.settings.view.IDataDisplay = kDataSlopeInterceptFits;
    SyncMainMenu(state);
    DrawMainDisplay(state);
}
