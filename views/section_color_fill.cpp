// Colour fill of the result sections.
#include "views/section_color_fill.h"

#include <cmath>
#include <vector>

#include "support/interpolation.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/fill_raster.h"
#include "views/velocity_color_bar.h"
#include "views/velocity_color_ramp.h"

namespace {

// Whether a point at y is within the band of thickness thick under the boundary at t.
bool InBand(float y, float t, float thick, bool upward)
{
    // With upward values the band under the boundary t reaches down to t - thick, otherwise up to
    // t + thick; only this far side is tested, because the caller has already found the point at
    // or below t.
    return upward ? y >= t - thick : y <= t + thick;
}

// Whether a point at y lies above the boundary at t; on it counts as below.
bool Above(float y, float t, bool upward)
{
    // A point exactly on t is not above it, so it falls to the layer under that boundary.
    return upward ? y > t : t > y;
}

} // namespace

void BuildSectionVelocityGrid(const GraphFrame& frame, const float* x, const float* velocities,
                              const float* boundaries, int n, int m, bool upward, float fillThick,
                              FArray<float, 2>& grid)
{
    // Every point starts blank, so an early return below leaves the whole grid blank.
    grid.Fill(1e20f);
    const int columns = grid.Extent(1);
    const int rows = grid.Extent(2);
    if (n < 1 || m < 1 || columns < 2 || rows < 2)
        return;
    const FillGeometry g = MakeFillGeometry(frame, columns, rows, fillThick);
    std::vector<float> top(static_cast<std::size_t>(m));
    std::vector<float> velocity(static_cast<std::size_t>(m) + 1);
    int hint = 0; // every layer table shares the positions x, met in order
    for (int ix = 1; ix <= columns; ++ix) {
        const float xv = g.ColumnX(ix);
        // The negated test also skips a column whose position is NaN; columns outside the stations
        // keep their blank.
        if (!(xv >= x[0] && xv <= x[n - 1]))
            continue;
        // Along one column only y changes: the layers are interpolated once.
        for (int k = 0; k <= m; ++k) {
            // The velocity and boundary columns are laid out one after another, n values each, so
            // column k starts at offset k * n.
            velocity[k] = InterpLinear(x, velocities + static_cast<std::ptrdiff_t>(k) * n, n, xv, hint);
            if (k < m)
                top[k] = InterpLinear(x, boundaries + static_cast<std::ptrdiff_t>(k) * n, n, xv, hint);
        }
        for (int iy = 1; iy <= rows; ++iy) {
            const float y = g.RowY(iy);
            float value = 1e20f;
            // Walks down the boundaries from the surface until the first one the point lies above;
            // the point then belongs to the layer under the previous boundary. Example, downward,
            // surface 0, refractor at 10, thick 3: y = 2 gives velocity[1]; y = 5 is outside the
            // band and stays blank; y = 12 passes every boundary, so it reaches k = m + 1 and
            // takes velocity[2].
            for (int k = 1; k <= m + 1; ++k) {
                if (k == m + 1) {
                    if (InBand(y, top[m - 1], g.thick, upward))
                        value = velocity[m];
                    break;
                }
                const float t = top[k - 1];
                // A blank boundary ends the search and leaves the point blank.
                if (t >= 1e10f)
                    break;
                if (Above(y, t, upward)) {
                    // When k is 1 the point lies above the surface itself, which has no layer to
                    // take.
                    if (k > 1 && InBand(y, top[k - 2], g.thick, upward))
                        value = velocity[k - 1];
                    break;
                }
            }
            grid(ix, iy) = value;
        }
    }
}

void PlotSectionColorFill(GraphFrame& frame, const float* x, const float* velocities, const float* boundaries,
                          int n, int m, bool upward, int& status, const VelColorRange& range,
                          const GraphSettings& settings)
{
    // The palette is set even when the grids below cannot be allocated.
    SetVelocityPalette(settings.ILight, settings.ISatur);
    FArray<float, 2> grid;
    FArray<int, 2> colors;
    if (!grid.Allocate(kSectionGridColumns, kSectionGridRows) ||
        !colors.Allocate(kSectionGridColumns, kSectionGridRows)) {
        // On failure nothing is painted, and the origin is still put back at the frame's origin,
        // as on the normal path.
        status = -1;
        PlotPen(frame.XORIG, frame.YORIG, -3, frame);
        return;
    }
    status = 0;
    BuildSectionVelocityGrid(frame, x, velocities, boundaries, n, m, upward, settings.FillThick, grid);
    VelocityColorGrid(grid, range, settings.LBlueToRed, colors);
    PaintFillRaster(colors, frame);
    DrawVelocityColorBar(range, kSectionGridRows, frame, settings);
    // Leaves the plotting origin at the frame's origin for the lines drawn after the fill.
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
}
