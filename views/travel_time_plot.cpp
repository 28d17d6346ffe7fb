// PlotTravelTimes: the central view of the picks and their travel-time curves.
#include "views/travel_time_plot.h"

#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_symbols.h"
#include "views/display_modes.h"
#include "views/shot_curve.h"
#include "views/time_panels.h"

#include <algorithm>

namespace {

// Symbol type for the picks of hidden shots.
constexpr int kSymbolCross = 4;
// Hidden shots always get plain crosses, whatever LAYERS says. Without LAYERS the picks are flag
// symbols by LMASK. With LAYERS each pick is coloured by its layer from KTVLT.
void DrawPicks(const SpreadShot& shot, const GraphSettings& settings, ShotCurveWork& work, GraphFrame& frame)
{
    const int p = shot.pickCount;
    if (shot.hidden) {
        SetSymbolType(kSymbolCross, frame);
        DrawCurve(shot.OFFSETS.data(), shot.TRTIMES.data(), p, true, frame);
        return;
    }
    if (!settings.LAYERS) {
        DrawFlagSymbols(shot.OFFSETS.data(), shot.TRTIMES.data(), p, shot.LMASK.data(), frame);
        return;
    }
    // Ten colours for the layers: higher layers take them in turn, as the shots do.
    int* layer = work.layers.data();
    for (int i = 1; i <= p; ++i) {
        const int l = shot.ILAYER(i);
        // work.layers holds at least p elements. A layer of 12 with 10 colours becomes 2, and
        // negative layers pass unchanged.
        layer[i - 1] = l >= 0 ? l % kCurveColours : l;
    }
    DrawColourSymbols(shot.OFFSETS.data(), shot.TRTIMES.data(), p, layer, settings.KTVLT.data(),
                      shot.LMASK.data(), frame);
}

// DrawCurve with false draws the line and with true the symbols, so the segment gets a marker at
// each end.
void DrawSegment(float x1, float t1, float x2, float t2, GraphFrame& frame)
{
    const float x[] = {x1, x2};
    const float t[] = {t1, t2};
    DrawCurve(x, t, 2, false, frame);
    DrawCurve(x, t, 2, true, frame);
}

// Mode 5: a shot whose simple interpretation holds fewer segments than the survey's
// layer count draws the segments it has.
void DrawFittedSegments(const SpreadShot& shot, int layerCount, const GraphSettings& settings,
                        GraphFrame& frame)
{
    // The layer count comes from the file: no segment lies beyond the arrays that hold them.
    const int held = std::max(shot.reverseStarts.Allocated() ? shot.reverseStarts.Extent() : 0,
                              shot.forwardStarts.Allocated() ? shot.forwardStarts.Extent() : 0);
    // Layers past the longer start array are not drawn. For example a layerCount of 3 with arrays
    // of 2 draws layers 1 and 2 only.
    const int last = std::min(layerCount, held);
    for (int l = 1; l <= last; ++l) {
        // Without LAYERS every segment keeps the shot's colour set by the caller.
        if (settings.LAYERS)
            SetColour(CurveColour(settings, l));
        // Each of the four arrays is checked separately, because a branch can lack any of them.
        if (shot.reverseStarts.Contains(l) && shot.reverseEnds.Contains(l) &&
            shot.reverseStartTimes.Contains(l) && shot.reverseEndTimes.Contains(l))
            DrawSegment(shot.reverseStarts(l), shot.reverseStartTimes(l), shot.reverseEnds(l),
                        shot.reverseEndTimes(l), frame);
        if (shot.forwardStarts.Contains(l) && shot.forwardEnds.Contains(l) &&
            shot.forwardStartTimes.Contains(l) && shot.forwardEndTimes.Contains(l))
            DrawSegment(shot.forwardStarts(l), shot.forwardStartTimes(l), shot.forwardEnds(l),
                        shot.forwardEndTimes(l), frame);
    }
}

} // namespace

void PlotTravelTimes(GraphFrame& frame, const Spread& spread, int& status, const GraphSettings& settings)
{
    // A survey without shots draws nothing and leaves status untouched.
    const int n = spread.shotCount;
    if (n < 1)
        return;
    ShotCurveWork work;
    // A one-panel span over the single frame.
    if (!BeginTimePanels({&frame, 1}, spread, settings.CLTIME, work, status, settings))
        return;

    for (int k = 1; k <= n; ++k) {
        const SpreadShot& shot = spread.shots(k);
        // Hidden shots are shown only with LViewMask, and then DrawPicks draws them as crosses.
        if ((shot.hidden && !settings.LViewMask) || shot.pickCount < 1)
            continue;
        SetColour(CurveColour(settings, k));
        DrawPicks(shot, settings, work, frame);
        DrawShotPoint(shot, frame);

        // In forward-fit mode synthetic times that are not current fall through to the measured
        // curve. The slope/intercept mode draws no curve, only the fitted segments.
        if (settings.IDataDisplay == kDataForwardFit && SyntheticTimesCurrent(spread, k))
            DrawShotCurve(shot, shot.SYNTIMES, settings.LAYERS, settings.KTVLT, work, frame);
        else if (settings.IDataDisplay == kDataSlopeInterceptFits)
            DrawFittedSegments(shot, spread.layerCount, settings, frame);
        else
            DrawShotCurve(shot, shot.TRTIMES, settings.LAYERS, settings.KTVLT, work, frame);
    }

    // Leaves the colour at the one after the last shot's before the pen is lifted.
    SetColour(CurveColour(settings, n + 1));
    EndTimePanels(frame, work, status);
}
