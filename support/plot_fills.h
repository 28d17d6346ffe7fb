// Filled rectangles, triangles and polygons in plot units. Each selects its colour index
// in the kit directly; the current colour of the pen stays as it was.
#pragma once
#include "support/graph_frame.h"

// The rectangle between two corners, in either order.
void FillRect(float x1, float y1, float x2, float y2, float width, int colour);
// White rectangle; the corners are moved by the origin only (no scale).
void EraseRect(float x1, float y1, float x2, float y2, float width);
void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int colour);
// Converts x(1..n), y(1..n) to page units in place, then fills the polygon: the caller's
// arrays hold page units afterwards.
void FillPolygon(float* x, float* y, int n, int colour);
// A rectangle between two pixel positions of the current window, exclusive-or when xorFill.
void PixelRectFill(int px1, int py1, int px2, int py2, int colour, bool xorFill);
// The 10 x 8 page from the current origin in white.
void ClearPage();
// The rectangle clamped to the frame's clip limits (the corners change in place); nothing
// when it has no width or height left. width returns x2 - x1.
void FillBarClipped(float& x1, float& y1, float& x2, float& y2, float& width, int colour,
                    const GraphFrame& frame);
// World polygon pulled inside the frame's limits and filled in normal mode; the caller's
// arrays are not changed.
void FillWorldPolygon(const float* x, const float* y, int n, int colour, const GraphFrame& frame);
