// DrawFrameAxes.
#include "support/plot_axes.h"

#include "support/plot_axis_labels.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The values the repairs fall back to, those of automatic axis scaling.
constexpr int kAutomaticIntervals = 5;
constexpr int kAutomaticMinorTicks = 5;
constexpr float kLargestFrameReal = 1e20f;

// |n| within the interval limit (INT_MIN has no absolute value).
int BoundedCount(int n)
{
    // -7 gives 7 and 900 gives 500.
    return n == INT_MIN ? kMaxAxisIntervals : std::min(std::abs(n), kMaxAxisIntervals);
}

// The sign survives the repair, since a negative count asks for a reduced frame: -900 becomes -5.
// Returns whether n was replaced.
bool RepairCount(std::int32_t& n)
{
    if (n != INT_MIN && std::abs(n) <= kMaxAxisIntervals)
        return false;
    n = n < 0 ? -kAutomaticIntervals : kAutomaticIntervals;
    return true;
}

// The minor word is a tick count on a linear axis (<= 0: a power axis) and the first
// decade's exponent on a log axis (step 0).
bool RepairMinor(std::int32_t& minor, float step)
{
    // A linear minor word may be negative (a power axis) but at most 50 ticks; a log axis takes
    // first decades from -38 to 38. Anything else becomes 5 ticks or decade 0.
    if (step != 0 ? minor <= kMaxMinorTicks : (minor >= -kMaxDecadeExponent && minor <= kMaxDecadeExponent))
        return false;
    minor = step != 0 ? kAutomaticMinorTicks : 0;
    return true;
}

bool RepairReal(float& v, float automatic)
{
    // NaN, the infinities and magnitudes above 1e20 are replaced.
    if (std::isfinite(v) && std::fabs(v) <= kLargestFrameReal)
        return false;
    v = automatic;
    return true;
}

// A frame line, drawn a second time 0.01 further on (dx, dy) on large frames.
void FrameLine(float x1, float y1, float x2, float y2, bool single, float dx, float dy, GraphFrame& frame)
{
    PlotPen(x1, y1, 3, frame);
    PlotPen(x2, y2, 2, frame);
    if (single)
        return;
    PlotPen(x1 + dx, y1 + dy, 3, frame);
    PlotPen(x2 + dx, y2 + dy, 2, frame);
}

void YLabels(float x, float tick, float size, GraphFrame& f)
{
    // A zero step selects the log labels, and the minor word then goes in as the first decade's
    // exponent.
    if (f.YSTEP != 0)
        LinearYLabels(x, 0, tick, f.YSTART, f.YSTEP, f.YLEN, size, f.NYMINOR, f.NYINT, f);
    else
        LogYLabels(x, 0, tick, f.YLEN, size, f.NYMINOR, f.NYINT, f);
}

void XLabels(float y, float tick, float size, GraphFrame& f)
{
    if (f.XSTEP != 0)
        LinearXLabels(0, y, tick, f.XSTART, f.XSTEP, f.XLEN, size, f.NXMINOR, f.NXINT, f);
    else
        LogXLabels(y, 0, tick, f.XLEN, size, f.NXMINOR, f.NXINT);
}

} // namespace

