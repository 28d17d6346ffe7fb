// Dashed polylines.
#include "support/plot_dashes.h"

#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"

#include <algorithm>
#include <cmath>

namespace {

struct Limits {
    float xmin, xmax, ymin, ymax;
    // The bounds are inclusive.
    bool Holds(float x, float y) const { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; }
};

Limits DashLimits(const GraphFrame& f)
{
    const PlotState& ps = ThePlotState();
    // Unclipped limits take priority, then the clip window, then the frame's limits.
    if (ps.clippingOff)
        return {-1e10f, 1e10f, -1e10f, 1e10f};
    if (ps.clipWindowOn)
        return {ps.clipXMin, ps.clipXMax, ps.clipYMin, ps.clipYMax};
    return {f.XPMIN, f.XPMAX, f.YPMIN, f.YPMAX};
}

// Walks the dash pattern along the polyline of plot points point(0..n-1).
template <typename PointAt> void Dashes(int n, float dash, float gap, GraphFrame& frame, PointAt point)
{
    if (n < 1)
        return;
    // point(i, px, py) yields point i in plot units. The dash and gap remainders carry across
    // segments and start at 0, so the first segment begins with a full dash from its first point.
    const Limits limits = DashLimits(frame);
    // Walked in double so that short dashes still advance along long lines; a pattern
    // without length would never advance, and such a line is drawn solid.
    const double fullDash = std::max(dash, 0.0f);
    const double fullGap = std::max(gap, 0.0f);
    const bool solid = fullDash + fullGap <= 0;
    bool drawing = true;
    double dashLeft = 0;
    double gapLeft = 0;
    // Only a stroke's end point is tested against the limits; a stroke ending outside becomes a
    // pen move.
    auto penAt = [&](float x, float y, bool draw) {
        PlotPen(x, y, draw && limits.Holds(x, y) ? 2 : 3, frame);
    };
    float x1 = 0;
    float y1 = 0;
    point(0, x1, y1);
    for (int i = 1; i < n; ++i) {
        float x2 = 0;
        float y2 = 0;
        point(i, x2, y2);
        float dx = x2 - x1;
        float dy = y2 - y1;
        // 1e-30 keeps the square root away from zero. A NaN or zero-length segment ends the whole
        // line, not just that segment.
        float length = std::sqrt(dx * dx + 1e-30f + dy * dy);
        if (std::isnan(dx * dx) || std::isnan(dy * dy) || length <= 1e-20f)
            return;
        // A solid line draws each segment with a move to its start, then a draw to its end.
        if (solid) {
            PlotPen(x1, y1, 3, frame);
            penAt(x2, y2, true);
        }
        double done = 0; // distance walked along this segment
        auto at = [&](double d, float& px, float& py) {
            px = static_cast<float>(x1 + dx * d / length);
            py = static_cast<float>(y1 + dy * d / length);
        };
        float px = 0;
        float py = 0;
        while (!solid) {
            double left = length - done;
            // When the dash fits, the pen moves to its start, draws to its end, and switches to a
            // gap with a fresh dash length. With dash 0.2 and gap 0.1 on a 0.5 segment: dash
            // 0..0.2, gap to 0.3, dash 0.3..0.5, and the next segment starts in a gap with 0.1
            // left.
            if (drawing && dashLeft <= left) {
                at(done, px, py);
                PlotPen(px, py, 3, frame);
                done += dashLeft;
                at(done, px, py);
                penAt(px, py, true);
                drawing = false;
                dashLeft = fullDash;
            } else if (drawing) {
                // The dash ends at the vertex and starts anew on the next segment.
                penAt(x2, y2, true);
                break;
            } else if (gapLeft <= left) {
                done += gapLeft;
                at(done, px, py);
                PlotPen(px, py, 3, frame);
                drawing = true;
                gapLeft = fullGap;
            } else {
                // An unfinished gap carries its remainder onto the next segment.
                gapLeft -= left;
                break;
            }
        }
        x1 = x2;
        y1 = y2;
    }
}

} // namespace

void DashedPolyline(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame)
{
    Dashes(n, dash, gap, frame, [&](int i, float& px, float& py) {
        px = x[i];
        py = y[i];
    });
}

void DashedWorldPolyline(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame)
{
    Dashes(n, dash, gap, frame, [&](int i, float& px, float& py) {
        px = WorldToPageX(x[i], frame);
        py = WorldToPageY(y[i], frame);
    });
}

void DashedCurve(const float* x, const float* y, int n, float dash, float gap, GraphFrame& frame)
{
    // Each monotone run of x is drawn by its own call, so the dash pattern restarts per run. The
    // segment joining one run's last point to the next run's first point is not drawn.
    int s = 0; // first point of the run, 0-based
    while (s < n) {
        if (n - s < 3) {
            DashedWorldPolyline(x + s, y + s, n - s, dash, gap, frame);
            return;
        }
        // e is the last point of the run. When the first two x are equal, the rest of the curve is
        // one run.
        int e = n - 1;
        if (x[s + 1] > x[s]) {
            // For example, x 0, 1, 2, 1, 0 gives run 0..2; the remaining two points are then drawn
            // as one polyline.
            for (int k = s; k < n - 1; ++k)
                if (x[k] >= x[k + 1]) {
                    e = k;
                    break;
                }
        } else if (x[s] > x[s + 1]) {
            for (int k = s; k < n - 1; ++k)
                if (x[k + 1] >= x[k]) {
                    e = k;
                    break;
                }
        }
        DashedWorldPolyline(x + s, y + s, e - s + 1, dash, gap, frame);
        s = e + 1;
    }
}
