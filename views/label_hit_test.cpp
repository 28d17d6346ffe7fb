// testlab: which label of a view, and which part of it, lies under the mouse.
#include <cmath>

#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "views/velocity_labels.h"

namespace {

// Bundles the caller's out-parameters (best label, distance, part, handle, saved frame) with the
// mouse position, so every candidate updates them the same way.
struct HitState {
    int& index;
    float& distance;
    int& part;
    int& handle;
    GraphFrame& frameCopy;
    const GraphFrame& frame;
    float t; // mouse, page units
    float u;

    float DistanceTo(float worldX, float worldY) const
    {
        const float px = frame.XORIG + WorldToPageX(worldX, frame);
        const float py = frame.YORIG + WorldToPageY(worldY, frame);
        // Page distance from the mouse, e.g. offsets of 3 and 4 give 5. The 1e-10 keeps the root
        // above zero.
        return std::sqrt((px - t) * (px - t) + 1e-10f + (py - u) * (py - u));
    }

    void Select(int i, float d, int newPart, int newHandle)
    {
        index = i;
        distance = d;
        part = newPart;
        handle = newHandle;
        // The frame is saved with the winner, so the caller keeps the frame the label was picked
        // in.
        frameCopy = frame;
    }

    // A candidate point wins only when strictly nearer than the best so far.
    void Offer(int i, float worldX, float worldY, int newPart, int newHandle)
    {
        const float d = DistanceTo(worldX, worldY);
        if (d < distance)
            Select(i, d, newPart, newHandle);
    }
};

bool StrictlyBetween(float v, float a, float b)
{
    // Order-free bounds test, so it also works when page coordinates run reversed. Edges count as
    // outside.
    return std::fmin(a, b) < v && v < std::fmax(a, b);
}

} // namespace

void testlab(LabelTable& labels, int& index, float& distance, int ix, int iy, const GraphFrame& frame,
             GraphFrame& frameCopy, int& part, int& handle, int view, const GraphSettings& settings)
{
    // With labels switched off or absent, all out-parameters are left unchanged.
    if (labels.LabelCount < 1 || !settings.LVLabels)
        return;
    HitState hit{index, distance, part, handle, frameCopy, frame, WindowToPageX(ix), WindowToPageY(iy)};
    // -1 on a downward y axis; it flips the corner handles below.
    const float sign = frame.YSTEP < 0 ? -1.0f : 1.0f;

    for (int i = 1; i <= labels.LabelCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        // Labels that belong to other views are skipped.
        if (labels.IWINDOW[k] != view)
            continue;
        const float xc = labels.XCLAB[k];
        const float yc = labels.YCLAB[k];
        const float hw = 0.5f * labels.WDLAB[k];
        const float hh = 0.5f * labels.HILAB[k];
        // NaN positions are only reported; processing of the label continues.
        if (std::isnan(xc) || std::isnan(yc))
            ShowInfo("nan in testlab 1");
        const float pageX = frame.XORIG + WorldToPageX(xc, frame);
        const float pageY = frame.YORIG + WorldToPageY(yc, frame);
        if (std::isnan(pageX) || std::isnan(pageY))
            ShowInfo("nan in testlab 2");

        const float d = hit.DistanceTo(xc, yc);
        const bool inside = StrictlyBetween(hit.t, frame.XORIG + WorldToPageX(xc - hw, frame),
                                            frame.XORIG + WorldToPageX(xc + hw, frame)) &&
                            StrictlyBetween(hit.u, frame.YORIG + WorldToPageY(yc - hh, frame),
                                            frame.YORIG + WorldToPageY(yc + hh, frame));
        // Before any label is chosen (index 0), a centre wins only when the mouse lies inside its
        // box. Once one is chosen, any nearer centre takes over, inside or not.
        if (index == 0) {
            if (inside)
                hit.Select(i, std::fmin(distance, d), 0, 0);
        } else if (d < distance) {
            hit.Select(i, d, 0, 0);
        }

        // Edge midpoints: handle 2 on the left and right sides, -2 on the bottom and top. Each
        // offer compares against the distance just updated, so a handle wins only if it is nearer
        // than the centre.
        hit.Offer(i, xc - hw, yc, 0, 2);
        hit.Offer(i, xc + hw, yc, 0, 2);
        hit.Offer(i, xc, yc - hh, 0, -2);
        hit.Offer(i, xc, yc + hh, 0, -2);
        // Lower-left and upper-right corners are 1 as seen on the page, so the sign
        // follows a reversed y axis.
        hit.Offer(i, xc - hw, yc - hh, 0, static_cast<int>(sign));
        hit.Offer(i, xc - hw, yc + hh, 0, static_cast<int>(-sign));
        hit.Offer(i, xc + hw, yc - hh, 0, static_cast<int>(-sign));
        hit.Offer(i, xc + hw, yc + hh, 0, static_cast<int>(sign));

        // An arrow counts only when its tip differs from the centre by at least 1e-4 in x or y. A
        // winning tip reports part -1.
        const bool arrow =
            !(std::fabs(labels.XARRO[k] - xc) < 1e-4f && std::fabs(labels.YARRO[k] - yc) < 1e-4f);
        if (arrow)
            hit.Offer(i, labels.XARRO[k], labels.YARRO[k], -1, 0);
    }
}
