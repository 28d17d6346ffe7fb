// Grid geometry and painting shared by the section and model colour fills: a grid of
// columns x rows over the frame's plotting area, column 1 at XSTART, row 1 on the top
// edge and the last row on the bottom edge (also on reversed axes).
#pragma once
#include "support/farray.h"
#include "support/graph_frame.h"

struct FillGeometry {
    float x0 = 0;    // XSTART
    float y0 = 0;    // YSTART
    float dx = 0;    // world x between columns
    float dy = 0;    // world y between rows, negative on a reversed axis
    float thick = 0; // band under each top, world units
    int rows = 0;

    float ColumnX(int ix) const { return x0 + static_cast<float>(ix - 1) * dx; }
    float RowY(int iy) const { return y0 + static_cast<float>(rows - iy) * dy; }
};

// fillThick is the band as per cent of the vertical span.
FillGeometry MakeFillGeometry(const GraphFrame& frame, int columns, int rows, float fillThick);

// Paints the grid of palette entries over the frame's plotting area.
void PaintFillRaster(const FArray<int, 2>& colors, const GraphFrame& frame);
