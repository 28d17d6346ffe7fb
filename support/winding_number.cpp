// Winding number as the sum of the angles the polygon's edges subtend at the point.
#include "support/winding_number.h"

#include <algorithm>
#include <cmath>

namespace {

// Limits coordinates to ±1e8 so that the products of squared distances stay finite. NaN passes
// through the clamp unchanged.
double Limited(float v)
{
    return std::clamp(static_cast<double>(v), -1e8, 1e8);
}

} // namespace

int WindingNumber(float px, float py, const float* x, const float* y, int n)
{
    if (n < 1)
        return 0;
    const double ppx = Limited(px);
    const double ppy = Limited(py);
    double prevX = Limited(x[n - 1]);
    double prevY = Limited(y[n - 1]);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double xi = Limited(x[i]);
        const double yi = Limited(y[i]);
        // Skips a repeated vertex, an edge of zero length.
        if (xi == prevX && yi == prevY)
            continue;
        const double ux = prevX - ppx, uy = prevY - ppy;
        const double vx = xi - ppx, vy = yi - ppy;
        const double h = (ux * ux + uy * uy) * (vx * vx + vy * vy);
        // A NaN coordinate gives 0.
        if (std::isnan(h))
            return 0;
        if (h <= 0.0)
            return -1; // on a vertex
        // The clamp keeps rounding from taking acos outside its domain. The 1e-30 keeps the
        // divisor positive.
        const double c = std::clamp((ux * vx + uy * vy) / std::sqrt(h + 1e-30), -1.0, 1.0);
        const double angle = std::acos(c);
        // The sign of s gives the edge's turning direction around the point. A zero means the
        // point is collinear with the edge: angle 0 puts it beyond an end, and a nonzero angle
        // puts it between the ends.
        const double s = (prevX - xi) * (yi - ppy) - (prevY - yi) * (xi - ppx);
        if (s == 0.0) {
            if (angle != 0.0)
                return -1; // on an edge
        } else {
            sum += s > 0.0 ? angle : -angle;
        }
        prevX = xi;
        prevY = yi;
    }
    // The angles are summed in full turns and rounded. Inside a square, four quarter turns give 1.
    return static_cast<int>(std::abs(sum / 6.28319) + 0.5);
}

int WindingNumberExact(float px, float py, const float* x, const float* y, int n)
{
    if (n < 1)
        return 0;
    const double ppx = px;
    const double ppy = py;
    int winding = 0;
    double x0 = x[n - 1];
    double y0 = y[n - 1];
    for (int i = 0; i < n; ++i) {
        const double x1 = x[i];
        const double y1 = y[i];
        // cross is positive when the point lies left of the edge from (x0, y0) to (x1, y1).
        const double cross = (x1 - x0) * (ppy - y0) - (ppx - x0) * (y1 - y0);
        if (cross == 0 && std::min(x0, x1) <= ppx && ppx <= std::max(x0, x1) && std::min(y0, y1) <= ppy &&
            ppy <= std::max(y0, y1))
            return -1;
        // Counts upward crossings with the point on the left and downward ones with it on the
        // right. The half-open test y0 <= py < y1 counts a vertex at the point's level only once.
        // For the unit square and (0.5, 0.5), only edge (1,0)-(1,1) counts, with cross 0.5, giving
        // 1.
        if (y0 <= ppy) {
            if (y1 > ppy && cross > 0)
                ++winding;
        } else if (y1 <= ppy && cross < 0) {
            --winding;
        }
        x0 = x1;
        y0 = y1;
    }
    // The absolute value makes clockwise outlines count like counterclockwise ones.
    return std::abs(winding);
}
