// Dashed lines: dash and gap lengths in plot units, the pattern running on across
// vertices; parts outside the limits (clip window, else the frame's limits) are skipped.
#pragma once
#include "support/graph_frame.h"

// Points x(1..n), y(1..n) in plot units.
void DashedPolyline(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame);
// World points of the frame.
void DashedWorldPolyline(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame);
// World points, broken into runs where x changes direction.
void DashedCurve(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame);
