// The print selection of File > Print.
#include "resources/dialogs.h"

std::vector<DialogResource> PrintSelectionDialogs()
{
    const std::string box = "Select items to Print:";
    return {{181,
             "Print Selection",
             {CheckBox(1058, "Print Graphic").Box(box),
              CheckBox(1283, "Print Refraction Shot Parameters").Box(box),
              CheckBox(1051, "Print Data Listing").Box(box),
              CheckBox(1285, "Print Time/Intercept Time-Depths").Box(box),
              CheckBox(1284, "Print Time/Intercept Depths").Box(box),
              CheckBox(1280, "Print GRM Time-Depths").Box(box), CheckBox(1281, "Print GRM Depths").Box(box),
              ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
             320}};
}
