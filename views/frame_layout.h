// Page layout of graph panels: the main window's two panels and the GRM window's
// overlaid panels. Both set the axis lengths from the interval counts that the scaling
// routines left in the frames.
#pragma once
#include <span>

#include "support/graph_frame.h"

// Upper panel (travel times) and lower panel (model or section) of the main window,
// 8 x 3 page units each, sharing the upper frame's distance axis.
void ResetMainFrames(GraphFrame& travelTimeFrame, GraphFrame& lowerFrame);

// Overlaid panels of height x width at one origin, each with its own y axis. With two
// or more, panel 2's y axis runs downwards from the top and its labels go to the left.
void LayoutFramePanels(std::span<GraphFrame> frames, float height, float width);

// A panel's page height spread over its y intervals (kept while it has none).
void SetPanelHeight(GraphFrame& frame, float height);
// The same with the panel's page origin y and whether distance labels go under it.
void SetPanel(GraphFrame& frame, float originY, float height, bool bottomLabels);
