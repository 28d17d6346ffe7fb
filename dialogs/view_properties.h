// View Properties: the axes of a window's data panel and section panel (start, step,
// divisions, captions and caption sizes), and in the main window the fill settings of
// the velocity sections. The dialog stays up while the user applies changes and watches
// the window repaint.
#pragma once
#include <functional>

#include "dialogs/axis_captions.h"
#include "dialogs/section_fill_style.h"
#include "support/graph_frame.h"
#include "views/vel_color_range.h"

// What the dialogs remember for the run.
struct ViewPropertiesMemory {
    int x = -1; // where the dialog was last closed (-1, -1: the kit's default place); shared
    int y = -1;
    bool inches = false;    // caption sizes in inches rather than cm, EditViewProperties
    bool grmInches = false; // the same, EditGRMViewProperties
};

// The frames edited: page 1 shows the data panel's y axis, page 2 the section panel's y
// axis, page 3 the data panel's x axis, which OK also gives the three section frames.
struct ViewPropertiesFrames {
    GraphFrame& section;
    GraphFrame& second;
    GraphFrame& third;
    GraphFrame& data;
};

// The settings edited besides the frames.
struct ViewPropertiesStyle {
    AxisCaptions& captions;
    AxisLabelStyle& labels;
    SectionFillStyle& fill;  // main window only
    VelColorRange& velRange; // main window only
};

// grmMode 0: the main window, whose display modes choose the dialog and its pages; 1 to 6:
// the GRM window's section display mode, without the fill settings. repaint draws the
// window after Apply and on redraw requests. Apply and OK keep each axis's total length
// whatever its new divisions. Nothing changes until Apply or OK; Cancel (status -1) keeps
// what the last Apply stored. status 0 after OK.
void EditViewProperties(const ViewPropertiesFrames& frames, const ViewPropertiesStyle& style,
                        int IDataDisplay, int IModelDisplay, int grmMode, ViewPropertiesMemory& memory,
                        const std::function<void()>& repaint, int& status);

// The GRM XY window's travel times (data panel) over its time-depth panel (section),
// without Apply.
void EditGRMViewProperties(GraphFrame& timeDepthFrame, GraphFrame& travelTimeFrame, AxisCaptions& captions,
                           AxisLabelStyle& labels, ViewPropertiesMemory& memory,
                           const std::function<void()>& repaint, int& status);
