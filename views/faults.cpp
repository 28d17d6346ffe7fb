// DrawFaults: fault positions of the model on a graph.
#include "views/faults.h"

#include "support/plot_modes.h"
#include "support/plot_world_pen.h"

void DrawFaults(const LayeredModel& model, GraphFrame& frame, const GraphSettings& settings)
{
    if (model.NFAULTS < 1)
        return;
    SetColour(settings.KFAULT);
    const float left = frame.XSTART;
    // World end of the x range is the start plus interval count times step, e.g. 0 + 5 * 20 = 100.
    // The top is found the same way.
    const float right = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
    const float bottom = frame.YSTART;
    const float top = frame.YSTART + static_cast<float>(frame.NYINT) * frame.YSTEP;
    // Stops at the first index FAULTPOS does not hold, even when NFAULTS is larger.
    for (int i = 1; i <= model.NFAULTS && model.FAULTPOS.Contains(i); ++i) {
        const float x = model.FAULTPOS(i);
        // Faults outside the range are skipped whole, so no line is drawn past the frame's edges.
        if (left <= x && x <= right) {
            MoveToWorld(x, bottom, frame);
            DrawToWorld(x, top, frame);
        }
    }
}
