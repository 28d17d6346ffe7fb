// Status-bar read-outs: what lies under the pointer in a graph of the main window.
#pragma once
#include "support/graph_frame.h"
#include "survey/spread.h"

// The pick nearest to the pointer (window units ix, iy) within 0.075 page units in the
// travel-time plot: its shot, pick and position in the status bar, or, with none near,
// the survey's size and the pointer's world position. shot and pick are 0 when none is
// near; distance is the found pick's distance from the pointer in page units.
void ShowTravelTimeReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame,
                           int& shot, int& pick, bool viewMasked);

// The forward model's fit: "RMS: " and "AVG: " errors in status-bar parts 3 and 4.
void ShowFitErrors(const Spread& spread);
