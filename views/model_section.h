// The model section: the LayeredModel's bodies, topography and faults in the model frame
// (elevation upward, distance across), optionally over a colour fill of the body
// velocities, with the gridded GRM section drawn over it.
#pragma once
#include <string>

#include "support/farray.h"
#include "support/graph_frame.h"
#include "survey/body_at_point.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "survey/layered_model.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

constexpr int kModelGridColumns = 250;
constexpr int kModelGridRows = 125;

// Nothing for a model without bodies and topography. The frame's right labels are on
// exactly when there is no colour fill.
void PlotModelSection(GraphFrame& frame, const LayeredModel& model, const GrmSectionGrid& grid,
                      LabelTable& labels, const VelColorRange& range, const GraphSettings& settings);

// "Velocities: " with VBKG and the first nine body velocities, 7 characters each.
std::string ModelVelocityLine(const LayeredModel& model);

// Velocities of the model grid (columns x rows over the frame as the section fills lay
// theirs): a body's velocity, or VBKG in the ground under the topography, kept within
// the band of fillThick per cent of the vertical span under the body's top (the
// topography for the ground); blank (1e20) in the air and elsewhere.
void BuildModelVelocityGrid(const GraphFrame& frame, const LayeredModel& model, const BodyLookup& lookup,
                            bool upward, float fillThick, FArray<float, 2>& grid);

// Sets palette entries 16-255, paints the body velocities over the frame's plotting area
// and draws the colour bar; the plotting origin is the frame's again afterwards and black
// is current. status is 0, or -1 when the grids could not be had (nothing is painted).
void PlotVelocityColorFill(GraphFrame& frame, const LayeredModel& model, bool upward, int& status,
                           const VelColorRange& range, const GraphSettings& settings);
