// Clipping of the plotting layer: a clip window in plot units and a pen that draws only
// the parts of lines inside it.
#pragma once
#include "support/graph_frame.h"

// Switches the clip window on (and clipping-off off).
void SetClipWindow(float xmin, float xmax, float ymin, float ymax);
// Clip window off; dashed lines then run unclipped.
void ClipOff();
// PlotPen through the clip window while it is on; pen 1 switches the window off.
void ClippedPen(float x, float y, int pen, GraphFrame& frame);
// Clips a segment in place against a rectangle; visible false (ends unchanged) when
// nothing of it lies inside.
void ClipSegment(float& x1, float& y1, float& x2, float& y2, float xmin, float xmax, float ymin, float ymax,
                 bool& visible);
// One edge: keeps a >= limit (lower) or a <= limit, b interpolated at a cut end.
void ClipAgainstEdge(float& a1, float& b1, float& a2, float& b2, float limit, bool lower, bool& visible);
