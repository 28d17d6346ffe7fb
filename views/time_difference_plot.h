// The time-difference view: half the difference between the selected shot's times and
// every other shot's times interpolated at the same receivers, in TimeDiffFrame.
#pragma once
#include "support/graph_frame.h"
#include "survey/spread.h"
#include "views/graph_settings.h"

// The empty view: background, frame, axes and captions.
void PlotTimeDifferences(GraphFrame& frame, const GraphSettings& settings);

// XOR overlay of shot `selected`: the middle line, a vertical line at world x = cursorX
// and one difference curve for each other visible shot that overlaps it, as the
// difference mode IDiffDisplay allows. Nothing for a selection outside the survey.
// Drawing it again with the same arguments removes it.
void PlotShotTimeDiff(const Spread& spread, GraphFrame& frame, int selected, float cursorX,
                      const GraphSettings& settings);
