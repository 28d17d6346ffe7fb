// View commands of the main window.
#include "shell/view_commands.h"

#include "dialogs/model_parameters.h"
#include "dialogs/plot_colors_dialog.h"
#include "kit/kit_windows.h"
#include "model/simple_refraction.h"
#include "shell/child_windows.h"
#include "shell/edit_commands.h"
#include "shell/main_display.h"
#include "shell/main_graph_settings.h"
#include "shell/menu_states.h"
#include "shell/project_steps.h"
#include "support/message_boxes.h"
#include "support/plot_frame_copies.h"
#include "views/axis_scaling.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/section_scaling.h"

#include <algorithm>
#include <array>

namespace {

// Mode and switch changes made before any data is read still update the flags and menus, but
// nothing is drawn.
void Redraw(MainState& state)
{
    if (state.app.DataLoaded)
        DrawMainDisplay(state);
}

// The 2D model and any mode not listed use modelFrame, the same frame UnzoomCommand rescales for
// kModel2D.
GraphFrame& ModelPanelFrame(ProjectData& p, int modelDisplay)
{
    switch (modelDisplay) {
    case kModelGrmTimeDepth:
        return p.timeDepthFrame;
    case kModelGrmDepth:
        return p.depthFrame;
    case kModelGrmElevation:
        return p.elevationFrame;
    default:
        return p.modelFrame;
    }
}

// The model-panel frames follow the travel-time frame's distance axis.
void ShareDistanceAxis(ProjectData& p)
{
    // Every model-panel frame gets the axis, including those not shown, so a later change of model
    // display keeps the panels aligned in distance.
    for (GraphFrame* f : {&p.modelFrame, &p.timeDepthFrame, &p.depthFrame, &p.elevationFrame})
        CopyXAxis(*f, p.travelTimeFrame);
}

} // namespace

// Only the rubber-band flag and the mode's menu change; nothing is redrawn here.
void ZoomCommand(MainState& state)
{
    state.settings.view.LZOOM = !state.settings.view.LZOOM;
    SyncMenuForMode(state);
}

void UnzoomCommand(MainState& state)
{
    if (!state.app.DataLoaded)
        return;
    ProjectData& p = state.project;
    WindowSetCurrent(0);
    // The frames are stored before any rescale so that LastZoomCommand can bring them back.
    CopyLastZoomFrames(state);
    const int data = state.settings.view.IDataDisplay;
    // The velocity view scales its own frame and then hands that x axis to the travel-time frame.
    // Data modes from kDataWithoutModel up rescale the travel-time frame from the spread, and any
    // other mode leaves it unchanged.
    if (data == kDataVelocity) {
        ScaleVelocityAxis(p.velocityFrame, p.composite);
        CopyXAxis(p.travelTimeFrame, p.velocityFrame);
    } else if (data >= kDataWithoutModel) {
        ScaleDistanceAxis(p.travelTimeFrame, p.spread);
        ScaleTimeAxis(p.travelTimeFrame, p.spread);
    }
    const int model = state.settings.view.IModelDisplay;
    if (model == kModel2D)
        ScaleModelFrame(p.modelFrame, p.model, p.grid);
    else if (model == kModelGrmTimeDepth)
        ScaleTimeDepthAxis(p.timeDepthFrame, p.composite);
    else if (model == kModelGrmDepth)
        ScaleDepthAxis(p.depthFrame, p.composite);
    else if (model == kModelGrmElevation)
        ScaleElevationAxis(p.elevationFrame, p.composite, p.model);
    // The model frame passed is the one for the current model display, as chosen by
    // ModelPanelFrame.
    ResetMainFrames(p.travelTimeFrame, ModelPanelFrame(p, model));
    // The time-difference frame is rebuilt only in Assign Arrivals mode.
    if (state.app.AssignArrivals)
        BuildTimeDiffFrame(state);
    // This comes after the rescale, so the model panels take the new distance axis.
    ShareDistanceAxis(p);
    // The frames are part of the project file.
    p.spread.saved = false;
    DrawMainDisplay(state);
    // Outside Assign Arrivals mode the main window is made current again after the redraw and its
    // pan state is set to 0.
    if (!state.app.AssignArrivals) {
        WindowSetCurrent(0);
        SetPanState(0);
    }
}

