// Pop-up menus of the main window's graphs: point, data, model, layer and label.
#include "resources/main_view_items.h"
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// The main loop ignores this command: choosing it only closes the pop-up.
MenuItemResource CancelItem()
{
    // kCmdClosePopup has no entry in the command table, so RunCommand does nothing with it and the
    // pop-up simply closes.
    return Command(kCmdClosePopup, "&Cancel", "Cancel");
}

// The mask items come in pairs that share one handler: Mask and Unmask Point call MaskPointCommand
// with true and false, and Mask and Unmask Shot call MaskShotCommand the same way.
MenuResource PointPopup()
{
    return Menu(
        kMenuPointPopup,
        {
            Command(kCmdFlatRefractionInterpretation, "&Flat Refraction Interpretation",
                    "Interpret this shot with flat layers"),
            Command(kCmdDisplayTraces, "Display &Traces", "Display the traces of this shot"),
            Command(kCmdEditShotHeader, "Edit Shot &Header", "Edit the header of this shot"),
            Command(kCmdEditTravelTimeData, "Edit Travel Time &Data", "Edit the travel times of this shot"),
            Command(kCmdEditLayerAssignments, "Edit Layer &Assignments",
                    "Edit the layer assignments of this shot"),
            Separator(),
            Command(kCmdMaskPoint, "&Mask Point", "Mask this pick"),
            Command(kCmdUnmaskPoint, "&Unmask Point", "Unmask this pick"),
            Command(kCmdMaskShot, "Mask &Shot", "Mask all picks of this shot"),
            Command(kCmdUnmaskShot, "U&nmask Shot", "Unmask all picks of this shot"),
            Separator(),
            CancelItem(),
        });
}

MenuResource DataPopup()
{
    // The whole pop-up comes from ids through MainViewItems, in the order listed, with the zeros
    // passed along with the ids.
    return Menu(kMenuDataPopup,
                MainViewItems({kCmdNoDataDisplay, kCmdMeasuredDataOnly, kCmdFitToForwardModeling,
                               kCmdSlopeInterceptFits, kCmdVelocityInsteadOfData, 0, kCmdColorCodeLayers, 0,
                               kCmdNewLabel, 0, kCmdColors, kCmdProperties}));
}

MenuResource ModelPopup()
{
    // The model pop-up is built in three stretches: an id run through MainViewItems, three items
    // appended here, then a short id run for the tail, so Label Velocity, New Label and New Fault
    // sit between the two runs.
    std::vector<MenuItemResource> items =
        MainViewItems({kCmdNoModelDisplay, kCmdInvertedModel2D, kCmdGrmInterpretedTimeDepth,
                       kCmdGrmInterpretedDepth, kCmdGrmInterpretedElevation, 0, kCmdDrawRays, kCmdDrawArcs,
                       kCmdColorFillVelocity, kCmdErrorBars, 0});
    items.push_back(Command(kCmdLabelVelocity, "Label V&elocity", "Label the velocity of the layer here"));
    items.push_back(MainViewItem(kCmdNewLabel));
    // Delete Layer and Split Layer here pass s.CurLayer to their commands, where the menu forms of
    // these commands pass 0.
    items.push_back(Command(kCmdNewFault, "New &Fault", "Place a fault here"));
    // The temporary vector lives until the loop ends, so each of its items can be moved onto the
    // end of items.
    for (MenuItemResource& item : MainViewItems({0, kCmdColors, kCmdProperties}))
        items.push_back(std::move(item));
    return Menu(kMenuModelPopup, std::move(items));
}

MenuResource LayerPopup()
{
    return Menu(kMenuLayerPopup, {
                                     Command(kCmdDeleteThisLayer, "&Delete Layer", "Delete this layer"),
                                     Command(kCmdSplitThisLayer, "&Split Layer", "Split this layer in two"),
                                 });
}

MenuResource LabelPopup()
{
    return Menu(kMenuLabelPopup,
                {
                    Command(kCmdEditLabel, "&Edit Label", "Edit the text of this label"),
                    Command(kCmdDeleteLabel, "&Delete Label", "Delete this label"),
                    Command(kCmdAddArrow, "&Add Arrow", "Add an arrow to this label"),
                    Command(kCmdDeleteArrow, "Delete A&rrow", "Remove the arrow of this label"),
                    Separator(),
                    CancelItem(),
                });
}

} // namespace

std::vector<MenuResource> MainPopupMenus()
{
    // ProgramMenus appends these five, in this order, after the main window's menus.
    return {PointPopup(), DataPopup(), ModelPopup(), LayerPopup(), LabelPopup()};
}
