// The GRM window's menu, its segment pop-ups (a GRM segment, a time/intercept segment)
// and the fault pop-ups.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// The File and Help sub-menus use kCmdGrmFileMenu and kCmdGrmHelpMenu. These ids are distinct from
// the kCmdFileMenu and kCmdHelpMenu used by the other bars in these files, while Edit, View and
// Calculate share the common ids.
MenuResource GrmMenu()
{
    // Close is sent as kCmdOk, not kCmdClose, so leaving the GRM window goes through the OK
    // command. The Export sub-menu reuses kCmdExportMenu and the three graphics ids of the main
    // window's export list. The view switches are written out with Command rather than taken from
    // MainViewItem. Their labels therefore lack the main table's letter suffixes: for example,
    // 'Color Fill &Velocity' here against 'Color Fill &Velocity (V)' there. Editing one list does
    // not change the other.
    return Menu(
        kMenuGrm,
        {
            SubMenu(
                "&File", kCmdGrmFileMenu, "File Menu",
                {
                    Command(kCmdRefresh, "&Refresh", "Recalculate GRM Interpretation"),
                    Separator(),
                    SubMenu(
                        "&Export", kCmdExportMenu, "Export the sections as a graphics file",
                        {
                            Command(kCmdDxfGraphicsFile, "D&XF Graphics File", "Export graphics as DXF file"),
                            Command(kCmdCgmGraphicsFile, "&CGM Graphics File", "Export graphics as CGM file"),
                            Command(kCmdWmfGraphicsFile, "&WMF Graphics File", "Export graphics as WMF file"),
                        }),
                    Separator(),
                    Command(kCmdPrint, "&Print", "Print the GRM sections"),
                    Separator(),
                    Command(kCmdOk, "&Close", "Close GRM Analysis and return to main window"),
                }),
            SubMenu("&Edit", kCmdEditMenu, "Edit Menu",
                    {
                        Command(kCmdXYAnalysis, "&X-Y Analysis", "Edit X-Y Analysis for All Segments"),
                    }),
            SubMenu(
                "&View", kCmdViewMenu, "View Menu",
                {
                    Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                    Command(kCmdUnzoom, "&Unzoom", "Autoscale graphs"),
                    Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
                    Command(kCmdAutoscaleVelocityColors, "Auto&scale Velocity Colors",
                            "Autoscale Velocity Colors"),
                    Separator(),
                    Command(kCmdColorCodeLayers, "&Color Code La&yers",
                            "Show arrival assignment to layers in different colors"),
                    Command(kCmdColorFillVelocity, "Color Fill &Velocity",
                            "Show Layer Velocities in Color Fill"),
                    Command(kCmdDrawArcs, "Draw &Arcs", "Draw Arcs"),
                    Command(kCmdErrorBars, "Error &Bars", "Show Error Bars"),
                    Separator(),
                    Command(kCmdPanRight, "Pan &Right", "Move the sections one screen to the right"),
                    Command(kCmdPanLeft, "Pan &Left", "Move the sections one screen to the left"),
                    Separator(),
                    Command(kCmdGrmTimeDepth, "&TimeDepth (T)", "Show the time-depths of the segments"),
                    Command(kCmdGrmDepth, "&Depth (D)", "Show the depths of the segments"),
                    Command(kCmdGrmElevation, "&Elevation (E)", "Show the elevations of the segments"),
                    Separator(),
                    Command(kCmdTimeDepthComposite, "TimeDepth &Composite (T)",
                            "Show the composite time-depth section"),
                    Command(kCmdDepthComposite, "Depth C&omposite (D)", "Show the composite depth section"),
                    Command(kCmdElevationComposite, "Ele&vation Composite (E)",
                            "Show the composite elevation section"),
                    Separator(),
                    Command(kCmdSplitWindow, "Split &Window",
                            "Split window so top graph is in daughter window"),
                }),
            SubMenu("&Calculate", kCmdCalculateMenu, "Calculation options",
                    {
                        Command(kCmdMakeCompositeSection, "&Make Composite Section",
                                "Make Composite Time and Depth Sections"),
                    }),
            SubMenu("&Help", kCmdGrmHelpMenu, "Help Menu",
                    {
                        Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                    }),
        });
}

// Pop-up for a GRM segment. Besides masking, it deletes one point, or all points on one side of
// the clicked point, and edits the segment's reciprocal time. Its Cancel is kCmdCancel, unlike the
// kCmdClosePopup of the fault pop-ups.
MenuResource GrmSegmentPopup()
{
    return Menu(
        kMenuGrmSegmentPopup,
        {
            Command(kCmdMaskSegment, "&Mask Segment", "Mask this segment"),
            Command(kCmdUnmaskSegment, "&Unmask Segment", "Unmask this segment"),
            Command(kCmdDeletePoint, "&Delete Point", "Delete this point"),
            Command(kCmdDeleteHereToEnd, "Delete here to &End", "Delete points here to end"),
            Command(kCmdDeleteBeginningToHere, "Delete &Beginning to here",
                    "Delete points beginning to here"),
            Command(kCmdEditReciprocalTime, "Edit &Reciprocal Time", "Edit Reciprocal Time for this segment"),
            Command(kCmdCancel, "&Cancel", "Cancel"),
        });
}

// The time/intercept segment pop-up keeps only masking and Cancel. These use the same ids as the
// first two items and the last item of GrmSegmentPopup, so those commands arrive with the same id
// from either pop-up.
MenuResource FlatSegmentPopup()
{
    return Menu(kMenuFlatSegmentPopup,
                {
                    Command(kCmdMaskSegment, "&Mask Segment", "Mask this segment"),
                    Command(kCmdUnmaskSegment, "&Unmask Segment", "Unmask this segment"),
                    Command(kCmdCancel, "&Cancel", "Cancel"),
                });
}

// The fault pop-ups end in their own Cancel, which no loop handles: it only closes them.
MenuResource FaultPopup(int id, MenuItemResource action)
{
    // The action is moved in and placed first, with Cancel second, so each fault pop-up holds
    // exactly two items.
    return Menu(id, {std::move(action), Command(kCmdClosePopup, "&Cancel", "Cancel")});
}

} // namespace

// Six menus in this order: the bar, the two segment pop-ups and the three fault pop-ups.
std::vector<MenuResource> GrmWindowMenus()
{
    // The two new-fault pop-ups hold identical items and differ only in menu id,
    // kMenuNewFaultPopup against kMenuSubWindowNewFaultPopup. Both send kCmdNewFault, while the
    // third pop-up sends kCmdDeleteFault.
    return {
        GrmMenu(),
        GrmSegmentPopup(),
        FlatSegmentPopup(),
        FaultPopup(kMenuNewFaultPopup, Command(kCmdNewFault, "&New Fault", "Place a fault here")),
        FaultPopup(kMenuSubWindowNewFaultPopup, Command(kCmdNewFault, "&New Fault", "Place a fault here")),
        FaultPopup(kMenuFaultPopup, Command(kCmdDeleteFault, "&Delete Fault", "Delete this fault")),
    };
}
