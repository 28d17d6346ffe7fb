// Section and model frame axes.
#include "views/section_scaling.h"

#include "support/array_stats.h"
#include "support/plot_axis_ranges.h"
#include "views/section_columns.h"

namespace {

constexpr int kMaxIntervals = 5;

} // namespace

void SetYAxis(GraphFrame& frame, float lower, float upper, bool reversed)
{
    float start = 0;
    float step = 0;
    int n = 0;
    int minor = 0;
    NiceAxisRange(lower, upper, start, step, n, minor);
    const float span = static_cast<float>(n) * step;
    // The step is doubled and the count halved until at most 5 intervals remain; the count is
    // rounded up when the halved intervals no longer cover the first span. Example: 7 steps of 1
    // give span 7; doubling gives 3 steps of 2, which covers only 6, so the count becomes 4
    // (0..8).
    while (n > kMaxIntervals) {
        step *= 2;
        n /= 2;
        if (static_cast<float>(n) * step < span)
            ++n;
    }
    if (reversed) {
        // A reversed axis starts at the far end and steps back with a negative YSTEP.
        start += static_cast<float>(n) * step;
        step = -step;
    }
    frame.YSTART = start;
    frame.YSTEP = step;
    frame.NYINT = n;
    frame.NYMINOR = minor;
    frame.LYLOG = 0;
}

namespace {

// 0 .. the largest value of the table's columns first..last, reversed.
void ScaleFromZero(GraphFrame& frame, const CompositeSection& section, const FArray<float, 2>& table,
                   int first, int last)
{
    if (!section.DDVALID)
        return;
    const int n = SectionSize(section).stations;
    float lower = 0;
    // The upper end starts below any real value, so the first column sets it. The lower end stays
    // at 0, and the minimum is collected into a value that is thrown away.
    float upper = -1e30f;
    for (int k = first; k <= last; ++k) {
        if (const float* column = Column(table, k, n)) {
            float ignored = 0;
            WidenMinMax(column, n, ignored, upper);
        }
    }
    SetYAxis(frame, lower, upper, true);
}

} // namespace

void ScaleTimeDepthAxis(GraphFrame& frame, const CompositeSection& section)
{
    ScaleFromZero(frame, section, section.DDTD, 1, SectionSize(section).layers);
}

void ScaleDepthAxis(GraphFrame& frame, const CompositeSection& section)
{
    ScaleFromZero(frame, section, section.DDDPTH, 1, SectionSize(section).layers);
}

void ScaleVelocityAxis(GraphFrame& frame, const CompositeSection& section)
{
    // The velocity table has one column more than there are refractors.
    ScaleFromZero(frame, section, section.DDVEL, 1, SectionSize(section).layers + 1);
}

void ScaleElevationAxis(GraphFrame& frame, const CompositeSection& section, const LayeredModel& model)
{
    // Only the depth table has to be allocated; DDVALID is not consulted here.
    if (!section.DDDPTH.Allocated())
        return;
    float lower = 0;
    float upper = 0;
    const bool topography = HasTopography(model);
    if (topography) {
        // With topography the range starts empty and is set by the topography itself. Without it,
        // 0..0 keeps 0 in range.
        lower = 1e30f;
        upper = -1e30f;
        WidenMinMax(model.ZTOPO.data(), model.NTOPO, lower, upper);
    }
    const SectionExtent e = SectionSize(section);
    for (int i = 1; i <= e.layers; ++i) {
        const float* depth = Column(section.DDDPTH, i, e.stations);
        if (!depth)
            continue;
        for (int j = 1; j <= e.stations; ++j) {
            const float top = TopographyAt(model, section.DDPOS(j));
            const float d = depth[j - 1];
            // A blank topography value or a blank depth adds no elevation.
            if (top > 1e10f || d > 1e10f)
                continue;
            const float elevation = top - d;
            WidenMinMax(&elevation, 1, lower, upper);
        }
    }
    SetYAxis(frame, lower, upper, false);
}

void ScaleModelFrame(GraphFrame& frame, const LayeredModel& model, const GrmSectionGrid& grid)
{
    float lower = 1e30f;
    float upper = -1e30f;
    // NYINT is set to 1 even when the early return below leaves the rest of the frame untouched.
    frame.NYINT = 1;
    if (model.NBOD >= 1) {
        for (int b = 1; b <= model.NBOD; ++b) {
            if (!model.IV1.Contains(b) || !model.IV2.Contains(b))
                continue;
            const int v1 = model.IV1(b);
            int n = model.IV2(b) - v1 + 1;
            // A layer's last four vertices close it far below the model.
            if (model.LAYER.Contains(b) && (model.LAYER(b) & 1))
                n -= 4;
            // Widens the range only when the body's last counted vertex is held in ZVRT.
            if (n >= 1 && v1 >= 1 && model.ZVRT.Contains(v1 + n - 1))
                WidenMinMax(&model.ZVRT(v1), n, lower, upper);
        }
    }
    const bool topography = HasTopography(model);
    if (model.NBOD < 1 && model.NTOPO < 1)
        return;
    if (grid.NXGRM > 0 && grid.NLGRM > 0)
        for (int l = 1; l <= grid.NLGRM; ++l)
            if (const float* z = Column(grid.ZGRM, l, grid.NXGRM))
                WidenMinMax(z, grid.NXGRM, lower, upper);
    // A quarter of the span is added as a margin. Without topography the top is then pinned at 0
    // and only the bottom is extended: bodies at -100..-20 give d = 20 and an axis of -120..0.
    // With topography the range is first widened by the topography, and then a margin is added at
    // both ends.
    float d = 0.25f * (upper - lower);
    upper += d;
    if (!topography) {
        upper = 0;
        lower -= d;
    } else {
        WidenMinMax(model.ZTOPO.data(), model.NTOPO, lower, upper);
        d = 0.25f * (upper - lower);
        upper += d;
        lower -= d;
    }
    SetYAxis(frame, lower, upper, false);
}
