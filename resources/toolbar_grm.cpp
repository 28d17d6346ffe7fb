// Toolbars of the GRM window and its sub-windows: Shot Pair, X-Y Analysis, Reassignment.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

// There are four toolbars: GRM, Shot Pair, X-Y Analysis and Reassignment. Each inner brace list is
// one button group.
std::vector<ToolbarResource> GrmWindowToolbars()
{
    // This group is built once and copied into the Shot Pair and X-Y Analysis toolbars, so both
    // show Next before Previous.
    const ButtonGroup segmentSteps = {Button(kCmdNextSegment, "Next Segment", "next"),
                                      Button(kCmdPreviousSegment, "Previous Segment", "previous")};
    // The GRM toolbar keeps the time-depth, depth and elevation toggles in one group and the three
    // composite toggles in another, with Make Composite Section between them. Print and Help pass
    // the sending window to PrintCommand and ShowHelpContents. The X-Y Analysis button appears on
    // both the GRM and Shot Pair toolbars. The X-Y Analysis toolbar itself has only a Zoom toggle
    // instead of ZoomButtons.
    return {
        Toolbar(kToolbarGrm,
                {{Button(kCmdOk, "Close", "exit"), Button(kCmdRefresh, "Refresh", "refresh"),
                  Button(kCmdXYAnalysis, "X-Y Analysis", "xy")},
                 {Button(kCmdPrint, "Print", "print")},
                 ZoomButtons(),
                 {Button(kCmdProperties, "Properties", "properties")},
                 {Toggle(kCmdGrmTimeDepth, "TimeDepth", "timedepth"), Toggle(kCmdGrmDepth, "Depth", "depth"),
                  Toggle(kCmdGrmElevation, "Elevation", "elevation")},
                 {Button(kCmdMakeCompositeSection, "Make Composite Section", "composite")},
                 {Toggle(kCmdTimeDepthComposite, "TimeDepth Composite", "timedepth-composite"),
                  Toggle(kCmdDepthComposite, "Depth Composite", "depth-composite"),
                  Toggle(kCmdElevationComposite, "Elevation Composite", "elevation-composite")},
                 {Button(kCmdPanLeft, "Pan Left", "left"), Button(kCmdPanRight, "Pan Right", "right")},
                 {Button(kCmdHelpContents, "Help Contents", "help")}}),
        Toolbar(kToolbarShotPair, {OkCancelButtons(),
                                   {Button(kCmdMaskSegment, "Toggle Mask", "mask")},
                                   {Button(kCmdXYAnalysis, "X-Y Analysis", "xy")},
                                   segmentSteps,
                                   {Button(kCmdPrint, "Print", "print")},
                                   ZoomButtons(),
                                   {Button(kCmdHelpContents, "Help Contents", "help")}}),
        Toolbar(kToolbarXYAnalysis, {OkCancelButtons(),
                                     segmentSteps,
                                     {Button(kCmdPrint, "Print", "print")},
                                     {Toggle(kCmdZoom, "Zoom", "zoom")}}),
        Toolbar(kToolbarReassignment, {OkCancelButtons(),
                                       {Button(kCmdPrint, "Print", "print")},
                                       {Toggle(kCmdGrmDisplayTraces, "Display Traces", "traces"),
                                        Toggle(kCmdGrmAssignArrivals, "Assign Arrivals", "assign")}}),
    };
}
