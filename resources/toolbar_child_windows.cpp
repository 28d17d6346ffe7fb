// Toolbars of the smaller child windows: Time Depth Editor 30104, simple refraction
// 30108 and the shot difference window 30111.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

std::vector<ToolbarResource> ChildWindowToolbars()
{
    return {
        Toolbar(30104, {OkCancelButtons()}),
        Toolbar(30108,
                {{Button(40111, "Close", "exit")},
                 {Button(40012, "Print", "print")},
                 {Button(40030, "Add Layer", "add-layer"), Button(40035, "Remove Layer", "remove-layer")},
                 {Button(40103, "Help Contents", "help")}}),
        Toolbar(30111, {OkCancelButtons(), {Button(40012, "Print", "print")}, ZoomButtons()}),
    };
}
