// Vertical axes of the GRM section panels fitted to the GRM segments and flat-layer
// results, and the exclusive-or highlight of one segment in the time-depth panel.
#pragma once
#include "support/graph_frame.h"
#include "survey/grm_section_grid.h"
#include "survey/layered_model.h"
#include "survey/time_intercept_results.h"

// 0 .. the largest value, reversed (0 at the top of the panel); blanks take no part.
// Time-depths: the segments' and the flat-layer rows'; velocities: the flat-layer rows'
// and the segments' pieces; depths: the segments' only.
void ScaleGRMTimeDepthAxis(GraphFrame& frame, const TimeInterceptResults& results);
void ScaleGRMVelocityAxis(GraphFrame& frame, const TimeInterceptResults& results);
void ScaleGRMDepthAxis(GraphFrame& frame, const TimeInterceptResults& results);
// Upward: the topography, the segments' elevations (topography minus depth; 0 is the
// surface without topography) and the boundaries of the gridded section.
void ScaleGRMElevationAxis(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                           const GrmSectionGrid& grid);

// Draws segment `segment` (1-based) of the results as its time-depth curve in
// exclusive-or mode, so that a second call with the same segment erases it; the drawing
// mode in force before the call comes back. A segment not held draws nothing.
void ToggleSegmentHighlight(const TimeInterceptResults& results, int segment, GraphFrame& frame);
