// Coordinate systems of a GraphFrame: world units of its axes, frame units (page units
// from the frame's origin) and window units of mouse positions (0..10000, y down), and
// the scale coefficients and clip limits that the axis fields imply.
#pragma once
#include "support/graph_frame.h"

#include <cstdint>

// A stored logical: only bit 0 counts.
inline bool FrameFlag(std::int32_t word)
{
    return (word & 1) != 0;
}
inline std::int32_t FrameLogical(bool value)
{
    return value ? -1 : 0;
}

// Window units to page units of the 10 x 8 page.
float WindowToPageX(int ix);
float WindowToPageY(int iy);
// Absolute page units (the frame's origin added) back to window units, rounded.
int PageToWindowX(float pageX);
int PageToWindowY(float pageY);

// World value to frame units; NaN gives 0.
float WorldToPageX(float x, const GraphFrame& frame);
float WorldToPageY(float y, const GraphFrame& frame);
void WorldToPage(float x, float y, float& px, float& py, const GraphFrame& frame);
// Absolute page units (the frame's origin included) to world values.
float PageToWorldX(float p, const GraphFrame& frame);
float PageToWorldY(float p, const GraphFrame& frame);
// Two mouse positions to world points of the frame.
void WindowToWorld(int ix1, int iy1, int ix2, int iy2, float& x1, float& y1, float& x2, float& y2,
                   const GraphFrame& frame);
// World units per page unit along each axis; 1 on a log axis.
void WorldPerPage(float& wx, float& wy, const GraphFrame& frame);
// On both axes' ranges, bounds included.
bool InsideFrame(float x, float y, const GraphFrame& frame);

// Offset, factor and clip limits of one axis (or both) from its length, start, step,
// count, first decade and log switch.
void XAxisCoefficients(GraphFrame& frame);
void YAxisCoefficients(GraphFrame& frame);
void FrameCoefficients(GraphFrame& frame);
