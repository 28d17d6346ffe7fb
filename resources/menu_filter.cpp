// The band-pass filter window's menus: the input window's bar 30007 and the pop-ups
// 30021 (short right click on traces) and 30006 (long click, spectrum, impulse).
#include "resources/menu_items.h"
#include "resources/menus.h"

std::vector<MenuResource> FilterWindowMenus()
{
    return {
        Menu(30007, {SubMenu("&View", 40016, "View Menu", {Command(40017, "&Zoom", "Enable zoom select")})}),
        Menu(30021,
             {
                 Command(40012, "&Print", "Print"),
                 Command(40018, "&Unzoom", "Autoscale data in this window"),
                 Command(40048, "&Last zoom", "Return to last graphic state"),
                 Command(40010, "&Properties", "Trace peoperties"),
                 Command(2, "&Cancel", "Cancel the Arrow Operation"),
             }),
        Menu(30006,
             {
                 Command(40012, "&Print", "Print this graph"),
                 Command(40018, "&Unzoom", "Autoscale Graph"),
                 Command(40048, "&Lastzoom", "Return to previous zoom"),
             }),
    };
}
