// Toolbars of the GRM window (30103) and its sub-windows: Shot Pair 30109, X-Y Analysis
// 30110, Reassignment 30105.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

std::vector<ToolbarResource> GrmWindowToolbars()
{
    const ButtonGroup segmentSteps = {Button(40122, "Next Segment", "next"),
                                      Button(40123, "Previous Segment", "previous")};
    return {
        Toolbar(30103, {{Button(1, "Close", "exit"), Button(40026, "Refresh", "refresh"),
                         Button(40125, "X-Y Analysis", "xy")},
                        {Button(40012, "Print", "print")},
                        ZoomButtons(),
                        {Button(40010, "Properties", "properties")},
                        {Toggle(40127, "TimeDepth", "timedepth"), Toggle(40043, "Depth", "depth"),
                         Toggle(40046, "Elevation", "elevation")},
                        {Button(40110, "Make Composite Section", "composite")},
                        {Toggle(40067, "TimeDepth Composite", "timedepth-composite"),
                         Toggle(40080, "Depth Composite", "depth-composite"),
                         Toggle(40005, "Elevation Composite", "elevation-composite")},
                        {Button(40015, "Pan Left", "left"), Button(40019, "Pan Right", "right")},
                        {Button(40103, "Help Contents", "help")}}),
        Toolbar(30109, {OkCancelButtons(),
                        {Button(40107, "Toggle Mask", "mask")},
                        {Button(40125, "X-Y Analysis", "xy")},
                        segmentSteps,
                        {Button(40012, "Print", "print")},
                        ZoomButtons(),
                        {Button(40103, "Help Contents", "help")}}),
        Toolbar(30110, {OkCancelButtons(),
                        segmentSteps,
                        {Button(40012, "Print", "print")},
                        {Toggle(40017, "Zoom", "zoom")}}),
        Toolbar(30105,
                {OkCancelButtons(),
                 {Button(40012, "Print", "print")},
                 {Toggle(40101, "Display Traces", "traces"), Toggle(40104, "Assign Arrivals", "assign")}}),
    };
}