void LastZoomCommand(MainState& state)
{
    if (!state.app.DataLoaded)
        return;
    ProjectData& p = state.project;
    // lastZoom is not changed here, so calling the command twice restores the same frames again.
    // Outside Assign Arrivals mode the time-difference frame keeps its current value.
    const LastZoomFrames& z = state.lastZoom;
    p.travelTimeFrame = z.travelTime;
    p.modelFrame = z.model;
    p.timeDepthFrame = z.timeDepth;
    p.depthFrame = z.depth;
    p.elevationFrame = z.elevation;
    if (state.app.AssignArrivals)
        state.timeDiffFrame = z.timeDifference;
    p.spread.saved = false;
    DrawMainDisplay(state);
}

void PanCommand(MainState& state, int direction)
{
    if (!state.app.DataLoaded)
        return;
    ProjectData& p = state.project;
    GraphFrame& f = p.travelTimeFrame;
    // The start moves by one full axis width of NXINT intervals of XSTEP, and the scale stays. For
    // example, XSTART 0, NXINT 10 and XSTEP 5 give 50 for +1 and -50 for -1.
    f.XSTART += static_cast<float>(direction) * static_cast<float>(f.NXINT) * f.XSTEP;
    ShareDistanceAxis(p);
    p.spread.saved = false;
    DrawMainDisplay(state);
}

void SetDataDisplay(MainState& state, int mode)
{
    ViewFlags& view = state.settings.view;
    // In the Assign Arrivals mode Velocity instead of data only ends the mode.
    if (mode == kDataVelocity && state.app.AssignArrivals) {
        LeaveAssignArrivals(state);
        Redraw(state);
        return;
    }
    view.IDataDisplay = mode;
    // At least one panel stays shown: turning data off while no model is shown brings back the 2D
    // model.
    if (mode == kDataNone && view.IModelDisplay == kModelNone)
        view.IModelDisplay = kModel2D;
    // No-data and velocity modes set the full main menu; the other modes set only the menu for the
    // current mode.
    if (mode == kDataNone || mode == kDataVelocity)
        SyncMainMenu(state);
    else
        SyncMenuForMode(state);
    Redraw(state);
}

void SetModelDisplay(MainState& state, int mode)
{
    ViewFlags& view = state.settings.view;
    view.IModelDisplay = mode;
    // In the same way, hiding the model while no data is shown turns the data display back on
    // without the model.
    if (mode == kModelNone && view.IDataDisplay == kDataNone)
        view.IDataDisplay = kDataWithoutModel;
    // Any model mode numbered kModel2D or above ends Assign Arrivals mode.
    if (mode >= kModel2D)
        LeaveAssignArrivals(state);
    SyncMainMenu(state);
    Redraw(state);
}

void ToggleViewSwitch(MainState& state, bool& flag, bool fullMenu)
{
    flag = !flag;
    if (fullMenu)
        SyncMainMenu(state);
    else
        SyncMenuForMode(state);
    Redraw(state);
}

void ToggleArcs(MainState& state)
{
    ViewFlags& view = state.settings.view;
    view.LARCS = !view.LARCS;
    // Either direction of the toggle, with a valid composite section, switches the model view to
    // the GRM depth section, unless the depth or elevation section is already shown.
    if (state.project.composite.DDVALID && view.IModelDisplay != kModelGrmDepth &&
        view.IModelDisplay != kModelGrmElevation)
        view.IModelDisplay = kModelGrmDepth;
    SyncMainMenu(state);
    Redraw(state);
}

