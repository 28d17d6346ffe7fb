// The shot window's processing and output commands that have windows or dialogs of their
// own: the band-pass filter, trace plotting properties, colours, export as SEG-2 or SEG-Y,
// and the shear-wave subtraction of the File menu.
#pragma once
#include "shell/main_state.h"

// Bandpass Filter: the band-pass filter window on the shot on show, the shot window's
// menus, title and placement back afterwards; OK marks the project changed.
void BandpassFilterCommand(MainState& state);
// Properties in the shot window: the trace plotting parameters, rescaled and redrawn.
void ShotPropertiesCommand(MainState& state);
// Colors in the shot window: the plot colours, then the shot redrawn.
void ShotColorsCommand(MainState& state);
// Export to SEG-2 (seg2 true) or SEG-Y: the shot on show written to a new file.
void ExportShotCommand(MainState& state, bool seg2);
// Subtract Two (Shear Wave) Shots.
void SubtractShearShotsCommand(MainState& state);
