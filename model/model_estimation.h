// Model estimation: a starting model of flat-lying layers from the picks, the line's
// extent and station spacing from the picks, and the layout of the layers' outlines.
#pragma once
#include <functional>
#include <vector>

#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/survey_plan.h"

// The questions model estimation asks, handed in by the main program (the dialogs lie
// above the model); tests hand in fakes.
struct ModelEstimationServices {
    // The surface velocity, and the velocity and depth of each of `bodies` layers (both
    // tables hold `bodies` entries); status 0 after OK, -1 after Cancel.
    std::function<void(float& surfaceVelocity, std::vector<float>& velocities, std::vector<float>& depths,
                       int bodies, int& status)>
        EditRefractionLayers;
};

// What model estimation remembers from one call to the next, all in one record (assign
// {} to start afresh) rather than in statics. The tables grow with the layer count.
struct ModelEstimationState {
    std::vector<float> depths;     // depth below the reference surface of boundary k at k - 1
    std::vector<float> velocities; // velocity of body k at k - 1
    float zmin = 0;                // surface extremes
    float zmax = 0;
    float zref = 0;           // reference level
    int nodes = 0;            // boundary points per body of the last estimate
    bool singleDepth = false; // each boundary moves with one depth parameter
    float thicknessUnit = 0;  // c of the last depth estimate
};

// The choices of one estimate.
struct ModelEstimationRequest {
    int layers = 2; // layers including the surface layer; 0 or less remakes the model
    int geophonesPerNode = 1;
    float topographyFactor = 0; // clamped into 0..1 in place
    bool useBoreholes = false;
    bool forceFit = false;   // pin the deepest boundary at the boreholes
    bool reestimate = false; // estimate depths afresh rather than offer the remembered ones
    int spacingChoice = 0;   // station spacing: -1 smallest, 0 most common, 1 largest step
};

// Sets the Spread's line start, line end and station spacing from the picks of the shots
// shown. The smallest mean pick interval of a shot is left in the plan's geophone spacing.
void SetLineGeometry(Spread& spread, SurveyPlan& plan, int spacingChoice);

// Estimates the surface velocity (into the model), the depth and velocity of each of the
// model's NBOD bodies (into the state's tables) from the picks, for `layers` layers;
// may lower the reference level. Without bodies only the surface velocity is set.
void EstimateLayerDepths(const Spread& spread, LayeredModel& model, ModelEstimationState& state, int layers);

// Lays out every body's N boundary points at depths[k - 1] below the reference surface
// zref + f (surface - zref) (one station's elevation everywhere when there is one), their
// closing vertices, IV1/IV2, the locks and the fix flags. XVRT of the boundary points and
// NBOD are set before.
void BuildLayerGeometry(LayeredModel& model, const std::vector<float>& depths, int nodes, float factor,
                        float zref, bool singleDepth);

// Builds a starting model of flat-lying layers (or, with request.layers <= 0, lays the
// present model's layers out again on a regular grid at their mean depths), asking for
// the velocities and depths. status: 0 after OK, -1 after Cancel (the model then has no
// bodies). The nesting levels are left for the caller to compute.
void MakeLayers(Spread& spread, LayeredModel& model, ModelEstimationRequest& request, int& status,
                ModelEstimationState& state, SurveyPlan& plan, const ModelEstimationServices& services);

// Room for the model's NBOD bodies with outlines of `outline` vertices: the body, vertex
// and column arrays; false when an allocation fails.
bool AllocateBodyArrays(LayeredModel& m, int outline);

// Every body a layer with its outline at IV1/IV2, no vertex locked, the vertices and
// column velocities held, the layer velocities free: where a new model's flags start.
void ResetLayerFlags(LayeredModel& m, int outline);

// Entries 1..nodes + 1 of each layer's row of column velocities (outline nodes + 4) take
// the layer's velocity, VBKG for the surface layer.
void FillColumnVelocities(LayeredModel& m, int nodes);

// Releases the body and vertex arrays of the model (the station table and faults stay);
// NBOD is the caller's to set.
void FreeBodyArrays(LayeredModel& m);
