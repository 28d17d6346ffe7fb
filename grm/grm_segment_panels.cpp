// PlotGRMVelocityPanel, PlotGRMTimeDepthPanel, PlotGRMDepthPanel, PlotGRMElevationPanel.
#include "grm/grm_segment_panels.h"

#include <new>
#include <vector>

#include "grm/grm_segment_access.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "views/faults.h"
#include "views/result_sections.h"
#include "views/section_columns.h"
#include "views/section_titles.h"

namespace {

// Table entries at or above this value are blanks and are not drawn, although their colour is
// still set.
constexpr float kBlank = 1e10f;
// Colour used for masked segments and masked flat rows.
constexpr int kMaskedColour = 13;
// Colour of the first flat-layer column; each further column takes a lower number.
constexpr int kFirstFlatColour = 12;

void SegmentColour(const GrmSegment& segment)
{
    // An unmasked segment uses its reciprocal-time status value directly as the colour number.
    SetColour(segment.Masked ? kMaskedColour : segment.RecipStatus);
}

// Each flat-layer row of the table below the blank, in its column's colour (grey when
// masked): draw(e, d) draws row e of column d.
template <typename Draw>
void ForFlatRows(const TimeInterceptResults& results, const FArray<float, 2>& table, Draw draw)
{
    int colour = kFirstFlatColour;
    // Columns are coloured 12, 11, 10, then 7, 6 and so on. After the third column the decrement
    // reaches 9, which jumps to 7.
    for (int d = 1; d <= FlatColumns(results); ++d) {
        // Only the first FlatRows entries of this column count; rows past it are never visited.
        const int rows = FlatRows(results, table, d);
        for (int e = 1; e <= rows; ++e) {
            SetColour(FlatRowMasked(results, e, d) ? kMaskedColour : colour);
            if (table(e, d) < kBlank)
                draw(e, d);
        }
        // 9 and 8 are too pale against white.
        if (--colour == 9)
            colour = 7;
    }
}

// A horizontal line at y from x1 to x2; a position the results do not hold draws none.
void Bar(const FArray<float, 2>& from, const FArray<float, 2>& to, int e, int d, float y, GraphFrame& frame)
{
    if (!from.Contains(e, d) || !to.Contains(e, d))
        return;
    const float x[2] = {from(e, d), to(e, d)};
    const float v[2] = {y, y};
    DrawCurve(x, v, 2, false, frame);
}

// Each segment's curve of (positions, values(segment)).
void DrawSegmentCurves(const TimeInterceptResults& results, FArray<float> GrmSegment::*values,
                       GraphFrame& frame)
{
    // Each curve takes only the segment's held points, so array entries beyond HeldPoints are not
    // drawn.
    for (int s = 1; s <= HeldSegments(results); ++s) {
        const GrmSegment& segment = results.Segments(s);
        SegmentColour(segment);
        DrawCurve(segment.Positions.data(), (segment.*values).data(), HeldPoints(segment), false, frame);
    }
}

// Shared ending of the three lower panels: the faults are drawn over the data, then the pen goes
// to the frame's origin.
void Finish(const LayeredModel& model, GraphFrame& frame, const GraphSettings& settings)
{
    DrawFaults(model, frame, settings);
    PlotPen(0, 0, 3, frame);
}

} // namespace

void PlotGRMVelocityPanel(GraphFrame& frame, const TimeInterceptResults& results,
                          const GraphSettings& settings)
{
    BeginSection(frame, false, settings.KGRID, CaptionField(settings.CLVELO, settings.UnitLabel),
                 TitleLayout::Section, settings);
    for (int s = 1; s <= HeldSegments(results); ++s) {
        const GrmSegment& segment = results.Segments(s);
        SegmentColour(segment);
        const int points = HeldPoints(segment);
        // Each piece becomes one constant-velocity bar, running from the position of its first
        // point to the position of its last.
        for (int j = 1; j <= HeldPieces(segment); ++j) {
            const int first = segment.PieceFirst(j);
            const int last = segment.PieceLast(j);
            // A piece whose first or last index lies outside the held points is skipped rather
            // than read out of range.
            if (first < 1 || first > points || last < 1 || last > points)
                continue;
            const float x[2] = {segment.Positions(first), segment.Positions(last)};
            const float v[2] = {segment.PieceVelocities(j), segment.PieceVelocities(j)};
            DrawCurve(x, v, 2, false, frame);
        }
    }
    // Each flat-layer velocity is drawn as a bar at its own height, from POSFIRST to POSLAST of
    // its row.
    ForFlatRows(results, results.VELFLAT, [&](int e, int d) {
        Bar(results.POSFIRST, results.POSLAST, e, d, results.VELFLAT(e, d), frame);
    });
    // The velocity panel draws no faults, so it ends without Finish.
    PlotPen(0, 0, 3, frame);
}

