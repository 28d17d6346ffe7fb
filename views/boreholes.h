// DrawBoreholes: the survey's boreholes over a section or model frame.
#pragma once
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "views/graph_settings.h"

// Each hole as a line from its top down by its depth with a short foot, its number
// written upward just above the top, in the borehole colour. depthView: the frame's
// y axis is depth (holes start at 0), else elevation (holes start on the topography,
// or at 0 without one).
void DrawBoreholes(GraphFrame& frame, const Spread& spread, const LayeredModel& model, bool depthView,
                   const GraphSettings& settings);
