// The travel-time plot: every shot's first breaks against receiver position with its
// shot point and a curve through the measured times, the forward model's synthetic
// times or the slope/intercept fits.
#pragma once
#include "support/graph_frame.h"
#include "survey/spread.h"
#include "views/graph_settings.h"

// Draws the whole plot in the frame (nothing at all for a survey without shots). status
// is 0, or -1 when the work arrays could not be had (the frame is drawn, no shots).
void PlotTravelTimes(GraphFrame& frame, const Spread& spread, int& status, const GraphSettings& settings);
