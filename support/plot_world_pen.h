// Single pen moves to world points of a frame.
#pragma once
#include "support/graph_frame.h"

void MoveToWorld(float x, float y, GraphFrame& frame);
void DrawToWorld(float x, float y, GraphFrame& frame);
// A line of slope s (world y per world x) through the world origin, across the frame.
void DrawSlopeLine(GraphFrame& frame, float s);
