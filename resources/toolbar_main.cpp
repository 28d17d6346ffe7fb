// The main window's toolbars: its own and, in Assign Arrivals, the mode's.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

// The Assign Arrivals toolbar's Close sends kCmdClose, which the command table hands to
// CloseCommand with the window when it is not a shot window.
std::vector<ToolbarResource> MainWindowToolbars()
{
    // The command table opens kMenuImport or kMenuExport at s.MainEvent.x and s.MainEvent.y.
    return {
        // Import and Export open their floating menus.
        Toolbar(kToolbarMain,
                {{Button(kCmdOpen, "Open", "open"), Button(kCmdSave, "Save", "save")},
                 {Button(kCmdImportMenu, "Import", "import"), Button(kCmdExportMenu, "Export", "export")},
                 {Button(kCmdPrint, "Print", "print")},
                 [] {
                     // Calling the lambda at once lets the zoom group gain Pan Left and Pan Right
                     // inside the braced list, so zoom and pan share one group.
                     ButtonGroup group = ZoomButtons();
                     group.push_back(Button(kCmdPanLeft, "Pan Left", "left"));
                     group.push_back(Button(kCmdPanRight, "Pan Right", "right"));
                     return group;
                 }(),
                 {Button(kCmdColors, "Colors", "colors"), Button(kCmdProperties, "Properties", "properties")},
                 {Button(kCmdEstimateModel, "Estimate Model", "model"),
                  Button(kCmdForwardMrgCalculation, "Forward (MRG) Calculation", "forward"),
                  Button(kCmdInvertModel, "Invert Model", "invert"),
                  Button(kCmdGrmInterpretation, "GRM Interpretation", "grm")},
                 {Button(kCmdHelpContents, "Help Contents", "help")}}),
        Toolbar(kToolbarAssignArrivals, {{Button(kCmdClose, "Close Assign Arrivals", "exit")},
                                         ZoomButtons(),
                                         {Button(kCmdHelpContents, "Help Contents", "help")}}),
    };
}
