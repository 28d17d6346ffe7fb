// The velocity-analysis plot of a reversed shot pair: the two shots' travel-time
// curves in two overlaid panels sharing the distance axis, the second panel's time axis
// running down from the top, with the model's faults.
#pragma once
#include <array>

#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "views/graph_settings.h"

// panels as laid out by LayoutFramePanels; pair holds exactly the two shots. status 0,
// or -1 when the work arrays could not be had (frames drawn, no curves).
void PlotVelAnal(std::array<GraphFrame, 2>& panels, const Spread& pair, const LayeredModel& model,
                 int& status, const GraphSettings& settings);
