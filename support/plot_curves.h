// Curves of world points in a frame: polylines clipped to the frame's limits, or
// symbols at the points. A point with x or y above 1e10 is a gap. Unless the frame's
// LNOBREAK is on, a line breaks after a point where x turns back against the curve's
// overall direction or repeats. The clip window set to the frame stays on afterwards.
#pragma once
#include "support/graph_frame.h"

// x(1..n), y(1..n); symbols true draws the frame's symbol at each point inside.
void DrawCurve(const float* x, const float* y, int n, bool symbols, GraphFrame& frame);
// Never breaks where x turns back (outlines); the current colour is restored after.
void DrawPolylineWorld(const float* x, const float* y, int n, bool symbols, GraphFrame& frame);
// In exclusive-or, each break switches to the partner colour and back, shifting the
// following points one pixel up or down, so overlapping branches stay apart.
void DrawCurveAlternating(const float* x, const float* y, int n, bool symbols, GraphFrame& frame);
// Negative y in the partner colour, positive in the current one; symbols drawn flagged in
// the partner colour.
void DrawCurveSignColours(const float* x, const float* y, int n, bool symbols, GraphFrame& frame);
// Unclipped pen: points outside the frame lift the pen.
void DrawCurveDirect(const float* x, const float* y, int n, bool symbols, GraphFrame& frame);
void DrawSymbols(const float* x, const float* y, int n, GraphFrame& frame);
void DrawPointSymbol(float x, float y, GraphFrame& frame);
// Through the points inside the limits only (outside points are passed over without a
// pen lift), each point first in colours(index(i) mod 5 + 1) when index(i) >= 0.
void DrawColourCurve(const float* x, const float* y, int n, const int* index, const int* colours,
                     bool symbols, GraphFrame& frame);
