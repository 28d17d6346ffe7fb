// Menus of the GRM window's sub-windows: Shot Pair 30022, X-Y Analysis 30023 and
// Shot Portion / Reassignment 30012.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

std::vector<MenuItemResource> SegmentSteps()
{
    return {
        Command(40122, "&Next Segment (N)", "Close this segment and open next segment"),
        Command(40123, "&Previous Segment (P)", "Close this segment and open preious segment"),
    };
}

MenuItemResource PrintItem()
{
    return Command(40012, "P&rint...", "Print graphic to printer");
}

MenuItemResource CancelItem()
{
    return Command(2, "&Cancel", "Close window and discard changes");
}

MenuResource ShotPairMenu()
{
    std::vector<MenuItemResource> file = SegmentSteps();
    file.insert(file.end(), {Separator(), PrintItem(), Separator(),
                             Command(1, "&OK", "Close Shot Pair Display Window."), CancelItem()});
    return Menu(30022,
                {
                    SubMenu("&File", 40001, "File Menu", file),
                    SubMenu("&Edit", 40022, "Edit Menu",
                            {
                                Command(40107, "Toggle &Mask", "Toggle the Mask Flag for this Segment"),
                                Separator(),
                                Command(40125, "&X-Y Analysis", "Display X-Y Analysis for Editing"),
                            }),
                    SubMenu("&View", 40016, "View Menu",
                            {
                                Command(40017, "&Zoom", "Enable zoom select"),
                                Command(40018, "&Unzoom", "Autoscale graphics"),
                                Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
                            }),
                    SubMenu("&Help", 40041, "Help Menu",
                            {
                                Command(40103, "&Contents", "Display Help Contents"),
                            }),
                });
}

MenuResource XYAnalysisMenu()
{
    std::vector<MenuItemResource> file = SegmentSteps();
    file.insert(file.end(), {Separator(), PrintItem(), Separator(),
                             Command(1, "&OK", "Save results and recalculate segments"), CancelItem()});
    return Menu(30023, {
                           SubMenu("&File", 40001, "File Menu", file),
                           SubMenu("&View", 40016, "View Menu",
                                   {
                                       Command(40017, "&Zoom", "Enable zoom select"),
                                       Command(40018, "&Unzoom", "Autoscale graphics"),
                                       Separator(),
                                       Command(40010, "&Properties", "Edit trace display parameters"),
                                   }),
                       });
}

MenuResource ShotPortionMenu()
{
    return Menu(30012,
                {
                    SubMenu("&File", 40001, "File Menu",
                            {
                                PrintItem(),
                                Separator(),
                                Command(1, "&OK", "Save results and recalculate segments"),
                                CancelItem(),
                            }),
                    SubMenu("&Mode", 40100, "Change mouse click mode",
                            {
                                Command(40101, "Display &Traces", "Display traces for repicking"),
                                Command(40104, "&Assign Arrivals", "Click left or right to assign arrival"),
                            }),
                });
}

} // namespace

std::vector<MenuResource> GrmSubWindowMenus()
{
    return {ShotPairMenu(), XYAnalysisMenu(), ShotPortionMenu()};
}
