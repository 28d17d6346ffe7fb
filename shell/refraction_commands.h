// The flat-layer interpretation of the current shot drawn again, for the window's
// redraw, its print and its graphic export, and Refraction (Flat Layer) of the shot
// window.
#pragma once
#include "model/simple_refraction.h"
#include "shell/main_state.h"

// The interpretation of the current shot (CurShotIndex) on the side of the remembered
// pick, in the given mode; nothing when the shot is not one of the survey's.
void RunRefraction(MainState& state, int ownerWindow, int mode);

// Refraction (Flat Layer) of the shot window: its shot on the side of its second pick,
// only with traces loaded.
void ShotRefractionCommand(MainState& state, int window);
