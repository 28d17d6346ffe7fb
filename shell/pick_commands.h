// The picking commands of the shot window: the automatic pickers, their parameters and
// repick, the guided-pick parameters, the wavelet view and the simple-pick training.
#pragma once
#include "shell/main_state.h"
#include "shots/pick_shot.h"

// Simple, Hatherly, Box and Wavelet Pick: every trace of the shot on show picked again.
void AutoPickCommand(MainState& state, PickMethod method);
// Pick Parameters: the parameter dialog, and its Repick Now.
void PickParametersCommand(MainState& state);
// Guided Pick Parameters.
void GuidedPickParametersCommand(MainState& state);
// View Wavelet: the selected wavelet in the shot window until the next event.
void ViewWaveletCommand(MainState& state);
// The simple-pick training against the picks on the shot's traces.
void PickTrainingCommand(MainState& state);
