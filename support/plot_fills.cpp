// Rectangle, triangle and polygon fills of the plotting layer.
#include "support/plot_fills.h"

#include "kit/kit_graphics.h"
#include "support/plot_frames.h"
#include "support/plot_pixels.h"
#include "support/plot_state.h"
#include "support/value_checks.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// Colour index used by EraseRect and ClearPage.
constexpr int kWhiteIndex = 15;

void SolidFill()
{
    // Set before every rectangle fill in this file.
    IGrDashStyle(4, 1, 1);
}

// One side of a bar clamped into the limits; false when nothing of it is left.
bool ClampSide(float& a1, float& a2, float lo, float hi)
{
    // Empty or reversed limits leave the side untouched and count it as kept. For example, with
    // limits 0..5 a side 6..8 clamps to 5..5 and the bar is dropped.
    if (!(lo < hi))
        return true;
    // Both ends are clamped, so a bar wholly beyond one limit collapses onto it.
    a1 = std::clamp(a1, lo, hi);
    a2 = std::clamp(a2, lo, hi);
    return !NearlyEqual(a1, a2);
}

} // namespace

void FillRect(float x1, float y1, float x2, float y2, float width, int colour)
{
    const PlotState& ps = ThePlotState();
    // Plot units become device units by adding the origin, then scaling. The corners are sorted
    // into min and max for IGrTrapezium, and the width is scaled by sx.
    float ax = (x1 + ps.x0) * ps.sx;
    float bx = (x2 + ps.x0) * ps.sx;
    float ay = (y1 + ps.y0) * ps.sy;
    float by = (y2 + ps.y0) * ps.sy;
    IGrColourN(colour);
    SolidFill();
    IGrTrapezium(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by),
                 std::fabs(width * ps.sx), 2);
}

void EraseRect(float x1, float y1, float x2, float y2, float width)
{
    const PlotState& ps = ThePlotState();
    IGrColourN(kWhiteIndex);
    IGrTrapezium(x1 + ps.x0, y1 + ps.y0, x2 + ps.x0, y2 + ps.y0, width, 2);
}

void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int colour)
{
    const PlotState& ps = ThePlotState();
    IGrColourN(colour);
    IGrTriangle((x1 + ps.x0) * ps.sx, (y1 + ps.y0) * ps.sy, (x2 + ps.x0) * ps.sx, (y2 + ps.y0) * ps.sy,
                (x3 + ps.x0) * ps.sx, (y3 + ps.y0) * ps.sy);
}

void FillPolygon(float* x, float* y, int n, int colour)
{
    const PlotState& ps = ThePlotState();
    IGrColourN(colour);
    // A negative n counts as 0.
    int count = std::max(n, 0);
    for (int i = 0; i < count; ++i) {
        // The caller's arrays are overwritten with device coordinates.
        x[i] = (x[i] + ps.x0) * ps.sx;
        y[i] = (y[i] + ps.y0) * ps.sy;
    }
    IGrPolygonSimple(std::span<const float>(x, count), std::span<const float>(y, count), count);
}

void PixelRectFill(int px1, int py1, int px2, int py2, int colour, bool xorFill)
{
    // "E" selects exclusive-or writing. The mode is always reset to "N" afterwards.
    IGrWriteMode(xorFill ? "E" : "N");
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    PixelToPlot(x1, y1, px1, py2);
    PixelToPlot(x2, y2, px2, py1);
    SolidFill();
    // The fill width is the plot width of the pixel rectangle.
    FillRect(x1, y1, x2, y2, std::fabs(x2 - x1), colour);
    IGrWriteMode("N");
}

void ClearPage()
{
    SolidFill();
    // Fills the page area from 0..10 in x and 0..8 in y.
    FillRect(0, 0, 10, 8, 10, kWhiteIndex);
}

void FillBarClipped(float& x1, float& y1, float& x2, float& y2, float& width, int colour,
                    const GraphFrame& frame)
{
    // The caller's corners and width are changed to the clamped bar. Nothing is drawn when either
    // side collapses.
    if (!ClampSide(x1, x2, frame.XPMIN, frame.XPMAX))
        return;
    if (!ClampSide(y1, y2, frame.YPMIN, frame.YPMAX))
        return;
    width = x2 - x1;
    SolidFill();
    FillRect(x1, y1, x2, y2, width, colour);
}

void FillWorldPolygon(const float* x, const float* y, int n, int colour, const GraphFrame& frame)
{
    int count = std::max(n, 0);
    std::vector<float> px(static_cast<std::size_t>(count));
    std::vector<float> py(static_cast<std::size_t>(count));
    // Vertices at or beyond a limit are moved just inside it.
    auto pullInside = [](float v, float lo, float hi) {
        if (v > hi - 0.01f)
            return hi - 0.01f;
        if (v < lo + 0.001f)
            return lo + 0.01f;
        return v;
    };
    for (int i = 0; i < count; ++i) {
        // Offsets by the frame's origin, not the plot state's, with no scaling by sx or sy.
        px[i] = pullInside(WorldToPageX(x[i], frame), frame.XPMIN, frame.XPMAX) + frame.XORIG;
        py[i] = pullInside(WorldToPageY(y[i], frame), frame.YPMIN, frame.YPMAX) + frame.YORIG;
    }
    IGrWriteMode("N");
    IGrColourN(colour);
    SolidFill();
    IGrPolygonSimple(px, py, count);
}
