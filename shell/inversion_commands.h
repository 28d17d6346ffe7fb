// The commands that invert the model and estimate reciprocal times.
#pragma once
#include "model/inversion_step.h"
#include "shell/main_state.h"

// What the inversion draws in the main window while it runs: the model section (with
// the boreholes when shown), the travel-time plot, and the whole picture after a redraw.
InversionDisplay MainInversionDisplay(MainState& state);

// Calculate > Invert Model: the inversion run with the Invert Model parameters, the
// model shown without colour fill meanwhile.
void InvertModelCommand(MainState& state);

// Calculate > Estimate Reciprocal Times: the position lists and the reciprocal times of
// every pair of shot positions, once the picks have their layers.
void EstimateReciprocalTimesCommand(MainState& state);

// Calculate > Estimate Model (40073), ... using Boreholes (40037) and ... forcing fit to
// Boreholes (40074): a starting model of flat layers from the picks, inverted in two
// passes, each pass's stop rules asked first.
void EstimateModelCommand(MainState& state);
void EstimateModelWithBoreholesCommand(MainState& state, bool forceFit);

// A starting model of flat layers for the estimation's choices (without boreholes), its
// nesting levels set; false when it was not made (Cancel in the layers' dialog).
bool MakeStartingModel(MainState& state, int layers);
