// The frame of a graph panel: box, ticks and the tick labels of the sides whose switches
// are on, drawn at the plotting origin (the caller has moved it to the frame's origin).
#pragma once
#include "support/graph_frame.h"

// What an axis can be drawn with: at most this many intervals (decades) and minor ticks
// per interval, and first decades within the range of a 32-bit real. Larger values, as a
// damaged file may bring, are drawn as these limits.
constexpr int kMaxAxisIntervals = 500;
constexpr int kMaxMinorTicks = 50;
constexpr int kMaxDecadeExponent = 38;

// A negative x or y count asks once for a reduced frame (no inner ticks; with y, labels
// on both sides); the counts are stored back positive. Frames above 12 x 7 page units get
// doubled lines unless LSINGLE. Leaves the label extents (XLABMIN, XLABMAX, YLABMIN)
// widened in the frame for the caller's axis titles.
void DrawFrameAxes(GraphFrame& frame);

// Replaces every stored word of a frame that no axis can be drawn with (a count or minor
// word beyond the limits above, a real that is not finite or beyond 1e20) by the value the
// automatic axis scaling starts from. Returns the number of words replaced.
int RepairFrameWords(GraphFrame& frame);
