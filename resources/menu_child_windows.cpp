// Menus of the smaller child windows: simple refraction 30004, the Time Depth Editor
// 30011 and the shot difference window 30030.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

MenuResource SimpleRefractionMenu()
{
    return Menu(30004, {
                           SubMenu("&File", 40001, "File Menu",
                                   {
                                       Command(40012, "&Print", "Print graphic to printer"),
                                       Separator(),
                                       Command(40111, "&Close", "Close the refraction interpretation window"),
                                   }),
                           SubMenu("&Edit", 40022, "Edit Menu",
                                   {
                                       Command(40030, "&Add Layer", "Increment number of layers"),
                                       Command(40035, "&Remove Layer", "Decrement number of layers"),
                                   }),
                           SubMenu("&Help", 40041, "Help Menu",
                                   {
                                       Command(40103, "&Contents", "Display Help Contents"),
                                   }),
                       });
}

MenuResource TimeDepthEditorMenu()
{
    return Menu(30011, {
                           SubMenu("&File", 40001, "File Menu",
                                   {
                                       Command(1, "&OK", "Close editor and proceed"),
                                       Command(2, "&Cancel", "Close editor and abort"),
                                   }),
                       });
}

MenuResource ShotDifferenceMenu()
{
    return Menu(30030, {
                           SubMenu("&File", 40001, "File Menu",
                                   {
                                       Command(40012, "P&rint...", "Print graphic to printer"),
                                       Separator(),
                                       Command(1, "&OK", "Save the difference shot as a SEG-2 file"),
                                       Command(2, "&Cancel", "Close window and discard changes"),
                                   }),
                           SubMenu("&View", 40016, "View Menu",
                                   {
                                       Command(40017, "&Zoom", "Enable zoom select"),
                                       Command(40018, "&Unzoom", "Autoscale graphics"),
                                       Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
                                   }),
                       });
}

} // namespace

std::vector<MenuResource> ChildWindowMenus()
{
    return {SimpleRefractionMenu(), TimeDepthEditorMenu(), ShotDifferenceMenu()};
}