void DrawFrameAxes(GraphFrame& f)
{
    PlotState& ps = ThePlotState();
    ps.labelXMin = f.XLABMIN;
    ps.labelXMax = f.XLABMAX;
    ps.labelYMin = f.YLABMIN;
    // The signs are taken before BoundedCount stores the counts back positive.
    const bool yNegative = f.NYINT < 0;
    const bool xPositive = f.NXINT > 0;
    f.NXINT = BoundedCount(f.NXINT);
    f.NYINT = BoundedCount(f.NYINT);

    const float nx = static_cast<float>(f.NXINT);
    const float ny = static_cast<float>(f.NYINT);
    const float width = nx * std::fabs(f.XLEN);
    const float height = ny * std::fabs(f.YLEN);
    // Nothing is drawn when either side is zero or NaN; the counts have still been made positive.
    if (std::isnan(width) || std::isnan(height) || !(width * height > 0))
        return;
    const bool single = (width <= 12 && height <= 7) || FrameFlag(f.LSINGLE);
    // A negative interval length lays the frame to the left of or below the origin: 4 intervals of
    // -2 give left = -8 and a width of 8.
    const float left = f.XLEN < 0 ? nx * f.XLEN : 0;
    const float bottom = f.YLEN < 0 ? ny * f.YLEN : 0;

    // The tick length is 3.5% of the square root of the area, so 10 x 6 gives about 0.27. It is
    // capped by TICKLEN when LTICK is set and by a fifth of the interval lengths, and anything
    // below 0.1 becomes 0.12.
    float t = 0.035f * std::sqrt(width * height);
    ps.useTickLength = FrameFlag(f.LTICK);
    if (ps.useTickLength)
        t = std::min(t, f.TICKLEN);
    if (FrameFlag(f.LBOTTOM) || FrameFlag(f.LTOP))
        t = std::min(t, std::fabs(0.2f * f.XLEN));
    t = std::min(t, std::fabs(0.2f * f.YLEN));
    if (t < 0.1f)
        t = 0.12f;
    ps.tickLength = t;

    const float top = bottom + height;
    // The outer verticals run the full height; the inner ones are ticks hanging from the top. Each
    // one widens the x label extent.
    for (int i = 0; i <= f.NXINT; ++i) {
        float x = left + static_cast<float>(i) * std::fabs(f.XLEN);
        if (i == 0 || i == f.NXINT)
            FrameLine(x, bottom, x, top, single, 0.01f, 0, f);
        else
            FrameLine(x, top, x, top - t, single, 0.01f, 0, f);
        ps.labelXMin = std::min(ps.labelXMin, x);
        ps.labelXMax = std::max(ps.labelXMax, x);
    }
    // Horizontal lines only when the x count was positive on entry, and inner ticks on the right
    // only when the y count was not negative.
    if (xPositive) {
        const float right = left + width;
        for (int j = 0; j <= f.NYINT; ++j) {
            float y = bottom + static_cast<float>(j) * std::fabs(f.YLEN);
            if (j == 0 || j == f.NYINT)
                FrameLine(left, y, right, y, single, 0, 0.01f, f);
            else if (!yNegative)
                FrameLine(right, y, right - t, y, single, 0, 0.01f, f);
        }
    }

    const float h = t;
    if (FrameFlag(f.LBOTTOM))
        XLabels(bottom, t, h, f);
    if (FrameFlag(f.LTOP))
        XLabels(f.YLEN > 0 ? ny * f.YLEN : 0, -t, h, f);
    const float leftEdge = f.XLEN > 0 ? 0 : nx * f.XLEN;
    const float rightEdge = f.XLEN > 0 ? nx * f.XLEN : 0;
    if (FrameFlag(f.LLEFT)) {
        YLabels(leftEdge, t, h, f);
        // A negative y count also labels the right side.
        if (yNegative)
            YLabels(rightEdge, -t, h, f);
    }
    if (FrameFlag(f.LRIGHT))
        YLabels(rightEdge, -t, h, f);

    // The extents, widened by the labels drawn, go back to the frame for the axis titles.
    f.XLABMIN = ps.labelXMin;
    f.XLABMAX = ps.labelXMax;
    f.YLABMIN = ps.labelYMin;
}

// The minor words are repaired last because RepairMinor reads the steps, which must already be
// repaired.
int RepairFrameWords(GraphFrame& f)
{
    int repaired = 0;
    for (float* v :
         {&f.XORIG, &f.YORIG, &f.XLEN, &f.YLEN, &f.XSTART, &f.YSTART, &f.XOFF, &f.YOFF, &f.XFACT, &f.YFACT,
          &f.TICKLEN, &f.XLABMIN, &f.XLABMAX, &f.YLABMIN, &f.XPMIN, &f.XPMAX, &f.YPMIN, &f.YPMAX})
        repaired += RepairReal(*v, 0) ? 1 : 0;
    // A step of 0 makes a log axis: a lost step becomes a linear one.
    repaired += RepairReal(f.XSTEP, 1) ? 1 : 0;
    repaired += RepairReal(f.YSTEP, 1) ? 1 : 0;
    repaired += RepairCount(f.NXINT) ? 1 : 0;
    repaired += RepairCount(f.NYINT) ? 1 : 0;
    repaired += RepairMinor(f.NXMINOR, f.XSTEP) ? 1 : 0;
    repaired += RepairMinor(f.NYMINOR, f.YSTEP) ? 1 : 0;
    return repaired;
}
