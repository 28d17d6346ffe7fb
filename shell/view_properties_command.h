// View > Properties in the main window.
#pragma once
#include "shell/main_state.h"

// With data loaded: the View Properties of the panels shown (a velocity view without a
// valid composite section becomes the forward fit first), then the main redraw whatever
// the dialog returned. A frame changed by Apply or OK leaves the project unsaved.
void ViewPropertiesCommand(MainState& state);
