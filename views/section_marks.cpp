// DrawDepthArcs and DrawErrorBars: the depth arcs and error bars of the sections.
#include <algorithm>
#include <cmath>

#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/result_sections.h"

namespace {

constexpr int kArcPoints = 21;

bool Blank(float v)
{
    // NaN fails the comparison, so it counts as blank, as does any magnitude above 1e10, which
    // includes the 1e20 blank.
    return !(std::fabs(v) <= 1e10f);
}

} // namespace

void DrawDepthArcs(const float* x, const float* top, const float* bottom, int n, float arcAngle,
                   GraphFrame& frame)
{
    // The angle is split into 20 steps and turned into radians. The points k - 10 then run from
    // -arcAngle/2 to +arcAngle/2; for example, 60 degrees gives 3-degree steps from -30 to +30.
    const float step = arcAngle * 0.05f / 57.293f;
    float ax[kArcPoints];
    float ay[kArcPoints];
    for (int j = 0; j < n; ++j) {
        if (Blank(x[j]) || Blank(top[j]) || Blank(bottom[j]))
            continue;
        const float r = bottom[j] - top[j];
        for (int k = 0; k < kArcPoints; ++k) {
            const float a = static_cast<float>(k - 10) * step;
            ax[k] = x[j] + r * std::sin(a);
            // At a = 0 the cosine is 1, so the middle point lands at top + r, which is the bottom
            // value under the station.
            ay[k] = top[j] + r * std::cos(a);
        }
        DrawCurve(ax, ay, kArcPoints, false, frame);
    }
}

void DrawErrorBars(const float* x, const float* y, const float* err, int n, GraphFrame& frame)
{
    // Taking the min and max clamps correctly whichever way the page's y limits are ordered.
    const float lowest = std::min(frame.YPMIN, frame.YPMAX);
    const float highest = std::max(frame.YPMIN, frame.YPMAX);
    for (int j = 0; j < n; ++j) {
        if (Blank(x[j]) || Blank(y[j]) || Blank(err[j]) || !(err[j] > 0))
            continue;
        const float px = WorldToPageX(x[j], frame);
        const float py = WorldToPageY(y[j], frame);
        // The absolute value keeps d a length whatever the sign of YFACT.
        const float d = std::fabs(err[j] * frame.YFACT);
        // The pen moves up to the upper end, draws down to the lower end, and is then lifted back
        // to the point itself.
        PlotPen(px, std::clamp(py + d, lowest, highest), 3, frame);
        PlotPen(px, std::clamp(py - d, lowest, highest), 2, frame);
        PlotPen(px, py, 3, frame);
    }
}
