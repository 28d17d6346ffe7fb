// PlotSectionColorFill: the layer velocities of a time-depth, depth or elevation section
// as a colour raster, each layer coloured in a band under its top boundary, with the
// colour bar at the frame's right edge.
#pragma once
#include "support/farray.h"
#include "support/graph_frame.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

constexpr int kSectionGridColumns = 500;
constexpr int kSectionGridRows = 250;

// Velocities of the grid points (columns x rows, row 1 on the frame's top edge, the last
// row on its bottom edge, column 1 at XSTART). x holds the n station positions;
// velocities holds m + 1 columns of n values, column k the layer under boundary k - 1
// (column 0 is above the surface); boundaries holds m columns, column 0 the surface.
// upward: boundary values grow upward (elevations), else downward (times, depths). A
// point takes the velocity of its layer when it lies no more than fillThick per cent of
// the vertical span below the layer's top; a point on a boundary belongs below it. Every
// other point, and every point outside x(1)..x(n), is blank (1e20).
void BuildSectionVelocityGrid(const GraphFrame& frame, const float* x, const float* velocities,
                              const float* boundaries, int n, int m, bool upward, float fillThick,
                              FArray<float, 2>& grid);

// Sets palette entries 16-255, paints the raster over the frame's plotting area and
// draws the colour bar; the plotting origin is the frame's again afterwards. status is 0,
// or -1 when the grids could not be had (nothing is painted then).
void PlotSectionColorFill(GraphFrame& frame, const float* x, const float* velocities, const float* boundaries,
                          int n, int m, bool upward, int& status, const VelColorRange& range,
                          const GraphSettings& settings);
