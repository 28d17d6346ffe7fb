// Commands of the main window that open the table editors.
#pragma once
#include "shell/main_state.h"

// Tools > Topography (coordinates false) and Topography and Northing, Easting (true):
// the station table edited; after OK the synthetic times count as stale, the project as
// changed, and the display is redrawn. Cancel changes nothing.
void TopographyCommand(MainState& state, bool coordinates);
