// The print selection of File > Print.
#include "resources/dialogs.h"

using namespace PrintSelectionField;

// Returns one dialog whose seven checkboxes share one box caption and pass no initial value,
// followed by OK and Cancel at a width of 320.
std::vector<DialogResource> PrintSelectionDialogs()
{
    const std::string box = "Select items to Print:";
    return {{kDlgPrintSelection,
             "Print Selection",
             {CheckBox(kPrintGraphic, "Print Graphic").Box(box),
              CheckBox(kPrintRefractionShotParameters, "Print Refraction Shot Parameters").Box(box),
              CheckBox(kPrintDataListing, "Print Data Listing").Box(box),
              CheckBox(kPrintTimeInterceptTimeDepths, "Print Time/Intercept Time-Depths").Box(box),
              CheckBox(kPrintTimeInterceptDepths, "Print Time/Intercept Depths").Box(box),
              CheckBox(kPrintGrmTimeDepths, "Print GRM Time-Depths").Box(box),
              CheckBox(kPrintGrmDepths, "Print GRM Depths").Box(box), ButtonField(kButtonOk, "OK").Default(),
              ButtonField(kButtonCancel, "Cancel")},
             320}};
}
