// PlotVelAnal: the GRM window's two-panel view of a shot pair.
#include "views/velocity_analysis_plot.h"

#include "support/message_boxes.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "views/faults.h"
#include "views/shot_curve.h"
#include "views/time_panels.h"

void PlotVelAnal(std::array<GraphFrame, 2>& panels, const Spread& pair, const LayeredModel& model,
                 int& status, const GraphSettings& settings)
{
    // Any other count shows the message and returns before drawing, leaving status untouched.
    if (pair.shotCount != 2) {
        ShowInfo("Looking for 2 curves in PlotVelAnal");
        return;
    }
    GraphFrame& first = panels[0];
    ShotCurveWork work;
    // CLTDEPTH is the caption beside the time axis of every panel.
    if (!BeginTimePanels(panels, pair, settings.CLTDEPTH, work, status, settings))
        return;
    for (int k = 1; k <= 2; ++k) {
        const SpreadShot& shot = pair.shots(k);
        // Shot k is drawn in panel k - 1.
        GraphFrame& panel = panels[static_cast<std::size_t>(k - 1)];
        const int p = shot.pickCount;
        if (p < 1)
            continue;
        SetColour(settings.KTVLT(k));
        // Unlike DrawPicks, the layers are passed to the colour curve without reducing them to the
        // ten colours.
        if (settings.LAYERS)
            DrawColourCurve(shot.OFFSETS.data(), shot.TRTIMES.data(), p, shot.ILAYER.data(),
                            settings.KTVLT.data(), true, panel);
        else
            DrawCurve(shot.OFFSETS.data(), shot.TRTIMES.data(), p, true, panel);

        DrawShotPoint(shot, panel);
        // Synthetic times that are not current fall back to the measured times, so a curve is
        // always drawn.
        DrawShotCurve(shot, SyntheticTimesCurrent(pair, k) ? shot.SYNTIMES : shot.TRTIMES, settings.LAYERS,
                      settings.KTVLT, work, panel);
    }
    // Drawn once, in the first panel, after both shots.
    DrawFaults(model, first, settings);
    EndTimePanels(first, work, status);
}
