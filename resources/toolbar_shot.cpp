// The shot window's toolbars: its own and, in the GRM form, the form's.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

// The GRM form's toolbar has no shot stepping, header, pan, filter or refraction buttons, and its
// zoom group lacks Last Zoom.
std::vector<ToolbarResource> ShotWindowToolbars()
{
    // kCmdClose is the same id that the shot menu's &OK sends, which the table routes to
    // ShotWindowOk in a shot window. Pan Down and Pan Up call PanTimeCommand with 1 and -1.
    // Refraction (Flat Layer) passes the window to ShotRefractionCommand.
    return {
        Toolbar(kToolbarShot,
                {OkCancelButtons(kCmdClose),
                 {Button(kCmdNextShot, "Next Shot", "next"),
                  Button(kCmdPreviousShot, "Previous Shot", "previous")},
                 {Button(kCmdSaveTraces, "Save Traces", "save"), Button(kCmdPrint, "Print", "print")},
                 {Button(kCmdEditShotHeader, "Shot Header", "header")},
                 {Toggle(kCmdZoom, "Zoom", "zoom"), Button(kCmdZoomToBreaks, "Zoom to Breaks", "zoom-breaks"),
                  Button(kCmdLastZoom, "Last Zoom", "lastzoom"), Button(kCmdUnzoom, "Unzoom", "unzoom")},
                 {Toggle(kCmdCurvesFromOtherShots, "Curves from Other Shots", "curves"),
                  Toggle(kCmdPickWindow, "Pick Window", "pick")},
                 {Button(kCmdColors, "Colors", "colors"), Button(kCmdProperties, "Properties", "properties")},
                 {Button(kCmdPanLeft, "Pan Left", "left"), Button(kCmdPanRight, "Pan Right", "right"),
                  Button(kCmdPanDown, "Pan Down", "down"), Button(kCmdPanUp, "Pan Up", "up")},
                 {Button(kCmdBandpassFilter, "Bandpass Filter", "filter")},
                 {Button(kCmdRefractionFlatLayer, "Refraction (Flat Layer)", "refraction")},
                 {Button(kCmdHelpContents, "Help Contents", "help")}}),
        Toolbar(kToolbarShotGrmForm,
                {OkCancelButtons(),
                 {Button(kCmdSaveTraces, "Save Traces", "save")},
                 {Button(kCmdPrint, "Print", "print")},
                 {Toggle(kCmdZoom, "Zoom", "zoom"), Button(kCmdUnzoom, "Unzoom", "unzoom"),
                  Button(kCmdZoomToBreaks, "Zoom to Breaks", "zoom-breaks")}}),
    };
}
