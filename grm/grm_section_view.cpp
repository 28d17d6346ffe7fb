// PlotGRMSections.
#include "grm/grm_section_view.h"

#include "grm/grm_segment_panels.h"
#include "kit/kit_windows.h"
#include "support/plot_fills.h"
#include "support/plot_pen.h"
#include "views/boreholes.h"
#include "views/frame_layout.h"
#include "views/result_sections.h"

namespace {

// A shared page has a 3-high velocity panel at 4.25 above the lower panel. In a split view each
// panel has its own window, so it is 6 high with its origin at 1.25.
constexpr float kPanelHeight = 3.0f;
constexpr float kPageHeight = 6.0f;
constexpr float kUpperOrigin = 4.25f;
constexpr float kLowerOrigin = 1.25f;

// Modes 1 and 4, and any other value, map to the time-depth frame.
GraphFrame& LowerFrame(int mode, const GrmSectionFrames& frames)
{
    switch (mode) {
    case kGrmDepth:
    case kGrmDepthComposite:
        return frames.depth;
    case kGrmElevation:
    case kGrmElevationComposite:
        return frames.elevation;
    default:
        return frames.timeDepth;
    }
}

void DrawUpper(int mode, const GrmSectionSources& s, GraphFrame& frame, const GraphSettings& settings)
{
    // Modes up to 3 draw the GRM segments' velocities, and modes 4 to 6 draw the composite
    // section's velocities.
    if (mode <= kGrmElevation)
        PlotGRMVelocityPanel(frame, s.results, settings);
    else
        PlotVelocitySection(frame, s.section, settings);
}

void DrawLower(int mode, const GrmSectionSources& s, GraphFrame& frame, const GraphSettings& settings)
{
    // The status of the elevation work array and of the colour fill is not shown here:
    // a panel that could not be filled is still framed.
    int status = 0;
    switch (mode) {
    case kGrmTimeDepth:
        PlotGRMTimeDepthPanel(frame, s.results, s.model, settings);
        break;
    case kGrmDepth:
        PlotGRMDepthPanel(frame, s.results, s.model, settings);
        break;
    case kGrmElevation:
        PlotGRMElevationPanel(frame, s.results, status, s.model, s.grid, settings);
        break;
    case kGrmTimeDepthComposite:
        PlotTimeDepthSection(frame, s.section, s.model, status, s.labels, s.range, settings);
        break;
    case kGrmDepthComposite:
        PlotDepthSection(frame, s.section, s.model, status, s.labels, s.range, settings);
        break;
    default:
        PlotElevationSection(frame, s.section, status, s.model, s.labels, s.range, settings);
        break;
    }
    // The time-depth modes have no depth axis, so boreholes are drawn only in the depth and
    // elevation modes.
    if (settings.BOREH && mode != kGrmTimeDepth && mode != kGrmTimeDepthComposite) {
        const bool depthView = mode == kGrmDepth || mode == kGrmDepthComposite;
        DrawBoreholes(frame, s.survey, s.model, depthView, settings);
    }
}

} // namespace

void PlotGRMSections(int mode, const GrmSectionSources& sources, const GrmSectionFrames& frames, bool print,
                     const GrmSectionWindows& windows, const GraphSettings& settings)
{
    bool drawUpper = true;
    bool drawLower = true;
    float height = kPanelHeight;
    float origin = kUpperOrigin;
    // A split request with no openSplitWindow set falls back to the single-window layout.
    const bool split = windows.split && windows.openSplitWindow;
    if (split) {
        const int splitWindow = windows.openSplitWindow();
        ClearPage();
        // When printing, the upper panel is drawn only if the event came from the split window,
        // and the lower panel only if it came from the main window. On the screen both panels are
        // drawn.
        if (print) {
            drawUpper = windows.eventWindow == splitWindow;
            drawLower = windows.eventWindow == 0;
        }
        height = kPageHeight;
        origin = kLowerOrigin;
    }
    if (print)
        PlotPen(0, 1, 1);
    else
        PlotPen(1, 0, 1);
    // Alone in its window the velocity panel needs its own distance labels.
    SetPanel(frames.velocity, origin, height, split);
    // The velocity frame is laid out before this check, so an out-of-range mode still rewrites it
    // but draws nothing.
    if (mode < kGrmTimeDepth || mode > kGrmElevationComposite)
        return;
    if (drawUpper)
        DrawUpper(mode, sources, frames.velocity, settings);
    // openSplitWindow may have made the split window current, and the lower panel always belongs
    // in the main window.
    WindowSetCurrent(0);
    GraphFrame& lower = LowerFrame(mode, frames);
    // The lower panel takes the same height as the velocity panel: 3, or 6 when split.
    SetPanelHeight(lower, height);
    if (drawLower)
        DrawLower(mode, sources, lower, settings);
}
