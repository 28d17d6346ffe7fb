// PlotVelocityColorFill: the body velocities of the model section as a colour raster.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/kit_menus.h"
#include "support/interpolation.h"
#include "support/plot_pen.h"
#include "views/fill_raster.h"
#include "views/model_section.h"
#include "views/section_columns.h"
#include "views/velocity_color_bar.h"
#include "views/velocity_color_ramp.h"

namespace {

// Top of body b at x: its outline without the four closing vertices. An outline of no
// more than four vertices has no such run; its highest vertex stands for its top.
float BodyTop(const LayeredModel& model, int b, float x)
{
    const int v1 = model.IV1(b);
    const int n = model.IV2(b) - v1 + 1;
    if (n <= 4)
        return *std::max_element(&model.ZVRT(v1), &model.ZVRT(v1) + n);
    return InterpLinear(&model.XVRT(v1), &model.ZVRT(v1), n - 4, x);
}

// The rows of one column that lie in the ground: rows of height up to a last one. Each
// row is given the exact test of a single point; only the rows where ground turns to air
// are asked, by halving.
struct GroundRows {
    bool lowestFirst = true; // row 1 lowest
    int count = 0;      // rows in the ground, from the lowest
    int rows = 0;
    bool Holds(int iy) const { return lowestFirst ? iy <= count : iy > rows - count; }
};

GroundRows FindGroundRows(float x, const FillGeometry& g, const BodyLookup& lookup)
{
    GroundRows ground;
    ground.rows = g.rows;
    ground.lowestFirst = !(g.RowY(1) > g.RowY(g.rows));
    // Row of the t-th lowest height, t from 0.
    auto row = [&](int t) { return ground.lowestFirst ? t + 1 : g.rows - t; };
    int lo = 0;
    int hi = g.rows;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (InGround(x, g.RowY(row(mid)), lookup))
            lo = mid + 1;
        else
            hi = mid;
    }
    ground.count = lo;
    return ground;
}

} // namespace

void BuildModelVelocityGrid(const GraphFrame& frame, const LayeredModel& model, const BodyLookup& lookup,
                            bool upward, float fillThick, FArray<float, 2>& grid)
{
    grid.Fill(1e20f);
    const int columns = grid.Extent(1);
    const int rows = grid.Extent(2);
    if (columns < 2 || rows < 2)
        return;
    const FillGeometry g = MakeFillGeometry(frame, columns, rows, fillThick);
    const int bodies = std::max(model.NBOD, 0);
    std::vector<float> tops(static_cast<std::size_t>(bodies) + 1);
    const bool groundByColumn = GroundUnderItsStations(lookup) && std::isfinite(g.RowY(1)) &&
                                std::isfinite(g.RowY(rows));
    for (int ix = 1; ix <= columns; ++ix) {
        const float x = g.ColumnX(ix);
        // Along one column only y changes: the tops are interpolated once.
        tops[0] = TopographyAt(model, x);
        for (int b = 1; b <= bodies; ++b)
            tops[b] = BodyOutlineValid(model, b) ? BodyTop(model, b, x) : 1e20f;
        const GroundRows ground = groundByColumn ? FindGroundRows(x, g, lookup) : GroundRows{};
        for (int iy = 1; iy <= rows; ++iy) {
            const float y = g.RowY(iy);
            int b = BodyHoldingPoint(x, y, model, lookup);
            if (b == 0)
                b = (groundByColumn ? ground.Holds(iy) : InGround(x, y, lookup)) ? 0 : -1;
            if (b < 0 || (b > 0 && !model.VBOD.Contains(b)))
                continue;
            const float top = tops[b];
            const bool inBand = upward ? y >= top - g.thick : y <= top + g.thick;
            if (inBand)
                grid(ix, iy) = b > 0 ? model.VBOD(b) : model.VBKG;
        }
    }
}

void PlotVelocityColorFill(GraphFrame& frame, const LayeredModel& model, bool upward, int& status,
                           const VelColorRange& range, const GraphSettings& settings)
{
    WCursorShape(1);
    SetVelocityPalette(settings.ILight, settings.ISatur);
    FArray<float, 2> grid;
    FArray<int, 2> colors;
    if (!grid.Allocate(kModelGridColumns, kModelGridRows) ||
        !colors.Allocate(kModelGridColumns, kModelGridRows)) {
        status = -1;
    } else {
        status = 0;
        // The ground polygon is built here rather than in the model's station arrays,
        // which hold only the stations.
        const BodyLookup lookup = MakeBodyLookup(model);
        BuildModelVelocityGrid(frame, model, lookup, upward, settings.FillThick, grid);
        VelocityColorGrid(grid, range, settings.LBlueToRed, colors);
        PaintFillRaster(colors, frame);
        DrawVelocityColorBar(range, kModelGridRows, frame, settings);
    }
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    WCursorShape(0);
}
