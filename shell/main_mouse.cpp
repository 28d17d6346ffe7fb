// Mouse interaction in the main window.
#include "shell/main_mouse.h"

#include "kit/kit_windows.h"
#include "shell/main_display.h"
#include "shell/menu_states.h"
#include "shell/status_readouts.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_rubber_bands.h"
#include "support/plot_zoom.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"

#include <cstdlib>

namespace {

constexpr int kRubberColour = 13;
constexpr std::int64_t kClickMs = 200;
constexpr int kSmallestBox = 21;

bool IsSplit(const MainState& state, int window)
{
    return state.settings.windows.splitWindow > 0 && window == state.settings.windows.splitWindow;
}

bool IsMainOrSplit(const MainState& state, int window)
{
    return window == 0 || IsSplit(state, window);
}

// The data panel is drawn in this window.
bool DataPanelHere(const MainState& state, int window)
{
    return IsSplit(state, window) || (window == 0 && state.settings.windows.splitWindow <= 0);
}

// XorBox switches exclusive-or on and off itself.
void DrawBox(const RubberBand& band)
{
    SetColour(kRubberColour);
    XorBox(band.anchorX, band.anchorY, band.currentX, band.currentY);
}

bool Contains(const GraphFrame& frame, int ix, int iy)
{
    return InsideFrame(PageToWorldX(WindowToPageX(ix), frame), PageToWorldY(WindowToPageY(iy), frame), frame);
}

// The frame of the panel under the box centre that a zoom box changes; null for none.
// The travel-time panel is zoomed wherever it is shown, in the main window as well as
// in the split window.
GraphFrame* ZoomedPanel(MainState& state, int window, int ix, int iy)
{
    ProjectData& p = state.project;
    const int model = state.settings.view.IModelDisplay;
    if (DataPanelHere(state, window) && state.settings.view.IDataDisplay > kDataNone) {
        GraphFrame& data = state.settings.view.IDataDisplay == kDataVelocity && p.composite.DDVALID
                               ? p.velocityFrame
                               : p.travelTimeFrame;
        if (Contains(data, ix, iy))
            return &data;
    }
    if (window != 0)
        return nullptr;
    GraphFrame* frame = model == kModel2D             ? &p.modelFrame
                        : model == kModelGrmTimeDepth ? &p.timeDepthFrame
                        : model == kModelGrmDepth     ? &p.depthFrame
                        : model == kModelGrmElevation ? &p.elevationFrame
                                                      : nullptr;
    return frame != nullptr && ModelPanelHasContent(state) && Contains(*frame, ix, iy) ? frame : nullptr;
}

void ZoomMainPanels(MainState& state, int window)
{
    RubberBand& band = state.rubberBand;
    const int cx = (band.anchorX + band.releaseX) / 2;
    const int cy = (band.anchorY + band.releaseY) / 2;
    GraphFrame* frame = ZoomedPanel(state, window, cx, cy);
    if (frame == nullptr)
        return;
    ProjectData& p = state.project;
    ZoomFrame(band.anchorX, band.anchorY, band.releaseX, band.releaseY, *frame);
    if (frame != &p.travelTimeFrame)
        CopyXAxis(p.travelTimeFrame, *frame);
    for (GraphFrame* f :
         {&p.velocityFrame, &p.timeDepthFrame, &p.depthFrame, &p.elevationFrame, &p.modelFrame})
        if (f != frame)
            CopyXAxis(*f, p.travelTimeFrame);
    // The frames are part of the project file.
    p.spread.saved = false;
    WindowSetCurrent(0);
    SetPanState(1);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
    DrawMainDisplay(state);
}

void ButtonDown(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    if (band.buttonHeld)
        DrawBox(band);
    band.button = event.value1;
    band.buttonWord = event.value1;
    band.downTime = event.time;
    band.anchorX = band.currentX = event.x;
    band.anchorY = band.currentY = event.y;
    band.window = event.win;
    band.buttonHeld = false;
    if (state.app.DataLoaded)
        WEventTypeEnable(MouseButUp, true);
}

void Hover(MainState& state, int window, int ix, int iy)
{
    const ProjectData& p = state.project;
    const int data = state.settings.view.IDataDisplay;
    if (data >= kDataWithoutModel && data <= kDataForwardFit && DataPanelHere(state, window)) {
        float distance = 0;
        int shot = 0;
        int pick = 0;
        ShowTravelTimeReadout(ix, iy, distance, p.spread, p.travelTimeFrame, shot, pick,
                              state.settings.view.LViewMask);
        return;
    }
    // The model panel's own read-outs come with the model and section editors; outside a
    // model the fit of the forward model is shown.
    const int model = state.settings.view.IModelDisplay;
    if (model < kModel2D || (model == kModel2D && !Contains(p.modelFrame, ix, iy)))
        ShowFitErrors(p.spread);
}

void Move(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    if (band.buttonHeld) {
        DrawBox(band);
        band.currentX = event.x;
        band.currentY = event.y;
        DrawBox(band);
        return;
    }
    const bool held = (band.buttonWord == 1 || band.buttonWord == 3) && event.time - band.downTime > kClickMs;
    if (held && IsMainOrSplit(state, event.win) && state.app.DataLoaded && state.settings.view.LZOOM) {
        band.currentX = event.x;
        band.currentY = event.y;
        DrawBox(band);
        band.buttonHeld = true;
        return;
    }
    band.currentX = event.x;
    band.currentY = event.y;
    WindowSetCurrent(event.win);
    if (IsMainOrSplit(state, event.win) && state.app.DataLoaded)
        Hover(state, event.win, event.x, event.y);
}

void ButtonUp(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    band.button = event.value1;
    band.releaseX = event.x;
    band.releaseY = event.y;
    band.upTime = event.time;
    WEventTypeEnable(MouseButUp, false);
    if (band.buttonHeld) {
        DrawBox(band);
        band.buttonHeld = false;
        const bool bigEnough = std::abs(band.releaseX - band.anchorX) >= kSmallestBox &&
                               std::abs(band.releaseY - band.anchorY) >= kSmallestBox;
        if (state.settings.view.LZOOM && bigEnough && state.app.DataLoaded &&
            IsMainOrSplit(state, band.window))
            ZoomMainPanels(state, band.window);
    }
    band.buttonWord = 0;
}

} // namespace

void HandleMouseEvent(MainState& state, int type, const EventRecord& event)
{
    switch (type) {
    case MouseButDown:
        ButtonDown(state, event);
        break;
    case MouseMove:
        Move(state, event);
        break;
    case MouseButUp:
        ButtonUp(state, event);
        break;
    default:
        break;
    }
}
