// GRM section panel axes and the segment highlight.
#include "grm/grm_section_scaling.h"

#include "grm/grm_segment_access.h"
#include "support/array_stats.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/section_columns.h"
#include "views/section_scaling.h"

namespace {

// Widens lower and upper by each flat-layer column of the table in turn. Column d is passed as
// FlatRows consecutive values starting at table(1, d), so a column that NVFLAT or the table does
// not cover adds nothing.
void WidenFlatColumns(const TimeInterceptResults& results, const FArray<float, 2>& table, float& lower,
                      float& upper)
{
    for (int d = 1; d <= FlatColumns(results); ++d) {
        const int rows = FlatRows(results, table, d);
        if (rows >= 1)
            WidenMinMax(&table(1, d), rows, lower, upper);
    }
}

// Each segment's first `count(segment)` values of the array `values`.
template <typename Count>
void WidenSegments(const TimeInterceptResults& results, FArray<float> GrmSegment::*values, Count count,
                   float& lower, float& upper)
{
    // The segment loop stops at HeldSegments, and count gives the values to take from each
    // segment, either HeldPoints or HeldPieces. A segment whose count is 0 is skipped, so no
    // pointer into an empty array is passed.
    for (int s = 1; s <= HeldSegments(results); ++s) {
        const GrmSegment& segment = results.Segments(s);
        const int n = count(segment);
        if (n >= 1)
            WidenMinMax((segment.*values).data(), n, lower, upper);
    }
}

} // namespace

void ScaleGRMTimeDepthAxis(GraphFrame& frame, const TimeInterceptResults& results)
{
    // Starting lower at 0 keeps 0 on the axis whatever the data hold. Starting upper at -1e30 lets
    // the first value taken become the top.
    float lower = 0;
    float upper = -1e30f;
    WidenSegments(results, &GrmSegment::TimeDepths, HeldPoints, lower, upper);
    WidenFlatColumns(results, results.TDEPTH, lower, upper);
    SetYAxis(frame, lower, upper, true);
}

void ScaleGRMVelocityAxis(GraphFrame& frame, const TimeInterceptResults& results)
{
    float lower = 0;
    float upper = -1e30f;
    WidenFlatColumns(results, results.VELFLAT, lower, upper);
    WidenSegments(results, &GrmSegment::PieceVelocities, HeldPieces, lower, upper);
    SetYAxis(frame, lower, upper, true);
}

void ScaleGRMDepthAxis(GraphFrame& frame, const TimeInterceptResults& results)
{
    float lower = 0;
    float upper = -1e30f;
    WidenSegments(results, &GrmSegment::Depths, HeldPoints, lower, upper);
    SetYAxis(frame, lower, upper, true);
}

void ScaleGRMElevationAxis(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                           const GrmSectionGrid& grid)
{
    // Without topography both ends start at 0, so the surface stays in range. With topography they
    // start empty and the NTOPO topography values set them.
    float lower = 0;
    float upper = 0;
    if (HasTopography(model)) {
        lower = 1e30f;
        upper = -1e30f;
        WidenMinMax(model.ZTOPO.data(), model.NTOPO, lower, upper);
    }
    for (int s = 1; s <= HeldSegments(results); ++s) {
        const GrmSegment& segment = results.Segments(s);
        for (int i = 1; i <= HeldPoints(segment); ++i) {
            // Through WidenMinMax, so that a blank depth cannot stretch the axis to -1e20.
            const float elevation = TopographyAt(model, segment.Positions(i)) - segment.Depths(i);
            // For example, a topography of 100 at the point and a depth of 30 widen the range by
            // the elevation 70.
            WidenMinMax(&elevation, 1, lower, upper);
        }
    }
    // The grid counts only when it has at least one column and one boundary. A boundary for which
    // Column gives no data is skipped.
    if (grid.NXGRM >= 1 && grid.NLGRM >= 1)
        for (int l = 1; l <= grid.NLGRM; ++l)
            if (const float* z = Column(grid.ZGRM, l, grid.NXGRM))
                WidenMinMax(z, grid.NXGRM, lower, upper);
    // Unlike the other three axes this one is not reversed: elevation grows upward.
    SetYAxis(frame, lower, upper, false);
}

void ToggleSegmentHighlight(const TimeInterceptResults& results, int segment, GraphFrame& frame)
{
    // Segment numbers are 1-based and checked against HeldSegments, so 0, negatives and numbers
    // past the held segments return before the drawing mode is touched.
    if (segment < 1 || segment > HeldSegments(results))
        return;
    const GrmSegment& s = results.Segments(segment);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    SaveXorMode();
    XorModeOn();
    SetColour(1);
    // HeldPoints covers both the position and time-depth arrays, so the curve never reads past
    // either.
    DrawCurve(s.Positions.data(), s.TimeDepths.data(), HeldPoints(s), false, frame);
    RestoreXorMode();
}
