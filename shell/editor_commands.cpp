// The table-editor commands.
#include "shell/editor_commands.h"

#include "dialogs/topography_editor.h"
#include "shell/main_display.h"

void TopographyCommand(MainState& state, bool coordinates)
{
    ProjectData& p = state.project;
    TopographyEditor(p.model, coordinates, state.MainStatus);
    if (state.MainStatus & 1)
        return;
    Spread& spread = p.spread;
    for (int k = 1; k <= spread.shotCount && spread.CALCFLAG.Contains(k); ++k)
        spread.CALCFLAG(k) = 0;
    spread.saved = false;
    DrawMainDisplay(state);
}
