// The main window's display: the data panel and the model panel of the 10 x 8 page.
#pragma once
#include "shell/main_state.h"

// Redraws the main window from the project; a survey without shots leaves it blank.
// With drawRays the 2-D model shows the ray paths of the forward calculation (which also
// renews the synthetic times and the fit); the first form takes Draw Rays' setting.
void DrawMainDisplay(MainState& state);
void DrawMainDisplay(MainState& state, bool drawRays);

// True when the model panel has something to show for the display mode: a section
// mode, or the 2-D model with bodies or topography.
bool ModelPanelHasContent(const MainState& state);

// Opens the split data window or makes it current, without drawing.
void OpenSplitWindow(MainState& state);
