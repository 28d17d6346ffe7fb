// Grid geometry and the raster of the colour fills.
#include "views/fill_raster.h"

#include <cmath>

#include "support/plot_frames.h"
#include "views/velocity_color_ramp.h"

FillGeometry MakeFillGeometry(const GraphFrame& frame, int columns, int rows, float fillThick)
{
    FillGeometry g;
    const float width = static_cast<float>(frame.NXINT) * frame.XSTEP;
    const float height = static_cast<float>(frame.NYINT) * frame.YSTEP;
    g.x0 = frame.XSTART;
    g.y0 = frame.YSTART;
    // Columns - 1 gaps span the width, e.g. 101 columns over 500 give 5. A single column or row
    // gets spacing 0.
    g.dx = columns > 1 ? width / static_cast<float>(columns - 1) : 0;
    g.dy = rows > 1 ? height / static_cast<float>(rows - 1) : 0;
    // Divided last, so that 100 per cent is the whole span exactly.
    g.thick = fillThick * std::fabs(height) / 100;
    g.rows = rows;
    return g;
}

void PaintFillRaster(const FArray<int, 2>& colors, const GraphFrame& frame)
{
    const float xEnd = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
    const float yEnd = frame.YSTART + static_cast<float>(frame.NYINT) * frame.YSTEP;
    // Page corners are the frame origin plus the page offsets of the range ends. The top comes
    // from the y end, so the raster's first row lands on the top edge, as RowY places row 1.
    const float x1 = frame.XORIG + WorldToPageX(frame.XSTART, frame);
    const float x2 = frame.XORIG + WorldToPageX(xEnd, frame);
    const float top = frame.YORIG + WorldToPageY(yEnd, frame);
    const float bottom = frame.YORIG + WorldToPageY(frame.YSTART, frame);
    PaintColorRaster(colors, x1, top, x2, bottom);
}