void AutoscaleVelocityColorsCommand(MainState& state)
{
    AutoscaleVelocityColors(state.velRange, state.project.model, state.project.composite);
    Redraw(state);
}

void ToggleSplitWindow(MainState& state)
{
    ViewFlags& view = state.settings.view;
    view.LSplitWindow = !view.LSplitWindow;
    // Only turning the split off closes its window; turning it on sets the flag and redraws.
    if (!view.LSplitWindow)
        CloseSplitWindow(state.settings.windows);
    SyncMenuForMode(state);
    Redraw(state);
}

void ColorsCommand(MainState& state)
{
    int status = 0;
    EditPlotColors(state.settings.colors, status);
    // A non-zero status skips the redraw.
    if (status != 0)
        return;
    Redraw(state);
}

void SlopeInterceptFitsCommand(MainState& state, int window)
{
    LeaveAssignArrivals(state);
    Spread& spread = state.project.spread;
    // A cancelled question keeps the count and still fits.
    AskNumberOfLayers(spread, state.MainStatus);
    // Each per-shot array holds one entry more than the layer count; for example, 2 layers give 3
    // entries.
    const int refractionLayers = spread.layerCount + 1;
    for (int k = 1; k <= spread.shotCount; ++k) {
        SpreadShot& shot = spread.shots(k);
        bool ok = true;
        // After the first failed Allocate, ok stays false and the && skips every later Allocate,
        // although later arrays are still freed. The command then returns before any fit, and
        // shots handled earlier keep their fresh arrays.
        const auto renew = [&](auto& a) {
            a.Free();
            ok = ok && a.Allocate(refractionLayers);
        };
        renew(shot.forwardStarts);
        renew(shot.forwardEnds);
        renew(shot.forwardStartTimes);
        renew(shot.forwardEndTimes);
        renew(shot.forwardVelocities);
        renew(shot.reverseStarts);
        renew(shot.reverseEnds);
        renew(shot.reverseStartTimes);
        renew(shot.reverseEndTimes);
        renew(shot.reverseVelocities);
        renew(shot.forwardFirstPicks);
        renew(shot.reverseFirstPicks);
        if (!ok) {
            ShowInfo("Allocation error while fitting layers");
            return;
        }
    }
    const GraphSettings settings = MainGraphSettings(state);
    // The fits go into the shots only: the interpretation window keeps its own count.
    int noWindow = -1;
    WindowPlacement unused;
    const RefractionWindowState refraction{noWindow, unused};
    for (int k = 1; k <= spread.shotCount; ++k) {
        SpreadShot& shot = spread.shots(k);
        const int n = shot.pickCount;
        if (n < 1)
            continue;
        // The offsets of the first and last picks bound the spread whichever way they run; for
        // example, 120 and -30 give first -30 and last 120.
        const float first = std::min(shot.OFFSETS(1), shot.OFFSETS(n));
        const float last = std::max(shot.OFFSETS(1), shot.OFFSETS(n));
        std::array<int, 4> breaks{};
        // A copy: the fit writes 2 back for a smaller count, which must not change the
        // survey's number of interpreted layers.
        int layers = spread.layerCount;
        // The side that starts at pick 1 is fitted for every shot with picks.
        SimpleRefractionWindow(shot, 1, breaks, refraction, window, layers, kRefractionStore, settings);
        // A shot inside its spread has a side on each hand.
        layers = spread.layerCount;
        // For example, with offsets from -30 to 120, a shot at 50 gets both sides fitted and a
        // shot at 200 only the first.
        if (shot.shotInline >= first && shot.shotInline <= last)
            SimpleRefractionWindow(shot, n, breaks, refraction, window, layers, kRefractionStore, settings);
    }
    // The fits changed the shots, so the project is unsaved and the data display switches to show
    // them.
    spread.saved = false;
    state.settings.view.IDataDisplay = kDataSlopeInterceptFits;
    SyncMainMenu(state);
    Redraw(state);
}
