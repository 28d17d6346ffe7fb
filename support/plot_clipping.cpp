// The clip window and the clipping pen.
#include "support/plot_clipping.h"

#include "support/plot_pen.h"
#include "support/plot_state.h"

// This window is tested by ClippedPen and used by DashLimits. Clearing clippingOff lets dashes use
// the window instead of the unbounded limits.
void SetClipWindow(float xmin, float xmax, float ymin, float ymax)
{
    PlotState& ps = ThePlotState();
    ps.clipXMin = xmin;
    ps.clipXMax = xmax;
    ps.clipYMin = ymin;
    ps.clipYMax = ymax;
    ps.clipWindowOn = true;
    ps.clippingOff = false;
}

// clippingOff makes DashLimits use ±1e10, so dashes run unclipped.
void ClipOff()
{
    ThePlotState().clipWindowOn = false;
    ThePlotState().clippingOff = true;
}

void ClipAgainstEdge(float& a1, float& b1, float& a2, float& b2, float limit, bool lower, bool& visible)
{
    // a is the coordinate tested against the limit and b is the other one; ClipSegment swaps x and
    // y for the y limits. On an upper limit an end exactly on it counts as outside, so a segment
    // lying wholly on an upper limit is invisible.
    bool out1 = lower ? a1 < limit : a1 >= limit;
    bool out2 = lower ? a2 < limit : a2 >= limit;
    visible = !(out1 && out2);
    if (!visible)
        return;
    // A cut end moves onto the limit; only an end beyond it (not on it) is cut.
    bool cut1 = lower ? a1 < limit : a1 > limit;
    bool cut2 = lower ? a2 < limit : a2 > limit;
    if (!cut1 && !cut2)
        return;
    // At most one end is cut here, because visible rules out both ends being beyond the limit. The
    // divisor is therefore nonzero: one end lies beyond the limit and the other does not.
    float b = b1 + (b2 - b1) * (limit - a1) / (a2 - a1);
    if (cut1) {
        a1 = limit;
        b1 = b;
    } else {
        a2 = limit;
        b2 = b;
    }
}

void ClipSegment(float& x1, float& y1, float& x2, float& y2, float xmin, float xmax, float ymin, float ymax,
                 bool& visible)
{
    // Works on copies, so a segment found invisible leaves the caller's ends untouched.
    float cx1 = x1;
    float cy1 = y1;
    float cx2 = x2;
    float cy2 = y2;
    ClipAgainstEdge(cx1, cy1, cx2, cy2, xmin, true, visible);
    if (visible)
        ClipAgainstEdge(cx1, cy1, cx2, cy2, xmax, false, visible);
    if (visible)
        ClipAgainstEdge(cy1, cx1, cy2, cx2, ymin, true, visible);
    if (visible)
        ClipAgainstEdge(cy1, cx1, cy2, cx2, ymax, false, visible);
    if (!visible)
        return;
    x1 = cx1;
    y1 = cy1;
    x2 = cx2;
    y2 = cy2;
}

void ClippedPen(float x, float y, int pen, GraphFrame& frame)
{
    PlotState& ps = ThePlotState();
    // Pens other than 2 and 3 pass straight through, and pen 1 also switches the window off. With
    // the window off, pens 2 and 3 pass through but still record the position, so the first
    // clipped segment starts from it.
    if (!ps.clipWindowOn || (pen != 2 && pen != 3)) {
        if (pen == 1)
            ps.clipWindowOn = false;
        if (pen == 2 || pen == 3) {
            ps.clipLastX = x;
            ps.clipLastY = y;
            ps.clipLastInside = true;
        }
        PlotPen(x, y, pen, frame);
        return;
    }
    bool inside = ps.clipXMin <= x && x <= ps.clipXMax && ps.clipYMin <= y && y <= ps.clipYMax;
    // A move outside the window draws nothing and is only recorded.
    if (pen == 3) {
        if (inside)
            PlotPen(x, y, 3, frame);
    } else if (ps.clipLastInside && inside) {
        PlotPen(x, y, 2, frame);
    } else {
        float x1 = ps.clipLastX;
        float y1 = ps.clipLastY;
        float x2 = x;
        float y2 = y;
        bool visible = false;
        ClipSegment(x1, y1, x2, y2, ps.clipXMin, ps.clipXMax, ps.clipYMin, ps.clipYMax, visible);
        if (visible) {
            if (!ps.clipLastInside)
                PlotPen(x1, y1, 3, frame);
            PlotPen(x2, y2, 2, frame);
        }
    }
    // The position is recorded even when nothing was drawn, so the next segment starts at the true
    // previous point.
    ps.clipLastX = x;
    ps.clipLastY = y;
    ps.clipLastInside = inside;
}
