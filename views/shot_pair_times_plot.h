// The simple refraction window's graph of one branch of one shot: observed times as
// symbols, the fitted segments as a line, reduced times as diamonds, and a legend of
// layer velocities and interface depths.
#pragma once
#include "support/farray.h"
#include "support/graph_frame.h"
#include "views/graph_settings.h"

// n points of the branch in times, positions, fitted and reduced (1..n); s layers with
// velocities(1..s) and, for the interfaces, depths and intercepts(1..s-1). The frame
// is scaled by the caller (ScaleCurveDistance, ScaleCurveTimes).
void PlotShotPairTimes(GraphFrame& frame, const FArray<float>& times, const FArray<float>& positions,
                       const FArray<float>& fitted, const FArray<float>& reduced, int n,
                       const FArray<float>& velocities, const FArray<float>& depths,
                       const FArray<float>& intercepts, int s, const GraphSettings& settings);

// The vertical-profile counterpart: observed times as symbols and the fitted segments
// against distance below the source, with the legend of interval velocities and
// interface depths; no reduced times and no intercept line.
void PlotVSPTimes(GraphFrame& frame, const FArray<float>& times, const FArray<float>& distances,
                  const FArray<float>& fitted, int n, const FArray<float>& velocities,
                  const FArray<float>& depths, int s, const GraphSettings& settings);
