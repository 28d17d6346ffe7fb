// The main display.
#include "shell/main_display.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/forward_mrg.h"
#include "shell/child_windows.h"
#include "shell/main_graph_settings.h"
#include "shots/status_bar_layout.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/boreholes.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/model_and_times.h"
#include "views/model_section.h"
#include "views/result_sections.h"
#include "views/time_difference_plot.h"
#include "views/travel_time_plot.h"
#include "views/velocity_labels.h"

namespace {

constexpr int kSplitWindowFlags = kWindowStandard | kWindowOwnedByMain;
constexpr char kSplitWindowTitle[] = "Soldanet Limited Data Split";
// Page units: a half panel is 3 high and the page is 6. The lower panel runs from 1.25 to 4.25,
// and the upper panel from 4.25 to 7.25, so the two meet. A full-page panel runs from 1.25 to
// 7.25.
constexpr float kPanelHeight = 3.0f;
constexpr float kPageHeight = 6.0f;
constexpr float kUpperOrigin = 4.25f;
constexpr float kLowerOrigin = 1.25f;
// The view number the travel-time plot's velocity labels are stored under; the mouse code tests
// labels under the same number.
constexpr int kTravelTimeView = 1;

bool ModelHasBodiesOrTopography(const LayeredModel& model)
{
    return model.NBOD > 0 || model.NTOPO > 0;
}

// Draws the data panel; returns its height, which the model panel takes.
float DrawDataPanel(MainState& state, const GraphSettings& settings)
{
    const ViewFlags& view = state.settings.view;
    ProjectData& p = state.project;
    float height = kPanelHeight;
    float originY = kUpperOrigin;
    // With the split window open and a model to show, the data panel gets a whole page of its own
    // in that window, starting at the lower origin.
    if (view.LSplitWindow && ModelPanelHasContent(state)) {
        OpenSplitWindow(state);
        // Every window keeps its own drawing state: start the plotting layer on this
        // one too (which clears it).
        PlotPen(1.0f, 0.0f, 1, p.travelTimeFrame);
        height = kPageHeight;
        originY = kLowerOrigin;
    }
    // The clear runs after any switch to the split window, so it clears the window that is about
    // to be drawn.
    ClearPage();

    // The data panel fills the page when the model panel would be empty: either no model display
    // outside Assign Arrivals, or a 2-D model with neither bodies nor topography.
    const bool fullPage = (view.IModelDisplay <= kModelNone && !state.app.AssignArrivals) ||
                          (view.IModelDisplay == kModel2D && !ModelHasBodiesOrTopography(p.model));
    const float panelHeight = fullPage ? kPageHeight : height;
    const float panelOrigin = fullPage ? kLowerOrigin : originY;
    // Axis labels go below the panel whenever nothing is drawn under it.
    const bool bottomLabels = fullPage || view.LSplitWindow;

    // The velocity section is drawn only when the composite data are valid; otherwise the travel
    // times are drawn.
    if (view.IDataDisplay == kDataVelocity && p.composite.DDVALID) {
        // The velocity section keeps the panel height even alone on the page.
        SetPanel(p.velocityFrame, panelOrigin, height, bottomLabels);
        PlotVelocitySection(p.velocityFrame, p.composite, settings);
    } else {
        int status = 0;
        SetPanel(p.travelTimeFrame, panelOrigin, panelHeight, bottomLabels);
        PlotTravelTimes(p.travelTimeFrame, p.spread, status, settings);
        if (view.LVLabels)
            DrawVelLabels(p.labels, kTravelTimeView, p.travelTimeFrame, settings);
    }
    // The frame is stored and zoomed as a half-page panel.
    SetPanel(p.travelTimeFrame, p.travelTimeFrame.YORIG, height, false);
    // 3 in the main window leaves the other half to the model panel; 6 in the split window lets
    // the model panel take the whole main page.
    return height;
}

// Sizes the frame of the selected model display to the height left by the data panel and draws it.
// An unknown or 'none' mode draws nothing.
void DrawModelPanel(MainState& state, float height, const GraphSettings& settings, bool drawRays)
{
    ProjectData& p = state.project;
    const bool boreholes = state.settings.view.BOREH;
    int status = 0;
    switch (state.settings.view.IModelDisplay) {
    case kModel2D:
        SetPanelHeight(p.modelFrame, height);
        PlotModelSection(p.modelFrame, p.model, p.grid, p.labels, state.velRange, settings);
        if (boreholes)
            DrawBoreholes(p.modelFrame, p.spread, p.model, false, settings);
        if (drawRays)
            DrawRayPaths(p.model, p.modelFrame, [&](GraphFrame& frame) {
                // The ray paths are drawn by a forward calculation, and the statistics setting is
                // passed on to it.
                ForwardMRG(p.spread, p.model, frame, false, false, state.settings.view.LSTATS);
            });
        break;
    case kModelGrmTimeDepth:
        SetPanelHeight(p.timeDepthFrame, height);
        PlotTimeDepthSection(p.timeDepthFrame, p.composite, p.model, status, p.labels, state.velRange,
                             settings);
        break;
    case kModelGrmDepth:
        SetPanelHeight(p.depthFrame, height);
        PlotDepthSection(p.depthFrame, p.composite, p.model, status, p.labels, state.velRange, settings);
        if (boreholes)
            DrawBoreholes(p.depthFrame, p.spread, p.model, true, settings);
        break;
    case kModelGrmElevation:
        SetPanelHeight(p.elevationFrame, height);
        PlotElevationSection(p.elevationFrame, p.composite, status, p.model, p.labels, state.velRange,
                             settings);
        if (boreholes)
            DrawBoreholes(p.elevationFrame, p.spread, p.model, false, settings);
        break;
    default:
        break;
    }
}

} // namespace

