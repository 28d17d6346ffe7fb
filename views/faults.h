// The model's faults as vertical lines over a frame's full height.
#pragma once
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "views/graph_settings.h"

// Faults within the frame's distance range (ends included) in the fault colour, at the
// caller's plotting origin.
void DrawFaults(const LayeredModel& model, GraphFrame& frame, const GraphSettings& settings);
