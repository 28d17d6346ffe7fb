// Mouse interaction in the main window and the split window: zoom boxes and the
// hover read-outs.
#pragma once
#include "shell/main_state.h"

// Handles one mouse event (button down 4, button up 5, move 6) of the main loop.
void HandleMouseEvent(MainState& state, int type, const EventRecord& event);
