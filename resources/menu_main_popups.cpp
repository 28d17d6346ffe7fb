// Pop-up menus of the main window's graphs: point 30010, data 30016, model 30017,
// layer 30019 and label 30024.
#include "resources/main_view_items.h"
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// The main loop ignores this command: choosing it only closes the pop-up.
MenuItemResource CancelItem()
{
    return Command(40170, "&Cancel", "Cancel");
}

MenuResource PointPopup()
{
    return Menu(30010,
                {
                    Command(40053, "&Flat Refraction Interpretation", "Interpret this shot with flat layers"),
                    Command(40054, "Display &Traces", "Display the traces of this shot"),
                    Command(40045, "Edit Shot &Header", "Edit the header of this shot"),
                    Command(40135, "Edit Travel Time &Data", "Edit the travel times of this shot"),
                    Command(40136, "Edit Layer &Assignments", "Edit the layer assignments of this shot"),
                    Separator(),
                    Command(40056, "&Mask Point", "Mask this pick"),
                    Command(40115, "&Unmask Point", "Unmask this pick"),
                    Command(40117, "Mask &Shot", "Mask all picks of this shot"),
                    Command(40118, "U&nmask Shot", "Unmask all picks of this shot"),
                    Separator(),
                    CancelItem(),
                });
}

MenuResource DataPopup()
{
    return Menu(30016,
                MainViewItems({40083, 40085, 40009, 40179, 40173, 0, 40069, 0, 40139, 0, 40144, 40010}));
}

MenuResource ModelPopup()
{
    std::vector<MenuItemResource> items =
        MainViewItems({40084, 40049, 40088, 40086, 40087, 0, 40068, 40047, 40051, 40120, 0});
    items.push_back(Command(40138, "Label V&elocity", "Label the velocity of the layer here"));
    items.push_back(MainViewItem(40139));
    items.push_back(Command(40169, "New &Fault", "Place a fault here"));
    for (MenuItemResource& item : MainViewItems({0, 40144, 40010}))
        items.push_back(std::move(item));
    return Menu(30017, std::move(items));
}

MenuResource LayerPopup()
{
    return Menu(30019, {
                           Command(40081, "&Delete Layer", "Delete this layer"),
                           Command(40113, "&Split Layer", "Split this layer in two"),
                       });
}

MenuResource LabelPopup()
{
    return Menu(30024, {
                           Command(40143, "&Edit Label", "Edit the text of this label"),
                           Command(40142, "&Delete Label", "Delete this label"),
                           Command(40140, "&Add Arrow", "Add an arrow to this label"),
                           Command(40141, "Delete A&rrow", "Remove the arrow of this label"),
                           Separator(),
                           CancelItem(),
                       });
}

} // namespace

std::vector<MenuResource> MainPopupMenus()
{
    return {PointPopup(), DataPopup(), ModelPopup(), LayerPopup(), LabelPopup()};
}
