// PlotWavelet: draws the selected wavelet in a frame scaled to it.
#pragma once
#include <span>
#include <string_view>

#include "support/graph_frame.h"
#include "views/plot_colors.h"

// On a white-filled frame area with its axes in KGRID (and, when the frame labels its
// bottom, timeCaption beneath), the wavelet w as a KTRAC polyline through (0, w(1)),
// (dt, w(2)), ... clipped to the frame.
void PlotWavelet(std::span<const float> w, float dt, GraphFrame& frame, const PlotColors& colors,
                 std::string_view timeCaption);
