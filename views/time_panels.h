// The opening and the close that the travel-time views (PlotTravelTimes, PlotVelAnal)
// draw around their shots' curves.
#pragma once
#include <span>
#include <string>

#include "support/graph_frame.h"
#include "survey/spread.h"
#include "views/graph_settings.h"
#include "views/shot_curve.h"

// The first panel begins the plot and gets the white plotting area; every panel gets
// its frame, axes, the survey's name as title and the captions (timeCaption beside the
// times); the first panel the fit statistics. Then the work arrays for the curves: false,
// with status -1 and the pen lifted at the first panel's origin, when they cannot be had.
bool BeginTimePanels(std::span<GraphFrame> panels, const Spread& spread, const std::string& timeCaption,
                     ShotCurveWork& work, int& status, const GraphSettings& settings);
// The pen lifted at the first panel's origin, the work released, status 0.
void EndTimePanels(GraphFrame& first, ShotCurveWork& work, int& status);
