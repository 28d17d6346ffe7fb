// Toolbars of the smaller child windows: Time Depth Editor, simple refraction and the
// shot difference window.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

// There are three toolbars, and each inner brace list is one button group; the Time Depth Editor
// gets only the OK and Cancel group.
std::vector<ToolbarResource> ChildWindowToolbars()
{
    // Add Layer and Remove Layer reach ChangeFlatLayers with 1 and -1 and the window. Close sends
    // kCmdClose, which CloseCommand handles outside a shot window.
    return {
        Toolbar(kToolbarTimeDepthEditor, {OkCancelButtons()}),
        Toolbar(kToolbarSimpleRefraction, {{Button(kCmdClose, "Close", "exit")},
                                           {Button(kCmdPrint, "Print", "print")},
                                           {Button(kCmdAddFlatLayer, "Add Layer", "add-layer"),
                                            Button(kCmdRemoveFlatLayer, "Remove Layer", "remove-layer")},
                                           {Button(kCmdHelpContents, "Help Contents", "help")}}),
        Toolbar(kToolbarShotDifference,
                {OkCancelButtons(), {Button(kCmdPrint, "Print", "print")}, ZoomButtons()}),
    };
}
