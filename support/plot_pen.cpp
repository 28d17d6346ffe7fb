// PlotPen and the scale, aspect and symbol size of the plotting layer.
#include "support/plot_pen.h"

#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_windows.h"
#include "support/plot_state.h"

namespace {

// Hue, lightness and saturation of palette indices 0..15; index 14 keeps the kit's.
constexpr int kPaletteHls[16][3] = {{0, 0, 100},    {300, 50, 100}, {60, 25, 100},  {60, 50, 100},
                                    {0, 50, 100},   {300, 25, 100}, {0, 25, 100},   {240, 25, 100},
                                    {240, 50, 100}, {180, 50, 100}, {180, 25, 100}, {120, 50, 100},
                                    {120, 25, 100}, {0, 33, 0},     {0, 0, 0},      {0, 100, 0}};
constexpr int kKitDefaultIndex = 14;
constexpr int kWhiteIndex = 15;

void DefinePalette()
{
    for (int i = 0; i < 16; ++i)
        if (i != kKitDefaultIndex)
            IGrPaletteSetHls(i, kPaletteHls[i][0], kPaletteHls[i][1], kPaletteHls[i][2]);
}

// Screen (x > 0) or printed page (y > 0): units, default font, origin and scale reset.
void InitialisePage(float x, float y)
{
    PlotState& ps = ThePlotState();
    ps.xorMode = false;
    ps.whiteMode = false;
    if (y > 0) {
        // A printed page: kit defaults, then a hard copy on the device of the print run.
        IGrResetState("HP");
        IGrHardCopy(" ");
    }
    if (x > 0) {
        if (ps.palettePending) {
            DefinePalette();
            ps.palettePending = false;
        }
        WindowFillRect(0xFFFFFF);
    }
    IGrUnits(0, 0, 10, 8);
    WGrTextFont(102, 1, 0.012f, 0.032f, "", 2);
    ps.sx = 1;
    ps.sy = 1;
    ps.x0 = 0;
    ps.y0 = 0;
}

void Pen(float x, float y, int pen, GraphFrame* frame)
{
    if (pen == 1 || pen == 16) {
        InitialisePage(x, y);
        return;
    }
    PlotState& ps = ThePlotState();
    int action = pen < 0 ? -pen : pen;
    if (action != 2 && action != 3)
        return;
    if (pen < 0) {
        ps.x0 = x;
        ps.y0 = y;
        if (frame) {
            frame->XORIG = x;
            frame->YORIG = y;
        }
        x = 0;
        y = 0;
    }
    float px = (x + ps.x0) * ps.sx;
    float py = (y + ps.y0) * ps.sy;
    if (action == 2) {
        // Selected before every line, so a colour set by a fill never leaks into it.
        IGrColourN(ps.whiteMode ? kWhiteIndex : ps.currentColour);
        if (ps.xorMode && !ps.whiteMode)
            IGrPenLineTo(ps.lastX, ps.lastY);
        IGrPenLineTo(px, py);
    } else {
        IGrPenMoveTo(px, py);
    }
    ps.lastX = px;
    ps.lastY = py;
}

} // namespace

void PlotPen(float x, float y, int pen, GraphFrame& frame)
{
    Pen(x, y, pen, &frame);
}

void PlotPen(float x, float y, int pen)
{
    Pen(x, y, pen, nullptr);
}

void SetPlotScale(float sx, float sy)
{
    ThePlotState().sx = sx;
    ThePlotState().sy = sy;
}

void SetAspect(float ax, float ay)
{
    PlotState& ps = ThePlotState();
    if (ax > 0 && ay > 0) {
        ps.ax = ax;
        ps.ay = ay;
        ps.aspectOn = true;
    } else {
        ps.aspectOn = false;
    }
}

void SetSymbolSize(float size)
{
    ThePlotState().symbolSize = size;
}

float GetSymbolSize()
{
    return ThePlotState().symbolSize;
}
