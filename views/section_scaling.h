// Vertical axes of the section frames fitted to a CompositeSection, and of the model
// frame fitted to the LayeredModel. Each sets YSTART, YSTEP, NYINT, NYMINOR and a linear
// axis of at most 5 intervals; the caller recomputes the coefficients.
#pragma once
#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/grm_section_grid.h"
#include "survey/layered_model.h"

// A round linear y axis of at most 5 intervals over lower..upper, reversed when asked
// (the upper end at the origin, YSTEP negative).
void SetYAxis(GraphFrame& frame, float lower, float upper, bool reversed);

// 0 .. the largest time-depth, depth or velocity, reversed (the largest value at the
// origin, YSTEP negative). Nothing for a section that is not valid.
void ScaleTimeDepthAxis(GraphFrame& frame, const CompositeSection& section);
void ScaleDepthAxis(GraphFrame& frame, const CompositeSection& section);
void ScaleVelocityAxis(GraphFrame& frame, const CompositeSection& section);
// The topography and the refractor elevations (topography minus depth), upward. Scales
// any section that holds a depth table, valid or not; without topography 0 is in range.
void ScaleElevationAxis(GraphFrame& frame, const CompositeSection& section, const LayeredModel& model);
// Elevations of the bodies, the gridded GRM section and the topography with a margin.
void ScaleModelFrame(GraphFrame& frame, const LayeredModel& model, const GrmSectionGrid& grid);
