// The flat-layer interpretation drawn again, and Refraction (Flat Layer).
#include "shell/refraction_commands.h"

#include "shell/edit_commands.h"
#include "shell/main_graph_settings.h"

void RunRefraction(MainState& state, int ownerWindow, int mode)
{
    Spread& spread = state.project.spread;
    const int shot = state.CurShotIndex;
    // CurShotIndex counts from 1; the 0 set by ForgetRememberedChoices draws nothing.
    if (shot < 1 || shot > spread.shotCount)
        return;
    WindowRegistry& w = state.settings.windows;
    SimpleRefractionWindow(spread.shots(shot), state.refractionPick, state.refractionBreaks,
                           {w.refractionWindow, w.refraction}, ownerWindow, state.refractionLayers, mode,
                           MainGraphSettings(state));
}

void ShotRefractionCommand(MainState& state, int window)
{
    if (!state.app.TracesLoaded)
        return;
    // Without traces loaded, the command does nothing. The shot drawn is the shared CurShotIndex,
    // and the 2 selects the side of the shot's second pick.
    ShowFlatRefraction(state, state.CurShotIndex, 2, window);
}
