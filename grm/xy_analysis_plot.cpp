// PlotXYAnalysis.
#include "grm/xy_analysis_plot.h"

#include <algorithm>
#include <string>

#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "views/curve_plot_frame.h"
#include "views/faults.h"

namespace {

// The pieces are drawn in this colour.
constexpr int kPieceColour = 11;

// Curves the set holds: its count cut to its shot array.
int HeldCurves(const Spread& set)
{
    // Clamping to the shot array keeps a stored count from indexing past it; a negative count
    // gives 0.
    return std::clamp(set.shotCount, 0, set.shots.Extent());
}

int HeldPoints(const SpreadShot& curve)
{
    // The points are limited to the shorter of the offset and time arrays.
    return std::clamp(curve.pickCount, 0, std::min(curve.OFFSETS.Extent(), curve.TRTIMES.Extent()));
}

void DrawCurves(const Spread& set, GraphFrame& frame, const GraphSettings& settings)
{
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    for (int s = 1; s <= HeldCurves(set); ++s) {
        const SpreadShot& curve = set.shots(s);
        const int n = HeldPoints(curve);
        if (n < 1)
            continue;
        SetColour(CurveColour(settings, s));
        DrawCurve(curve.OFFSETS.data(), curve.TRTIMES.data(), n, true, frame);
        // Each curve is drawn twice over the same points, first with the flag true and then false.
        DrawCurve(curve.OFFSETS.data(), curve.TRTIMES.data(), n, false, frame);
    }
}

void DrawFittedPieces(const SpreadShot& middle, GraphFrame& frame)
{
    SetColour(kPieceColour);
    const int held = std::min({middle.GEOLOCE.Extent(), middle.GEOLOCN.Extent(), middle.OFFLINES.Extent(),
                               middle.SYNTIMES.Extent()});
    // The piece count is kept within the shortest of the four end-point arrays.
    const int m = std::clamp(middle.importFormat, 0, held);
    for (int j = 1; j <= m; ++j) {
        MoveToWorld(middle.GEOLOCE(j), middle.OFFLINES(j), frame);
        DrawToWorld(middle.GEOLOCN(j), middle.SYNTIMES(j), frame);
    }
}

} // namespace

void PlotXYAnalysis(XYAnalysisFrames& frames, const VelAnalCurves& velocity, const TimeDepthCurves& timeDepth,
                    const LayeredModel& model, const GraphSettings& settings)
{
    const int n = HeldCurves(velocity);
    if (n < 1 || HeldCurves(timeDepth) < 1)
        return;
    // The captions are indexed by panel: the time caption for the upper panel, the time-depth
    // caption for the lower.
    const std::string* captions[2] = {&settings.CLTIME, &settings.CLTDEPTH};
    for (std::size_t p = 0; p < frames.size(); ++p) {
        GraphFrame& frame = frames[p];
        BeginCurvePlot(frame);
        FillPlotArea(frame);
        SetColour(settings.KGRID);
        DrawCurvePanel(frame, velocity.projectName, *captions[p], settings);
        DrawFaults(model, frame, settings);
    }
    DrawCurves(velocity, frames[0], settings);
    // The middle entry of n curves is n/2 + 1. For example, 7 curves give entry 4, the M of
    // XYAnalysis.
    DrawFittedPieces(velocity.shots(n / 2 + 1), frames[0]);
    DrawCurves(timeDepth, frames[1], settings);
}
