// The colour bar of a velocity fill: a strip 0.1 page units wide at the lower right
// corner of the section's plotting area, as tall as the section, with a velocity scale
// and the velocity caption on its right.
#pragma once
#include "support/graph_frame.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

// rows colour steps from range.low at the bottom to range.high at the top. Leaves the
// plotting origin at the bar and black current.
void DrawVelocityColorBar(const VelColorRange& range, int rows, const GraphFrame& frame,
                          const GraphSettings& settings);
