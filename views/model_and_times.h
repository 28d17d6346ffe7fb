// PlotModelAndTimes: the inversion's picture, the travel times above and the model
// section below on a shared distance axis, with boreholes and ray paths.
#pragma once
#include <functional>

#include "support/graph_frame.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

// Ray paths drawn by traceRays into the frame, with the model's drawRays switch set and
// the ray colour (13) current; the switch is cleared afterwards.
void DrawRayPaths(LayeredModel& model, GraphFrame& frame, const std::function<void(GraphFrame&)>& traceRays);

// traceRays draws the ray paths into the model frame: the ray tracer lives above the
// views, so the caller hands it in. With LRAYS it runs with the model's drawRays switch
// set and colour 13 current; the switch is cleared afterwards.
void PlotModelAndTimes(const Spread& survey, LayeredModel& model, GraphFrame& travelTimeFrame,
                       GraphFrame& modelFrame, const GrmSectionGrid& grid, LabelTable& labels,
                       const VelColorRange& range, const GraphSettings& settings,
                       const std::function<void(GraphFrame&)>& traceRays);
