// Point in polygon by the winding number.
#pragma once

// How often the closed polygon x(1..n), y(1..n) winds around (px, py): 1 inside a
// simple polygon, 0 outside, -1 when the point lies on a vertex or an edge.
int WindingNumber(float px, float py, const float* x, const float* y, int n);
// The same answer counted from the edges that cross the point's level, in double
// precision from the single-precision corners: no angle sums, so no rounding decides
// inside against on-the-edge, and no trigonometric call per edge. For the model's
// geometry tests, which ask it for every vertex of a body against every other body.
int WindingNumberExact(float px, float py, const float* x, const float* y, int n);
