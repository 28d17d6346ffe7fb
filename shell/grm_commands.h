// Calculate > GRM Interpretation.
#pragma once
#include "shell/main_state.h"

// The automatic GRM interpretation of the survey: refused without reciprocal times; the
// shot window's picks stored and the child windows closed, the positions sorted, the GRM
// parameters asked, then the interpretation, whose flat-layer results stay in the
// project. The main menu comes back however it ends.
void GrmInterpretationCommand(MainState& state);
