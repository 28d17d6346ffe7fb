// The table-editor commands.
#include "shell/editor_commands.h"

#include "dialogs/layer_assignment_editor.h"
#include "dialogs/topography_editor.h"
#include "dialogs/travel_time_editor.h"
#include "shell/main_display.h"

void TopographyCommand(MainState& state, bool coordinates)
{
    ProjectData& p = state.project;
    TopographyEditor(p.model, coordinates, state.MainStatus);
    // A status with its low bit set is taken as a cancel: no flags are cleared and nothing is
    // redrawn.
    if (state.MainStatus & 1)
        return;
    Spread& spread = p.spread;
    // Clears the synthetic-time flags of shots from 1 upward, stopping at the first index CALCFLAG
    // does not contain, because changed stations make every calculated curve stale.
    for (int k = 1; k <= spread.shotCount && spread.CALCFLAG.Contains(k); ++k)
        spread.CALCFLAG(k) = 0;
    spread.saved = false;
    DrawMainDisplay(state);
}

namespace {

// The shot the pop-up was opened on, 0 when there is none (none chosen, or gone since).
int ChosenShot(const MainState& state)
{
    const int k = state.chosenShot;
    return k >= 1 && k <= state.project.spread.shotCount ? k : 0;
}

} // namespace

void EditTravelTimesCommand(MainState& state)
{
    const int k = ChosenShot(state);
    if (k == 0)
        return;
    Spread& spread = state.project.spread;
    TravelTimeEditor(spread.shots(k), state.MainStatus);
    if (state.MainStatus & 1)
        return;
    // Only this shot's flag is cleared, and the guard skips a shot that the flag array does not
    // cover.
    if (spread.CALCFLAG.Contains(k))
        spread.CALCFLAG(k) = 0;
    spread.saved = false;
    DrawMainDisplay(state);
}

void EditLayerAssignmentsCommand(MainState& state)
{
    const int k = ChosenShot(state);
    if (k == 0)
        return;
    Spread& spread = state.project.spread;
    // Unlike new travel times, layer assignments leave CALCFLAG untouched.
    LayerAssignmentEditor(spread.shots(k), spread.layerCount, state.MainStatus);
    if (state.MainStatus & 1)
        return;
    spread.saved = false;
    DrawMainDisplay(state);
}
