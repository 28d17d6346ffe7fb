// The GRM window's menu 30009, its segment pop-ups (30026 for a GRM segment, 30005 for a
// time/intercept segment) and the fault pop-ups 30027, 30028 and 30029.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

MenuResource GrmMenu()
{
    return Menu(
        30009,
        {
            SubMenu("&File", 40106, "File Menu",
                    {
                        Command(40026, "&Refresh", "Recalculate GRM Interpretation"),
                        Separator(),
                        SubMenu("&Export", 40102, "Export the sections as a graphics file",
                                {
                                    Command(40121, "D&XF Graphics File", "Export graphics as DXF file"),
                                    Command(40060, "&CGM Graphics File", "Export graphics as CGM file"),
                                    Command(40062, "&WMF Graphics File", "Export graphics as WMF file"),
                                }),
                        Separator(),
                        Command(40012, "&Print", "Print the GRM sections"),
                        Separator(),
                        Command(1, "&Close", "Close GRM Analysis and return to main window"),
                    }),
            SubMenu("&Edit", 40022, "Edit Menu",
                    {
                        Command(40125, "&X-Y Analysis", "Edit X-Y Analysis for All Segments"),
                    }),
            SubMenu("&View", 40016, "View Menu",
                    {
                        Command(40017, "&Zoom", "Enable zoom select"),
                        Command(40018, "&Unzoom", "Autoscale graphs"),
                        Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
                        Command(40172, "Auto&scale Velocity Colors", "Autoscale Velocity Colors"),
                        Separator(),
                        Command(40069, "&Color Code La&yers",
                                "Show arrival assignment to layers in different colors"),
                        Command(40051, "Color Fill &Velocity", "Show Layer Velocities in Color Fill"),
                        Command(40047, "Draw &Arcs", "Draw Arcs"),
                        Command(40120, "Error &Bars", "Show Error Bars"),
                        Separator(),
                        Command(40019, "Pan &Right", "Move the sections one screen to the right"),
                        Command(40015, "Pan &Left", "Move the sections one screen to the left"),
                        Separator(),
                        Command(40127, "&TimeDepth (T)", "Show the time-depths of the segments"),
                        Command(40043, "&Depth (D)", "Show the depths of the segments"),
                        Command(40046, "&Elevation (E)", "Show the elevations of the segments"),
                        Separator(),
                        Command(40067, "TimeDepth &Composite (T)", "Show the composite time-depth section"),
                        Command(40080, "Depth C&omposite (D)", "Show the composite depth section"),
                        Command(40005, "Ele&vation Composite (E)", "Show the composite elevation section"),
                        Separator(),
                        Command(40154, "Split &Window", "Split window so top graph is in daughter window"),
                    }),
            SubMenu("&Calculate", 40028, "Calculation options",
                    {
                        Command(40110, "&Make Composite Section", "Make Composite Time and Depth Sections"),
                    }),
            SubMenu("&Help", 40079, "Help Menu",
                    {
                        Command(40103, "&Contents", "Display Help Contents"),
                    }),
        });
}

MenuResource GrmSegmentPopup()
{
    return Menu(30026, {
                           Command(40107, "&Mask Segment", "Mask this segment"),
                           Command(40109, "&Unmask Segment", "Unmask this segment"),
                           Command(40155, "&Delete Point", "Delete this point"),
                           Command(40156, "Delete here to &End", "Delete points here to end"),
                           Command(40157, "Delete &Beginning to here", "Delete points beginning to here"),
                           Command(40175, "Edit &Reciprocal Time", "Edit Reciprocal Time for this segment"),
                           Command(2, "&Cancel", "Cancel"),
                       });
}

MenuResource FlatSegmentPopup()
{
    return Menu(30005, {
                           Command(40107, "&Mask Segment", "Mask this segment"),
                           Command(40109, "&Unmask Segment", "Unmask this segment"),
                           Command(2, "&Cancel", "Cancel"),
                       });
}

// The fault pop-ups end in Cancel 40170, which no loop handles: it only closes them.
MenuResource FaultPopup(int id, MenuItemResource action)
{
    return Menu(id, {std::move(action), Command(40170, "&Cancel", "Cancel")});
}

} // namespace

std::vector<MenuResource> GrmWindowMenus()
{
    return {
        GrmMenu(),
        GrmSegmentPopup(),
        FlatSegmentPopup(),
        FaultPopup(30027, Command(40169, "&New Fault", "Place a fault here")),
        FaultPopup(30028, Command(40169, "&New Fault", "Place a fault here")),
        FaultPopup(30029, Command(40171, "&Delete Fault", "Delete this fault")),
    };
}
