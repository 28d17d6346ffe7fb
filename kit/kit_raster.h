// Presentation graphics: colour rasters of palette indices, as the velocity sections and
// their colour bars are filled. A raster goes to the current target like any drawing.
#pragma once
#include <span>

// Starts a plot: type 8 is a cell raster of nx x ny cells (sets and style are accepted
// for the callers' sake). Other types draw nothing.
void IPgPlotStart(int type, int sets, int nx, int ny, int style);

// The presentation-graphics area as fractions of the drawing area: left, lower, right,
// upper.
void IPgArea(float x1, float y1, float x2, float y2);

// The raster's rectangle as fractions of the presentation-graphics area. Column 1 lies
// at the x1 edge, row 1 at the y1 edge and row ny at the y2 edge, whichever is higher.
void IPgAreaFraction(float x1, float y1, float x2, float y2);

// Paints the grid, nx cells per row and row after row, each cell in the palette colour
// of its index (0-255); cells of -1 (or any index outside the palette) stay unpainted.
void IPgPlotValues(std::span<const int> grid, int nx, int ny);
