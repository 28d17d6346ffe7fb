// The main display.
#include "shell/main_display.h"

#include "kit/kit_windows.h"

void DrawMainDisplay(MainState& state)
{
    WindowSetCurrent(0);
    WindowFillRect();
    if (state.project.spread.shotCount <= 0)
        return;
    // The travel-time, section and model views draw here once they are built.
}
