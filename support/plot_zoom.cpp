// Zooming frames to a box.
#include "support/plot_zoom.h"

#include "support/plot_axis_ranges.h"
#include "support/plot_frames.h"

#include <algorithm>
#include <cmath>

namespace {

// References into one frame's X or Y members, so ZoomAxis writes the frame in place. logAxis is a
// copy taken when the fields are built.
struct AxisFields {
    float& length;
    float& start;
    float& step;
    std::int32_t& count;
    std::int32_t& minor;
    bool logAxis;
};

AxisFields XFields(GraphFrame& f)
{
    return {f.XLEN, f.XSTART, f.XSTEP, f.NXINT, f.NXMINOR, FrameFlag(f.LXLOG)};
}

AxisFields YFields(GraphFrame& f)
{
    return {f.YLEN, f.YSTART, f.YSTEP, f.NYINT, f.NYMINOR, FrameFlag(f.LYLOG)};
}

// World range w1..w2 onto one axis, keeping the axis's page length.
void ZoomAxis(float w1, float w2, AxisFields axis, bool keepReversed)
{
    // Count and length are saved before NiceAxisRange overwrites them, so that the page length is
    // kept. For example, 5 intervals of 2 (10 in all) that become 4 intervals give each one 2.5.
    int oldCount = axis.count;
    float oldLength = axis.length;
    // Read before the new range overwrites step.
    bool reversed = axis.step < 0;
    float lo = std::min(w1, w2);
    float hi = std::max(w1, w2);
    if (axis.logAxis) {
        int first = 0;
        int last = 0;
        LogDecades(lo, hi, first, last);
        // For a log axis, minor receives the first decade and count the number of decades, at
        // least 1; start and step stay as they were.
        axis.minor = first;
        axis.count = std::max(last - first, 1);
    } else {
        NiceAxisRange(lo, hi, axis.start, axis.step, axis.count, axis.minor);
        if (keepReversed && reversed) {
            // Moves start to the top of the range and makes step negative. For example, start 0,
            // step 10 and count 5 become start 50 and step -10.
            axis.start += static_cast<float>(axis.count) * axis.step;
            axis.step = -std::fabs(axis.step);
        }
    }
    axis.length = static_cast<float>(oldCount) * oldLength / static_cast<float>(axis.count);
}

} // namespace

void ZoomFrame(int ix1, int iy1, int ix2, int iy2, GraphFrame& frame)
{
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    // Both corners are converted with the old coefficients; they are recomputed only after both
    // axes are set.
    WindowToWorld(ix1, iy1, ix2, iy2, x1, y1, x2, y2, frame);
    ZoomAxis(x1, x2, XFields(frame), true);
    ZoomAxis(y1, y2, YFields(frame), true);
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
}

void ZoomFrameX(int ix1, int ix2, GraphFrame& frame)
{
    // Window to page to world, with the coefficients still the old ones; passing false lets a
    // reversed axis come out running upwards.
    ZoomAxis(PageToWorldX(WindowToPageX(ix1), frame), PageToWorldX(WindowToPageX(ix2), frame), XFields(frame),
             false);
    XAxisCoefficients(frame);
}

void ZoomFrameY(int iy1, int iy2, GraphFrame& frame)
{
    ZoomAxis(PageToWorldY(WindowToPageY(iy1), frame), PageToWorldY(WindowToPageY(iy2), frame), YFields(frame),
             false);
    YAxisCoefficients(frame);
}