bool ModelPanelHasContent(const MainState& state)
{
    const int mode = state.settings.view.IModelDisplay;
    // The section modes are taken as the numeric range from kModelGrmTimeDepth to
    // kModelGrmElevation, so those constants must stay consecutive.
    return (mode >= kModelGrmTimeDepth && mode <= kModelGrmElevation) ||
           (mode == kModel2D && ModelHasBodiesOrTopography(state.project.model));
}

void OpenSplitWindow(MainState& state)
{
    WindowRegistry& windows = state.settings.windows;
    // An open split window only has its placement recorded. Otherwise one is created at the stored
    // placement.
    if (windows.splitWindow > 0) {
        RecordPlacement(windows.splitWindow, windows.split);
    } else {
        WindowSetCurrent(0);
        WindowSpec spec;
        spec.flags = kSplitWindowFlags;
        spec.x = windows.split.x;
        spec.y = windows.split.y;
        spec.width = windows.split.width;
        spec.height = windows.split.height;
        spec.title = kSplitWindowTitle;
        windows.splitWindow = WindowOpenChild(spec);
        // When creation fails, the handle is reset to 0 and the current window is left unchanged.
        if (windows.splitWindow <= 0) {
            windows.splitWindow = 0;
            return;
        }
        WindowReposition(windows.split.width, windows.split.height, windows.split.x, windows.split.y,
                         windows.split.state);
    }
    WindowSetCurrent(windows.splitWindow);
    // The shot window's status bar layout is applied each time the window is made current.
    WStatusBarLayout(static_cast<int>(kShotStatusBarLayout.size()), kShotStatusBarLayout);
    WindowBringToTop(windows.splitWindow);
    WindowTitle(kSplitWindowTitle);
}

void DrawMainDisplay(MainState& state)
{
    // Ray paths follow the Draw Rays setting.
    DrawMainDisplay(state, state.settings.view.LRAYS);
}

void DrawMainDisplay(MainState& state, bool drawRays)
{
    // The redraw wipes whatever was drawn in exclusive-or.
    RubberBand& band = state.rubberBand;
    // Zero means no highlighted shot, label or time-difference curve is on screen, so later
    // toggles will not erase figures that no longer exist.
    band.highlightedShot = band.highlightedLabel = band.timeDiffShot = 0;
    WindowSetCurrent(0);
    WindowFillRect();
    ProjectData& p = state.project;
    if (p.spread.shotCount <= 0)
        return;
    // The plotting layer is started on the main window; DrawDataPanel repeats this step for the
    // split window.
    PlotPen(1.0f, 0.0f, 1, p.travelTimeFrame);
    const GraphSettings settings = MainGraphSettings(state);
    // Without a data panel, the model panel takes the whole page.
    float height = kPageHeight;
    if (state.settings.view.IDataDisplay > kDataNone)
        height = DrawDataPanel(state, settings);
    // The data panel may have left the split window current.
    WindowSetCurrent(0);
    // In Assign Arrivals the time-difference plot takes the model panel's place.
    if (state.app.AssignArrivals) {
        PlotTimeDifferences(state.timeDiffFrame, settings);
        return;
    }
    DrawModelPanel(state, height, settings, drawRays);
}
