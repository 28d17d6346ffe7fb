/*
 * Runs the main window's View Properties dialog on the frames of the panels currently shown and
 * works out whether it changed them. The frames go to the dialog by reference, so its edits land
 * directly in the project. A repaint callback lets the dialog redraw the main display while it is
 * open. A copy of the six project frames taken before the dialog is compared afterwards, and any
 * difference marks the project unsaved.
 */
#include "shell/view_properties_command.h"

#include <array>
#include <cstring>

#include "dialogs/view_properties.h"
#include "shell/main_display.h"
#include "support/plot_frame_copies.h"
#include "views/display_modes.h"

namespace {

using FrameSet = std::array<GraphFrame, 6>;

// The frames are copied by value, so a snapshot is unaffected by later edits to the project.
FrameSet FramesOf(const ProjectData& p)
{
    return {p.timeDepthFrame,  p.depthFrame,    p.elevationFrame,
            p.travelTimeFrame, p.velocityFrame, p.modelFrame};
}

// Each frame is compared byte by byte, and any differing byte counts as a change.
bool SameFrames(const FrameSet& a, const FrameSet& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(GraphFrame)) != 0)
            return false;
    return true;
}

} // namespace

void ViewPropertiesCommand(MainState& state)
{
    if (!state.app.DataLoaded)
        return;
    ViewFlags& view = state.settings.view;
    ProjectData& p = state.project;
    if (view.IDataDisplay == kDataVelocity && !p.composite.DDVALID)
        view.IDataDisplay = kDataForwardFit;

    // The model panel's frame first, then the other two sections in their fixed order.
    GraphFrame* sections[3] = {&p.modelFrame, &p.depthFrame, &p.elevationFrame};
    // For example, kModelGrmDepth gives the order depth, time-depth, elevation, and the 2D model
    // keeps model, depth, elevation.
    switch (view.IModelDisplay) {
    case kModelGrmTimeDepth:
        sections[0] = &p.timeDepthFrame;
        break;
    case kModelGrmDepth:
        sections[0] = &p.depthFrame;
        sections[1] = &p.timeDepthFrame;
        break;
    case kModelGrmElevation:
        sections[0] = &p.elevationFrame;
        sections[2] = &p.timeDepthFrame;
        break;
    default:
        break;
    }
    // The data panel is the velocity frame only in the velocity view; every other data mode edits
    // the travel-time frame.
    GraphFrame& data = view.IDataDisplay == kDataVelocity ? p.velocityFrame : p.travelTimeFrame;
    ProgramSettings& s = state.settings;

    // Taken before the dialog, so edits made through Apply and then OK are both seen in the
    // comparison below.
    const FrameSet before = FramesOf(p);
    auto repaint = [&state, &view, &p] {
        // The travel-time frame holds the station axis that the pointer read-outs and the
        // zoom use; the velocity view hands it over as the zoom does.
        if (view.IDataDisplay == kDataVelocity)
            CopyXAxis(p.travelTimeFrame, p.velocityFrame);
        DrawMainDisplay(state);
    };
    EditViewProperties({*sections[0], *sections[1], *sections[2], data},
                       {s.captions, s.labelStyle, s.sectionFill, state.velRange}, view.IDataDisplay,
                       view.IModelDisplay, 0, state.viewProperties, repaint, state.MainStatus);
    if (!SameFrames(before, FramesOf(p)))
        p.spread.saved = false;
    DrawMainDisplay(state);
}
