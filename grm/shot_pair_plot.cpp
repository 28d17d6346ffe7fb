// PlotShotPair and its text lines.
#include "grm/shot_pair_plot.h"

#include <algorithm>

#include "grm/grm_segment_access.h"
#include "kit/kit_windows.h"
#include "support/fortran_edit.h"
#include "support/line_fit.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "survey/spread_storage.h"
#include "views/axis_scaling.h"
#include "views/frame_layout.h"
#include "views/travel_time_plot.h"
#include "views/velocity_analysis_plot.h"

namespace {

// This colour is selected before the travel times and functions are drawn.
constexpr int kFunctionColour = 11;
// Each text line lists at most this many pieces.
constexpr std::size_t kShownPieces = 10;
// Window units of the two text lines.
constexpr int kTextX = 2300;
constexpr int kVelocityTextY = 5000;
constexpr int kFitTextY = 5300;

// The value callable picks one field per piece, and each value is edited into 8 places. The trim
// uses find_last_not_of(' '), and the non-blank head keeps that from returning npos. With no
// pieces the velocity line is "V:".
template <typename Value>
std::string PieceText(const char* head, const std::vector<PairPiece>& pieces, Value value, int decimals)
{
    std::string text = head;
    const std::size_t shown = std::min(pieces.size(), kShownPieces);
    for (std::size_t k = 0; k < shown; ++k)
        text += EditFixed(value(pieces[k]), 8, decimals);
    if (pieces.size() > shown)
        text += " ...";
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The functions' curves with room for n stations; false when the memory cannot be had.
bool MakeFunctionCurves(PairFunctionCurves& functions, int n)
{
    int status = 0;
    // The shot array is reallocated only when it does not hold exactly two entries; otherwise the
    // existing entries are reused. The status is reset after the free, so only a failed allocation
    // counts.
    if (functions.shotCount != 2 || functions.shots.Extent() < 2) {
        FreeSpread(functions, status);
        status = 0;
        AllocSpread(functions, 2, status);
        if (status != 0)
            return false;
        functions.shotCount = 2;
    }
    // The capacity only grows; it never shrinks for a pair with fewer stations.
    functions.pickCapacity = std::max(functions.pickCapacity, n);
    // The loop stops at the first entry whose arrays cannot be grown.
    for (int c = 1; c <= 2 && status == 0; ++c)
        GrowShotArrays(functions.shots(c), n, status);
    return status == 0;
}

void StoreFunctionCurves(const PairFunctions& f, PairFunctionCurves& functions)
{
    const int n = static_cast<int>(f.x.size());
    // Entry 1 takes tV and entry 2 takes tG, both against the stations in f.x.
    const std::vector<float>* values[2] = {&f.tV, &f.tG};
    for (int c = 1; c <= 2; ++c) {
        SpreadShot& curve = functions.shots(c);
        curve.pickCount = n;
        // The first station's position is kept as the shot position, or 0 when there is no
        // station.
        curve.shotInline = n > 0 ? f.x[0] : 0.0f;
        for (int i = 1; i <= n; ++i) {
            curve.OFFSETS(i) = f.x[i - 1];
            curve.TRTIMES(i) = (*values[c - 1])[i - 1];
        }
    }
}

} // namespace

std::string PieceVelocityText(const std::vector<PairPiece>& pieces)
{
    return PieceText(
        "V: ", pieces, [](const PairPiece& p) { return p.velocity; }, 1);
}

std::string PieceFitText(const std::vector<PairPiece>& pieces)
{
    return PieceText(
        "Fit: ", pieces, [](const PairPiece& p) { return p.rms; }, 3);
}

bool PlotShotPair(const CurvePair& pair, const LayeredModel& model, PairFunctionCurves& functions,
                  const TimeInterceptResults& results, int segment, GraphFrame& pairFrame,
                  std::array<GraphFrame, 2>& panels, SegmentTables& tables, const GraphSettings& settings)
{
    PairLayerOverlap o;
    // The || makes sure the segment is indexed only after its range check has passed.
    if (segment < 1 || segment > HeldSegments(results) ||
        !FindPairLayerOverlap(pair, results.Segments(segment).Layer, o))
        return false;
    const GrmSegment& shown = results.Segments(segment);

    // The pass stores twice its half X-Y; a segment without one was computed at 0.
    const float xy =
        shown.XYDistance.Extent() >= 1 && shown.XYDistance(1) < 1e10f ? shown.XYDistance(1) : 0.0f;
    // The half X-Y is never negative. For example, a stored -2 gives h = 0.
    const float h = std::max(0.5f * xy, 0.0f);
    const float d = pair.stationSpacing;
    const int n = PairStationCount(o.start, o.end, h, d);
    const std::vector<float> faults = ModelFaults(model);
    PairFunctions f;
    // The first station lies half an X-Y inside the overlap's start.
    float x0 = o.start + h;
    ComputePairFunctions(pair, o.first1, o.count1, o.first2, o.count2, h, shown.RecipTime, faults.data(),
                         static_cast<int>(faults.size()), n, x0, {true, true}, f);
    if (f.pieces.empty()) {
        // A fit through no points: slope 1, so velocity 1000; no station, so no line.
        PairPiece empty;
        empty.first = 1;
        FitLine(nullptr, nullptr, 0, empty.intercept, empty.slope, empty.rms);
        empty.velocity = 1000.0f / empty.slope;
        f.pieces.push_back(empty);
    }
    // The tables are written before the curves are allocated, so they hold the pieces even when
    // false is returned next.
    StoreSegmentTables(f, tables);
    if (!MakeFunctionCurves(functions, n))
        return false;
    StoreFunctionCurves(f, functions);

    SetColour(kFunctionColour);
    // Both panels start as copies of pairFrame. Each then takes its time axis from its own
    // function (1 tV, 2 tG) and finally pairFrame's distance axis.
    panels[0] = pairFrame;
    panels[1] = pairFrame;
    ScaleShotTimeAxis(panels[0], functions, 1);
    ScaleShotTimeAxis(panels[1], functions, 2);
    for (GraphFrame& panel : panels)
        CopyXAxis(panel, pairFrame);
    LayoutFramePanels(panels, 3.0f, 8.0f);
    pairFrame.LBOTTOM = FrameLogical(false);
    PlotPen(1.0f, 0.0f, 1, pairFrame);
    int status = 0;
    PlotTravelTimes(pairFrame, pair, status, settings);
    PlotVelAnal(panels, functions, model, status, settings);
    WindowPutText(kTextX, kVelocityTextY, PieceVelocityText(f.pieces));
    WindowPutText(kTextX, kFitTextY, PieceFitText(f.pieces));
    // In the colour the functions' plot left selected: the faults' when it drew faults.
    for (const PairPiece& piece : f.pieces) {
        // A piece with no stations is skipped, so its line is not drawn.
        if (piece.first > piece.last)
            continue;
        const float xa = f.x[piece.first - 1];
        const float xb = f.x[piece.last - 1];
        // The line runs between the piece's first and last stations, drawn in the tV panel's world
        // units.
        MoveToWorld(xa, piece.intercept + piece.slope * xa, panels[0]);
        DrawToWorld(xb, piece.intercept + piece.slope * xb, panels[0]);
    }
    WindowSetCurrent(0);
    return true;
}
