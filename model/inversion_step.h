// One iteration of the damped, smoothed least-squares inversion of the LayeredModel
// against the picks: a Jacobian by finite differences, the normal equations, and a
// bracketing search over the damping whose best trial becomes the model.
#pragma once
#include <functional>

#include "model/inversion_parameters.h"
#include "support/farray.h"
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// What the inversion draws while it works, handed in by the main program (the pictures'
// settings live above the model). An empty member draws nothing.
struct InversionDisplay {
    std::function<void()> drawModel;       // the model section, with the boreholes when they are shown
    std::function<void()> drawTravelTimes; // the travel-time plot
    std::function<void()> drawComposite;   // the whole inversion picture, after a redraw or resize
};

// The working storage of one step, sized at its start and released on every way out.
struct InversionWork {
    InversionParameters parameters; // C, M, P, D, L
    int N = 0;                      // picks over all shots, shots in order
    FArray<float, 2> J;             // N x M, column j = d(synthetic time) / d(parameter j)
    FArray<float> r;                // residuals t - s, 0 where t is not valid
    FArray<float, 2> A;             // M x M normal matrix
    FArray<float> g;                // right-hand side
    FArray<float> p0;               // the best parameter vector so far
    FArray<float> s0;               // its synthetic times
    FArray<float> wMinus, w, wPlus; // roughness weights
    float bestError = 0;            // E*: the lowest RMS fit error seen in the step (ms)
    float bestAverage = 0;          // the average fit error that came with it
};

// Runs one step. error is set when the step fails with a message (no free parameter,
// memory); it is left as it was for a model without bodies and cleared otherwise. On
// return the model holds the best parameters found (the starting ones when no trial was
// better) and the Spread their synthetic times and fit errors; a cancel (the interrupt
// poll) returns early in the same state.
void ONE_STEP(Spread& survey, LayeredModel& model, bool& error, GraphFrame& modelFrame,
              const InversionDisplay& display);

// One damping trial: the damping in (made non-negative in place), its RMS fit error out.
using DampingTrial = std::function<float(float& damping)>;
// The poll between trials: true once the user has interrupted.
using InterruptCheck = std::function<bool()>;

// Tries four dampings spread geometrically over smallest..largest, then up to three more
// that move the bracket towards the best (a smaller damping must win by more than 10 %)
// or narrow it, stopping at a flat minimum: at most six trials. Returns the damping
// chosen last (largest when none was chosen); the trial keeps the best parameters itself.
float DampingSearch(float smallest, float largest, const DampingTrial& trial,
                    const InterruptCheck& interrupted);

// Solves the damped normal equations of the step for one damping, applies the new
// parameters, runs the forward calculation and makes the trial the step's best when its
// RMS fit error is strictly below E*; the model goes back to the starting parameters.
// Returns the trial's RMS fit error, 1e20 when its matrix cannot be had, 0 after an
// interrupt (the model is then left at the trial).
float ERMS(LayeredModel& model, Spread& survey, float& damping, InversionWork& work, GraphFrame& modelFrame,
           const InversionDisplay& display, const InterruptCheck& interrupted);
