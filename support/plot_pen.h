// The pen of the plotting layer: move, draw, new origin and initialisation of a page,
// plus the scale, text aspect and symbol size that later drawing uses. Plot point (x, y)
// lies at page ((x + x0) * sx, (y + y0) * sy) on the 10 x 8 page.
#pragma once
#include "support/graph_frame.h"

// pen 3 moves to plot point (x, y), pen 2 draws to it. A negative pen first makes (x, y)
// the origin (and writes it into the frame's XORIG, YORIG), then acts as |pen| at (0, 0).
// pen 1 or 16 initialises the layer: x > 0 for the screen (palette defined once per run,
// window cleared to white), y > 0 for a printed page. Other pens draw nothing.
void PlotPen(float x, float y, int pen, GraphFrame& frame);
// The same where no frame takes the origin.
void PlotPen(float x, float y, int pen);

void SetPlotScale(float sx, float sy);
// Both factors above 0 switch the text aspect on with them; otherwise it goes off.
void SetAspect(float ax, float ay);
void SetSymbolSize(float size);
float GetSymbolSize();
