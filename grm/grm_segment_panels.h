// The panels of the GRM section view before a composite section exists: the GRM
// segments and the flat-layer results of TimeInterceptResults against distance. Each
// panel sets up its frame (white plotting area, axes, titles), draws its data and leaves
// the pen up at the frame's origin. A segment is drawn in the colour of its
// reciprocal-time status, a masked one in grey; the flat-layer columns in 12, 11, 10, 7,
// 6, ... . The caller lays out the frame and scales its axes.
#pragma once
#include "support/graph_frame.h"
#include "survey/grm_section_grid.h"
#include "survey/layered_model.h"
#include "survey/time_intercept_results.h"
#include "views/graph_settings.h"

// Upper panel: each segment's velocity pieces and each flat-layer velocity as a
// horizontal bar over the stations it covers.
void PlotGRMVelocityPanel(GraphFrame& frame, const TimeInterceptResults& results,
                          const GraphSettings& settings);
// The segments' time-depth curves, each flat-layer time-depth as a bar one station
// spacing either side of its centre, and the faults.
void PlotGRMTimeDepthPanel(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                           const GraphSettings& settings);
// The segments' depth curves and the faults.
void PlotGRMDepthPanel(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                       const GraphSettings& settings);
// The topography, the segments' elevations (topography minus depth; the surface is 0
// without topography), the boundaries of the gridded section in KGRID + 1, + 2, ... and
// the faults. status receives 0, or -1 when the elevation work array could not be had
// (the segments are then left out).
void PlotGRMElevationPanel(GraphFrame& frame, const TimeInterceptResults& results, int& status,
                           const LayeredModel& model, const GrmSectionGrid& grid,
                           const GraphSettings& settings);
