// The parts every curve plot draws around its data: the start of drawing in a frame,
// the title, the axis captions beside the tick labels and the fit statistics line.
// Positions are plot units from the frame's origin; captions are H = 0.15 high.
#pragma once
#include <string>

#include "support/graph_frame.h"
#include "views/graph_settings.h"

constexpr float kCaptionHeight = 0.15f;

// Ticks capped at 0.12, plotting origin moved to the frame's origin, graphics font 1 in
// character mode "F", colour 0.
void BeginCurvePlot(GraphFrame& frame);
// White background over the frame's axis box.
void FillPlotArea(GraphFrame& frame);
// Centred above the axis box, 1.5 H high.
void DrawPlotTitle(const std::string& title, const GraphFrame& frame);
// Vertical caption left of the left labels and right of the right labels, on the sides
// whose labels are switched on.
void DrawYCaption(const std::string& caption, const GraphFrame& frame);
// Centred below the bottom labels when they are on.
void DrawXCaption(const std::string& caption, const GraphFrame& frame);
// DrawXCaption with every "(m)" of the caption replaced by the unit.
void DrawDistanceCaption(const std::string& caption, const std::string& unitLabel, const GraphFrame& frame);
// Frame and axes of a travel-time panel with its coefficients, then the title, the
// time caption and the distance caption.
void DrawCurvePanel(GraphFrame& frame, const std::string& title, const std::string& timeCaption,
                    const GraphSettings& settings);
// "RMS Fitting error: ... msec, Average: ... msec" in the upper left corner, only for a
// positive RMS error.
void DrawFitStatistics(float rmsError, float averageError, const GraphFrame& frame);
