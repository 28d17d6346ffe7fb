// Pen moves in world units.
#include "support/plot_world_pen.h"

#include "support/plot_frames.h"
#include "support/plot_pen.h"

#include <cmath>

void MoveToWorld(float x, float y, GraphFrame& frame)
{
    // The same page conversion as DrawToWorld, passed to PlotPen with code 3 where DrawToWorld
    // passes 2.
    PlotPen(WorldToPageX(x, frame), WorldToPageY(y, frame), 3, frame);
}

void DrawToWorld(float x, float y, GraphFrame& frame)
{
    PlotPen(WorldToPageX(x, frame), WorldToPageY(y, frame), 2, frame);
}

void DrawSlopeLine(GraphFrame& f, float s)
{
    // For |s| above 1, the y end points are the frame's half y extent hy divided by s. For
    // example, NYINT 10, YSTEP 1 and s 2 give hy 5 and y values -2.5 and 2.5. Otherwise the x end
    // points are the half x extent times s.
    if (std::fabs(s) > 1) {
        float hy = static_cast<float>(f.NYINT) * 0.5f * f.YSTEP;
        MoveToWorld(f.XSTART, -hy / s, f);
        DrawToWorld(f.XSTART + static_cast<float>(f.NXINT) * f.XSTEP, hy / s, f);
    } else {
        float hx = static_cast<float>(f.NXINT) * 0.5f * f.XSTEP * s;
        MoveToWorld(-hx, f.YSTART, f);
        DrawToWorld(hx, f.YSTART + static_cast<float>(f.NYINT) * f.YSTEP, f);
    }
}