void PlotGRMTimeDepthPanel(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                           const GraphSettings& settings)
{
    // The time-depth caption is in milliseconds whatever the distance unit.
    BeginSection(frame, false, settings.KGRID, settings.CLTDEPTH, TitleLayout::Section, settings);
    DrawSegmentCurves(results, &GrmSegment::TimeDepths, frame);
    // half is one whole station spacing: a bar centred at 100 with a spacing of 5 runs from 95 to
    // 105.
    const float half = results.StationSpacing;
    ForFlatRows(results, results.TDEPTH, [&](int e, int d) {
        // A row with no centre position held is skipped.
        if (!results.POSC.Contains(e, d))
            return;
        const float x = results.POSC(e, d);
        MoveToWorld(x - half, results.TDEPTH(e, d), frame);
        DrawToWorld(x + half, results.TDEPTH(e, d), frame);
    });
    Finish(model, frame, settings);
}

void PlotGRMDepthPanel(GraphFrame& frame, const TimeInterceptResults& results, const LayeredModel& model,
                       const GraphSettings& settings)
{
    BeginSection(frame, false, settings.KGRID, CaptionField(settings.CLDEPTH, settings.UnitLabel),
                 TitleLayout::Section, settings);
    DrawSegmentCurves(results, &GrmSegment::Depths, frame);
    Finish(model, frame, settings);
}

void PlotGRMElevationPanel(GraphFrame& frame, const TimeInterceptResults& results, int& status,
                           const LayeredModel& model, const GrmSectionGrid& grid,
                           const GraphSettings& settings)
{
    BeginSection(frame, false, settings.KGRID, CaptionField(settings.CLELEV, settings.UnitLabel),
                 TitleLayout::Elevation, settings);
    if (HasTopography(model)) {
        SetColour(settings.KELEV);
        DrawCurve(model.XTOPO.data(), model.ZTOPO.data(), model.NTOPO, false, frame);
    }
    const int segments = HeldSegments(results);
    // largest starts at 1, so the work array is never empty, even with no segments.
    int largest = 1;
    for (int s = 1; s <= segments; ++s)
        largest = std::max(largest, HeldPoints(results.Segments(s)));
    std::vector<float> elevation;
    status = 0;
    try {
        // One buffer sized to the longest segment is reused for every segment. If allocation
        // fails, status is -1 and all segment elevations are skipped, but the grid and the faults
        // are still drawn.
        elevation.resize(static_cast<std::size_t>(largest));
    } catch (const std::bad_alloc&) {
        status = -1;
    }
    if (status == 0) {
        for (int s = 1; s <= segments; ++s) {
            const GrmSegment& segment = results.Segments(s);
            SegmentColour(segment);
            // Each point's elevation is the topography there minus the depth; a surface of 120 and
            // a depth of 15 give 105.
            const int n = HeldPoints(segment);
            // A blank depth gives a value far below any frame: the line runs to its edge.
            for (int i = 1; i <= n; ++i)
                elevation[static_cast<std::size_t>(i - 1)] =
                    TopographyAt(model, segment.Positions(i)) - segment.Depths(i);
            DrawCurve(segment.Positions.data(), elevation.data(), n, false, frame);
        }
    }
    // Grid boundaries are drawn only when there is at least one grid point and one layer, and XGRM
    // holds all NXGRM points.
    if (grid.NXGRM >= 1 && grid.NLGRM >= 1 && grid.XGRM.Contains(grid.NXGRM)) {
        for (int l = 1; l <= grid.NLGRM; ++l) {
            // A null column means ZGRM does not hold layer l, and that layer is skipped.
            const float* z = Column(grid.ZGRM, l, grid.NXGRM);
            if (!z)
                continue;
            // Layer l is drawn in colour KGRID + l, so the first boundary uses KGRID + 1.
            SetColour(settings.KGRID + l);
            DrawCurve(grid.XGRM.data(), z, grid.NXGRM, false, frame);
        }
    }
    Finish(model, frame, settings);
}
