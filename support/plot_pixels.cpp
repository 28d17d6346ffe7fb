// Conversions between plot units and window pixels.
#include "support/plot_pixels.h"

#include "kit/kit_graphics.h"
#include "support/plot_state.h"

namespace {

// A factor of 0 or less cannot stretch text: the aspect goes off.
void DropBadAspect(PlotState& ps)
{
    if (ps.ax <= 0 || ps.ay <= 0)
        ps.aspectOn = false;
}

} // namespace

void PlotToPixel(float x, float y, int& px, int& py)
{
    const PlotState& ps = ThePlotState();
    // The aspect factors stretch x and y before the origin and scale are applied, as in PlotPen's
    // page mapping.
    float ax = ps.aspectOn ? ps.ax : 1.0f;
    float ay = ps.aspectOn ? ps.ay : 1.0f;
    IGrUnitsToPixels((x * ax + ps.x0) * ps.sx, (y * ay + ps.y0) * ps.sy, px, py);
}

void PlotToPixelScaled(float x, float y, int& px, int& py)
{
    PlotState& ps = ThePlotState();
    DropBadAspect(ps);
    // Here the scale applies before the origin is added, and the aspect never applies.
    // DropBadAspect only clears the flag.
    IGrUnitsToPixels(x * ps.sx + ps.x0, y * ps.sy + ps.y0, px, py);
}

void PixelToPlot(float& x, float& y, int px, int py)
{
    PlotState& ps = ThePlotState();
    DropBadAspect(ps);
    float u = 0;
    float v = 0;
    IGrPixelToUnits(px, py, u, v);
    if (ps.aspectOn) {
        u /= ps.ax;
        v /= ps.ay;
    }
    // Undoes the scale and then the origin, the reverse of PlotPen's (x + x0) * sx.
    x = u / ps.sx - ps.x0;
    y = v / ps.sy - ps.y0;
    if (ps.aspectOn) {
        x /= ps.ax;
        y /= ps.ay;
    }
}

void PlotOriginOffset(float& x, float& y, float& s)
{
    x = -ThePlotState().x0;
    y = -ThePlotState().y0;
    // The scale is reported as 1 whatever sx and sy are.
    s = 1.0f;
}
