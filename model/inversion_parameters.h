// The inversion's parameters: which values of the LayeredModel the inversion may change,
// packed into one vector with a finite-difference step and a move limit each, and the
// way a parameter vector is written back into the model.
#pragma once
#include "support/farray.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// The packed parameters of one inversion step, owned by the step.
struct InversionParameters {
    int C = 0;         // capacity: the free flags counted when the step began
    int M = 0;         // parameters packed, never above C
    float spacing = 0; // s, the trace spacing the vertex steps and limits scale with
    FArray<float> P;   // values (1..C); what ApplyParameters writes into the model
    FArray<float> D;   // finite-difference perturbations
    FArray<float> L;   // move limits
};

// The free flags of the model: LXFIX, LZFIX and LVVFIX (where the vertex has an entry)
// of every vertex, and LVFIX(0..NBOD).
int CountFreeParameters(const LayeredModel& model);

// Makes P, D and L hold `capacity` elements; false when the memory cannot be had.
bool AllocateParameters(InversionParameters& parameters, int capacity);

// The trace spacing: the smallest |last - first pick position| / (picks - 1) over the
// shots with at least two picks whose spacing is positive; 1e20 when none has.
float TraceSpacing(const Spread& survey);

// Computes s, repairs vertices that are locked yet free (and locks to no vertex), and
// packs P, D and L: per vertex its x, z and column velocity, then the velocities of
// bodies 0 (VBKG) .. NBOD, each only where its flag is set. Sets M.
void PARHND(LayeredModel& model, const Spread& survey, InversionParameters& parameters);

// Maps parameter number j to its vertex: j becomes the vertex number, x and z its
// position and body the body holding it. j 0 (body 0) for a body velocity, for a vertex
// another vertex is locked to, and past the capacity.
void ParameterVertex(LayeredModel& model, float& x, float& z, int& j, int& body,
                     const InversionParameters& parameters);

// Writes P(1..M) into the model: vertex values through MoveVertexParameter (limited,
// carried to the locked vertices, cut back while they cross), body velocities moved by
// at most 1500; then renews the nesting levels.
void ApplyParameters(LayeredModel& model, const InversionParameters& parameters);

// Moves a value of vertex v towards target by at most limit: kind 0 x, 1 z (with the
// vertices locked to v, halving the move up to eight times while it crosses, dropping it
// after that), 2 the column velocity.
void MoveVertexParameter(LayeredModel& model, float target, float limit, int v, int kind);
