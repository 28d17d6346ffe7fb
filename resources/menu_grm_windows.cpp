// Menus of the GRM window's sub-windows: Shot Pair, X-Y Analysis and Shot Portion /
// Reassignment.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// Returns a new vector on each call, which ShotPairMenu and XYAnalysisMenu then extend in place.
// Both of their File sub-menus therefore start with Next Segment and Previous Segment.
std::vector<MenuItemResource> SegmentSteps()
{
    return {
        Command(kCmdNextSegment, "&Next Segment (N)", "Close this segment and open next segment"),
        Command(kCmdPreviousSegment, "&Previous Segment (P)", "Close this segment and open preious segment"),
    };
}

// One Print item used by all three File sub-menus, with the same 'P&rint...' label as in the shot
// difference window.
MenuItemResource PrintItem()
{
    return Command(kCmdPrint, "P&rint...", "Print graphic to printer");
}

// The shared Cancel item; OK differs from window to window, so each menu writes its own.
MenuItemResource CancelItem()
{
    return Command(kCmdCancel, "&Cancel", "Close window and discard changes");
}

MenuResource ShotPairMenu()
{
    std::vector<MenuItemResource> file = SegmentSteps();
    // Appending with an initializer list keeps the order: steps, separator, Print, separator, OK,
    // Cancel.
    file.insert(file.end(), {Separator(), PrintItem(), Separator(),
                             Command(kCmdOk, "&OK", "Close Shot Pair Display Window."), CancelItem()});
    // Toggle Mask sends kCmdMaskSegment, the id of Mask Segment in the GRM segment pop-up. This
    // bar has no separate unmask command.
    return Menu(
        kMenuShotPair,
        {
            SubMenu("&File", kCmdFileMenu, "File Menu", file),
            SubMenu("&Edit", kCmdEditMenu, "Edit Menu",
                    {
                        Command(kCmdMaskSegment, "Toggle &Mask", "Toggle the Mask Flag for this Segment"),
                        Separator(),
                        Command(kCmdXYAnalysis, "&X-Y Analysis", "Display X-Y Analysis for Editing"),
                    }),
            SubMenu("&View", kCmdViewMenu, "View Menu",
                    {
                        Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                        Command(kCmdUnzoom, "&Unzoom", "Autoscale graphics"),
                        Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
                    }),
            SubMenu("&Help", kCmdHelpMenu, "Help Menu",
                    {
                        Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                    }),
        });
}

// Same File layout as Shot Pair, but here OK saves and recalculates the segments. View has no Last
// Zoom and offers Properties instead.
MenuResource XYAnalysisMenu()
{
    std::vector<MenuItemResource> file = SegmentSteps();
    file.insert(file.end(), {Separator(), PrintItem(), Separator(),
                             Command(kCmdOk, "&OK", "Save results and recalculate segments"), CancelItem()});
    return Menu(kMenuXYAnalysis,
                {
                    SubMenu("&File", kCmdFileMenu, "File Menu", file),
                    SubMenu("&View", kCmdViewMenu, "View Menu",
                            {
                                Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                                Command(kCmdUnzoom, "&Unzoom", "Autoscale graphics"),
                                Separator(),
                                Command(kCmdProperties, "&Properties", "Edit trace display parameters"),
                            }),
                });
}

// No segment steps here. The Mode sub-menu switches what a mouse click does: either showing traces
// for repicking or assigning arrivals.
MenuResource ShotPortionMenu()
{
    return Menu(
        kMenuShotPortion,
        {
            SubMenu("&File", kCmdFileMenu, "File Menu",
                    {
                        PrintItem(),
                        Separator(),
                        Command(kCmdOk, "&OK", "Save results and recalculate segments"),
                        CancelItem(),
                    }),
            SubMenu("&Mode", kCmdModeMenu, "Change mouse click mode",
                    {
                        Command(kCmdGrmDisplayTraces, "Display &Traces", "Display traces for repicking"),
                        Command(kCmdGrmAssignArrivals, "&Assign Arrivals",
                                "Click left or right to assign arrival"),
                    }),
        });
}

} // namespace

std::vector<MenuResource> GrmSubWindowMenus()
{
    // The three sub-window menus in this order, rebuilt on each call.
    return {ShotPairMenu(), XYAnalysisMenu(), ShotPortionMenu()};
}
