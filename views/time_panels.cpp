/*
 * Sets up and closes the plot shared by the travel-time views. BeginTimePanels starts the plot on
 * the first panel, draws every panel's frame and captions, then obtains the curve work arrays.
 * EndTimePanels lifts the pen and releases them. Callers call EndTimePanels only after
 * BeginTimePanels returned true, with the same work.
 */
#include "views/time_panels.h"

#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/curve_plot_frame.h"

bool BeginTimePanels(std::span<GraphFrame> panels, const Spread& spread, const std::string& timeCaption,
                     ShotCurveWork& work, int& status, const GraphSettings& settings)
{
    GraphFrame& first = panels.front();
    // Every panel after the first gets 0.12 ticks. front() needs a non-empty span.
    for (GraphFrame& panel : panels.subspan(1)) {
        panel.LTICK = FrameLogical(true);
        panel.TICKLEN = 0.12f;
    }
    BeginCurvePlot(first);
    FillPlotArea(first);
    SetColour(settings.KGRID);
    for (GraphFrame& panel : panels)
        DrawCurvePanel(panel, spread.projectName, timeCaption, settings);
    if (settings.LSTATS)
        DrawFitStatistics(spread.rmsError, spread.averageError, first);

    // 0 on success; -1 when the arrays cannot be had, and then the pen is lifted here.
    status = ObtainShotCurveWork(work, spread);
    if (status != 0) {
        PlotPen(0, 0, 3, first);
        return false;
    }
    return true;
}

void EndTimePanels(GraphFrame& first, ShotCurveWork& work, int& status)
{
    PlotPen(0, 0, 3, first);
    ReleaseShotCurveWork(work);
    status = 0;
}
