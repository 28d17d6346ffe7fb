// PlotModelAndTimes: travel times and model section on one page.
#include "views/model_and_times.h"

#include "support/plot_frame_copies.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/boreholes.h"
#include "views/model_section.h"
#include "views/travel_time_plot.h"

namespace {

// Palette index used for ray paths.
constexpr int kRayColour = 13;

} // namespace

void DrawRayPaths(LayeredModel& model, GraphFrame& frame, const std::function<void(GraphFrame&)>& traceRays)
{
    // The switch is on only while traceRays runs, so later drawings of the model do not trace
    // rays.
    model.drawRays = true;
    SetColour(kRayColour);
    traceRays(frame);
    model.drawRays = false;
}

void PlotModelAndTimes(const Spread& survey, LayeredModel& model, GraphFrame& travelTimeFrame,
                       GraphFrame& modelFrame, const GrmSectionGrid& grid, LabelTable& labels,
                       const VelColorRange& range, const GraphSettings& settings,
                       const std::function<void(GraphFrame&)>& traceRays)
{
    // The model frame takes the travel-time frame's x axis, so both panels line up on distance.
    CopyXAxis(modelFrame, travelTimeFrame);
    PlotPen(1.0f, 0, 1);
    int status = 0;
    // The status set by PlotTravelTimes is not checked here.
    PlotTravelTimes(travelTimeFrame, survey, status, settings);
    PlotModelSection(modelFrame, model, grid, labels, range, settings);
    if (settings.BOREH)
        DrawBoreholes(modelFrame, survey, model, false, settings);
    // Without a tracer no rays are drawn, even with LRAYS set.
    if (settings.LRAYS && traceRays)
        DrawRayPaths(model, modelFrame, traceRays);
}
