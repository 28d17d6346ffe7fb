// The X-Y Analysis window's picture: in the upper panel the velocity-analysis functions of
// one shot pair for a fan of X-Y values, with the pieces fitted to the middle one, and in
// the lower panel their time-depth functions, both with the model's faults.
#pragma once
#include <array>

#include "grm/pair_functions.h"
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "views/graph_settings.h"

// The upper (velocity-analysis) panel's frame, then the lower (time-depth) one's.
using XYAnalysisFrames = std::array<GraphFrame, 2>;

// Draws both panels in page units on the current output: frames, the first set's name as
// title, captions, faults, then every curve with points in the colour of its number (a
// symbol at each point, then the line) and, in green, the fitted pieces of the middle
// curve of the first set (its importFormat counts them; GEOLOCE/OFFLINES start them,
// GEOLOCN/SYNTIMES end them; not clipped). Nothing at all when either set has no curve.
// The caller makes the window current and initialises the plotting layer.
void PlotXYAnalysis(XYAnalysisFrames& frames, const VelAnalCurves& velocity, const TimeDepthCurves& timeDepth,
                    const LayeredModel& model, const GraphSettings& settings);
