// Copies of a frame's axes between frames, and the one-level save of a frame's scales.
#pragma once
#include "support/graph_frame.h"

// Log switch, page origin, length, step, count, minor, start, offset and factor.
void CopyXAxis(GraphFrame& dst, const GraphFrame& src);
// The same for y, with the two spare y words.
void CopyYAxis(GraphFrame& dst, const GraphFrame& src);
// src's y axis into dst's x axis, and the other way round.
void CopyYToX(GraphFrame& dst, const GraphFrame& src);
void CopyXToY(GraphFrame& dst, const GraphFrame& src);
// One slot: a second save overwrites the first.
void SaveFrameScales(const GraphFrame& frame);
void RestoreFrameScales(GraphFrame& frame);
