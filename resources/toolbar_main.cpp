// The main window's toolbars: 30101 and, in Assign Arrivals, 30106.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

std::vector<ToolbarResource> MainWindowToolbars()
{
    return {
        // Import and Export open the floating menus 30015 and 30003.
        Toolbar(30101, {{Button(40002, "Open", "open"), Button(40004, "Save", "save")},
                        {Button(40052, "Import", "import"), Button(40102, "Export", "export")},
                        {Button(40012, "Print", "print")},
                        [] {
                            ButtonGroup group = ZoomButtons();
                            group.push_back(Button(40015, "Pan Left", "left"));
                            group.push_back(Button(40019, "Pan Right", "right"));
                            return group;
                        }(),
                        {Button(40144, "Colors", "colors"), Button(40010, "Properties", "properties")},
                        {Button(40073, "Estimate Model", "model"),
                         Button(40077, "Forward (MRG) Calculation", "forward"),
                         Button(40082, "Invert Model", "invert"), Button(40078, "GRM Interpretation", "grm")},
                        {Button(40103, "Help Contents", "help")}}),
        Toolbar(30106, {{Button(40111, "Close Assign Arrivals", "exit")},
                        ZoomButtons(),
                        {Button(40103, "Help Contents", "help")}}),
    };
}
