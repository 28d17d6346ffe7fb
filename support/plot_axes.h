// The frame of a graph panel: box, ticks and the tick labels of the sides whose switches
// are on, drawn at the plotting origin (the caller has moved it to the frame's origin).
#pragma once
#include "support/graph_frame.h"

// A negative x or y count asks once for a reduced frame (no inner ticks; with y, labels
// on both sides); the counts are stored back positive. Frames above 12 x 7 page units get
// doubled lines unless LSINGLE. Leaves the label extents (XLABMIN, XLABMAX, YLABMIN)
// widened in the frame for the caller's axis titles.
void DrawFrameAxes(GraphFrame& frame);
