// Zoom of a frame to a rubber-band box given in window units.
#pragma once
#include "support/graph_frame.h"

// Both axes: round ranges over the box, the axes keeping their page length; a reversed
// linear axis stays reversed.
void ZoomFrame(int ix1, int iy1, int ix2, int iy2, GraphFrame& frame);
// One axis only; the new range always runs upwards.
void ZoomFrameX(int ix1, int ix2, GraphFrame& frame);
void ZoomFrameY(int iy1, int iy2, GraphFrame& frame);
