// The band-pass filter window's menus: the input window's bar and the pop-ups for a
// short right click on traces and a long click (spectrum, impulse); and the spectrum
// viewer's pop-up, which can also write the spectrum out.
#include "resources/menu_items.h"
#include "resources/menus.h"

std::vector<MenuResource> FilterWindowMenus()
{
    return {
        Menu(kMenuFilter, {SubMenu("&View", kCmdViewMenu, "View Menu",
                                   {Command(kCmdZoom, "&Zoom", "Enable zoom select")})}),
        Menu(kMenuFilterTracePopup,
             {
                 Command(kCmdPrint, "&Print", "Print"),
                 Command(kCmdUnzoom, "&Unzoom", "Autoscale data in this window"),
                 Command(kCmdLastZoom, "&Last zoom", "Return to last graphic state"),
                 Command(kCmdProperties, "&Properties", "Trace peoperties"),
                 Command(kCmdCancel, "&Cancel", "Cancel the Arrow Operation"),
             }),
        Menu(kMenuFilterSpectrumPopup,
             {
                 Command(kCmdPrint, "&Print", "Print this graph"),
                 Command(kCmdUnzoom, "&Unzoom", "Autoscale Graph"),
                 Command(kCmdLastZoom, "&Lastzoom", "Return to previous zoom"),
             }),
        Menu(kMenuSpectrumViewerPopup,
             {
                 Command(kCmdPrint, "&Print", "Print this graph"),
                 Command(kCmdUnzoom, "&Unzoom", "Autoscale Graph"),
                 Command(kCmdLastZoom, "&Lastzoom", "Return to previous zoom"),
                 Command(kCmdExportToAscii, "&Export to ASCII", "Write the spectrum as an ASCII file"),
             }),
    };
}
