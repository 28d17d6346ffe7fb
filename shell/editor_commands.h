// Commands of the main window that open the table editors.
#pragma once
#include "shell/main_state.h"

// Tools > Topography (coordinates false) and Topography and Northing, Easting (true):
// the station table edited; after OK the synthetic times count as stale, the project as
// changed, and the display is redrawn. Cancel changes nothing.
void TopographyCommand(MainState& state, bool coordinates);

// The pick pop-up's Edit Travel Time Data and Edit Layer Assignments: the chosen shot's
// editor, none without a valid chosen shot. After OK the project counts as changed and
// the display is redrawn; new travel times also make that shot's synthetic times stale.
void EditTravelTimesCommand(MainState& state);
void EditLayerAssignmentsCommand(MainState& state);
