// The shot window's toolbars: 30102 and, in the GRM form, 30107.
#include "resources/menu_items.h"
#include "resources/toolbars.h"

std::vector<ToolbarResource> ShotWindowToolbars()
{
    return {
        Toolbar(30102,
                {OkCancelButtons(40111),
                 {Button(40058, "Next Shot", "next"), Button(40059, "Previous Shot", "previous")},
                 {Button(40116, "Save Traces", "save"), Button(40012, "Print", "print")},
                 {Button(40045, "Shot Header", "header")},
                 {Toggle(40017, "Zoom", "zoom"), Button(40092, "Zoom to Breaks", "zoom-breaks"),
                  Button(40048, "Last Zoom", "lastzoom"), Button(40018, "Unzoom", "unzoom")},
                 {Toggle(40163, "Curves from Other Shots", "curves"), Toggle(40023, "Pick Window", "pick")},
                 {Button(40144, "Colors", "colors"), Button(40010, "Properties", "properties")},
                 {Button(40015, "Pan Left", "left"), Button(40019, "Pan Right", "right"),
                  Button(40021, "Pan Down", "down"), Button(40020, "Pan Up", "up")},
                 {Button(40044, "Bandpass Filter", "filter")},
                 {Button(40025, "Refraction (Flat Layer)", "refraction")},
                 {Button(40103, "Help Contents", "help")}}),
        Toolbar(30107, {OkCancelButtons(),
                        {Button(40116, "Save Traces", "save")},
                        {Button(40012, "Print", "print")},
                        {Toggle(40017, "Zoom", "zoom"), Button(40018, "Unzoom", "unzoom"),
                         Button(40092, "Zoom to Breaks", "zoom-breaks")}}),
    };
}
