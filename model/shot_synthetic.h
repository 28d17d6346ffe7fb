// The synthetic travel-time curve of one shot, through the shot point at time 0.
#pragma once
#include "support/graph_frame.h"
#include "survey/spread.h"

// Draws shot's synthetic times (SYNTIMES over OFFSETS) into a travel-time frame when its
// CALCFLAG is set: with line, a curve through the picks that also passes through (shot
// position, 0) where the shot lies before, between or beyond them (farther than a
// hundredth of the mean spacing divided by the pick count from any pick); with symbols,
// one symbol per pick. style 3 draws in exclusive-or, style 2 in colour 15, any other in
// colour 9. A shot without picks draws nothing.
void PlotShotSynthetic(int shot, int style, bool line, bool symbols, const Spread& survey, GraphFrame& frame);
