// DrawBoreholes: borehole positions and depths on a frame.
#include "views/boreholes.h"

#include <cmath>

#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_numbers.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "views/section_columns.h"

namespace {

// Half-width of each borehole's foot in page units; it is converted to world x units below.
constexpr float kFootHalfWidth = 0.03f; // page units
constexpr float kNumberHeight = 0.08f;

} // namespace

void DrawBoreholes(GraphFrame& frame, const Spread& spread, const LayeredModel& model, bool depthView,
                   const GraphSettings& settings)
{
    // With no boreholes the function returns before it changes the frame's ticks, the pen origin
    // or the colour.
    if (spread.NBH < 1)
        return;
    frame.LTICK = FrameLogical(true);
    frame.TICKLEN = 0.12f;
    // Pen code -3 moves the plotting origin to the frame's origin, as BeginCurvePlot also does.
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    SetColour(settings.KBORE);
    // The page half-width divided by XFACT gives the foot's half-width in world x, e.g. 0.03 /
    // 0.01 = 3. A zero XFACT gives a foot of zero width instead of a division by zero.
    const float w = frame.XFACT != 0 ? kFootHalfWidth / frame.XFACT : 0;
    for (int i = 1; i <= spread.NBH; ++i) {
        // Stops at the first hole whose position, depth or number array lacks index i, so a short
        // array ends the loop instead of being read out of range.
        if (!spread.BHPOS.Contains(i) || !spread.BHDEPTH.Contains(i) || !spread.NUMBERBH.Contains(i))
            break;
        const float x = spread.BHPOS(i);
        const float top = depthView ? 0.0f : TopographyAt(model, x);
        // On an elevation axis the hole hangs below the topography, e.g. topography 120 and depth
        // 15 give a bottom at 105. On a depth axis it runs from 0 down to the depth.
        const float bottom = depthView ? spread.BHDEPTH(i) : top - spread.BHDEPTH(i);
        MoveToWorld(x, top, frame);
        DrawToWorld(x, bottom, frame);
        // The foot is one stroke from x - w to x + w through the bottom point.
        DrawToWorld(x - w, bottom, frame);
        DrawToWorld(x + w, bottom, frame);
        // The number is drawn rotated by 90, 0.04 page units left of the hole and 0.08 above its
        // top.
        PlotNumber(WorldToPageX(x, frame) - 0.04f, WorldToPageY(top, frame) + 0.08f, kNumberHeight,
                   static_cast<float>(spread.NUMBERBH(i)), 90, -1);
    }
}
