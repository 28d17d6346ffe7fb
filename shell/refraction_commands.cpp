// Flat Refraction Interpretation, Refraction (Flat Layer), Add and Remove Layer of its
// window.
#include "shell/refraction_commands.h"

#include <algorithm>

#include "kit/kit_windows.h"
#include "shell/main_graph_settings.h"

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
