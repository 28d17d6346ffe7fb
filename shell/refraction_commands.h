// The commands of the flat-layer interpretation of one shot and its window.
#pragma once
#include "model/simple_refraction.h"
#include "shell/main_state.h"

// The interpretation of the current shot (CurShotIndex) on the side of the remembered
// pick, in the given mode; nothing when the shot is not one of the survey's.
void RunRefraction(MainState& state, int ownerWindow, int mode);

// Flat Refraction Interpretation (the point pop-up: the shot and pick chosen last, shot 1
// when none) and Refraction (Flat Layer) of the shot window (its shot, the side of its
// second pick; only with traces loaded).
void FlatRefractionCommand(MainState& state, int window, bool fromShotWindow);

// Add Layer (+1, at most 4) and Remove Layer (-1, at least 2) of the interpretation
// window: the window drawn again with the new count.
void ChangeRefractionLayers(MainState& state, int window, int change);
