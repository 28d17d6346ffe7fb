// Point in polygon by the winding number.
#pragma once

// How often the closed polygon x(1..n), y(1..n) winds around (px, py): 1 inside a
// simple polygon, 0 outside, -1 when the point lies on a vertex or an edge.
int WindingNumber(float px, float py, const float* x, const float* y, int n);
