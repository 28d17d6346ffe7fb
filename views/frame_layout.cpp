// Panel layouts of the main window and the GRM window.
#include "views/frame_layout.h"

#include <cmath>

#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"

namespace {

// Page length of one interval. Frames start all-zero, so a count may still be 0: the
// old length is kept then rather than dividing by it.
float IntervalLength(float span, int count, float oldLength)
{
    // For example, a span of 8 over 5 intervals gives 1.6. With 0 intervals the old length stays.
    return count > 0 ? span / static_cast<float>(count) : oldLength;
}

void PlaceMainPanel(GraphFrame& frame, float yOrigin)
{
    // Fixed 8 x 3 page panel; interval lengths follow from the counts the scaling left in the
    // frame.
    frame.XPMAX = 8.0f;
    frame.YPMAX = 3.0f;
    frame.XLEN = IntervalLength(8.0f, frame.NXINT, frame.XLEN);
    frame.YLEN = IntervalLength(3.0f, frame.NYINT, frame.YLEN);
    // Every panel starts 1.25 page units in from the left, leaving room for the y labels and
    // caption.
    frame.XORIG = 1.25f;
    frame.YORIG = yOrigin;
}

} // namespace

void ResetMainFrames(GraphFrame& travelTimeFrame, GraphFrame& lowerFrame)
{
    // The upper panel sits at y 4.25, exactly on top of the lower 3-unit panel at 1.25. Its
    // distance labels are off, because the lower panel shows them.
    PlaceMainPanel(travelTimeFrame, 4.25f);
    travelTimeFrame.XPMIN = 0.0f;
    travelTimeFrame.LBOTTOM = FrameLogical(false);
    travelTimeFrame.LLEFT = FrameLogical(true);
    travelTimeFrame.LRIGHT = FrameLogical(true);

    // The axis is copied before placement, so PlaceMainPanel's page sizes and lengths are applied
    // over the copy.
    CopyXAxis(lowerFrame, travelTimeFrame);
    PlaceMainPanel(lowerFrame, 1.25f);
    lowerFrame.LBOTTOM = FrameLogical(true);
    lowerFrame.LLEFT = FrameLogical(true);
    lowerFrame.LRIGHT = FrameLogical(true);
}

void LayoutFramePanels(std::span<GraphFrame> frames, float height, float width)
{
    const std::size_t n = frames.size();
    for (std::size_t k = 0; k < n; ++k) {
        GraphFrame& f = frames[k];
        f.XPMAX = width;
        f.YPMAX = height;
        f.XLEN = IntervalLength(f.XPMAX, f.NXINT, f.XLEN);
        f.YLEN = IntervalLength(f.YPMAX, f.NYINT, f.YLEN);
        f.XPMIN = 0.0f;
        f.XORIG = 1.25f;
        f.YORIG = 1.25f;
    }
    // A lone panel gets labels on all three sides. Panels after the second keep whatever label
    // flags they had.
    if (n == 1) {
        frames[0].LLEFT = FrameLogical(true);
        frames[0].LRIGHT = FrameLogical(true);
        frames[0].LBOTTOM = FrameLogical(true);
    } else if (n >= 2) {
        GraphFrame& second = frames[1];
        // Panel 2's y axis is turned to run downward from its old end. For example, YSTART 0 with
        // 4 steps of 25 becomes YSTART 100 with step -25.
        second.YSTART += static_cast<float>(second.NYINT) * std::fabs(second.YSTEP);
        second.YSTEP = -std::fabs(second.YSTEP);
        second.LLEFT = FrameLogical(true);
        second.LRIGHT = FrameLogical(false);
        second.LBOTTOM = FrameLogical(false);
        // Panel 1 labels right and bottom, panel 2 labels left, so the labels of the overlaid
        // panels do not fall on each other.
        frames[0].LLEFT = FrameLogical(false);
        frames[0].LRIGHT = FrameLogical(true);
        frames[0].LBOTTOM = FrameLogical(true);
    }
}

void SetPanelHeight(GraphFrame& frame, float height)
{
    // Without intervals YLEN is kept, avoiding a division by zero.
    if (frame.NYINT > 0)
        frame.YLEN = height / static_cast<float>(frame.NYINT);
}

void SetPanel(GraphFrame& frame, float originY, float height, bool bottomLabels)
{
    frame.YORIG = originY;
    SetPanelHeight(frame, height);
    frame.LBOTTOM = FrameLogical(bottomLabels);
}
