// The main window's display: the data panel and the model panel of the 10 x 8 page.
#pragma once
#include "shell/main_state.h"

// Redraws the main window from the project; a survey without shots leaves it blank.
void DrawMainDisplay(MainState& state);
