// RunInversion: the inversion run of Invert Model and of the two passes of Estimate
// Model, iterating the inversion step under the progress dialog 152 until the user
// cancels, a step fails, an iteration gains too little, the fit reaches the stop error or
// the iterations run out.
#pragma once
#include "model/inversion_step.h"
#include "survey/inversion_params.h"

// changed is set true at once. Stops after an iteration whose RMS fit error is above
// stopRatio times the one before it or below stopError (both strictly). The model and
// the Spread's times and fit errors are those of the best model of the last step.
void RunInversion(Spread& survey, LayeredModel& model, bool& changed, GraphFrame& modelFrame,
                  const InversionParams& params, const InversionDisplay& display);

// The same run around another step (tests hand in steps whose fit errors they choose).
using InversionStepRunner = std::function<void(bool& error)>;
void RunInversion(Spread& survey, bool& changed, const InversionParams& params,
                  const InversionDisplay& display, const InversionStepRunner& step);
