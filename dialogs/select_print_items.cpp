/*
 * Shows the print choices as seven check boxes, each tied by Boxes to a bool member of
 * PrintSelection, and reads them back on OK. anyTable is not shown; it is derived from the six
 * table choices. status reports whether anything at all was chosen.
 */
#include "dialogs/select_print_items.h"

#include "dialogs/check_box_fields.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

// Field/member pairs shared by PutCheckBoxes and GetCheckBoxes, so both directions use one table.
CheckBoxFields<PrintSelection, 7> Boxes()
{
    using namespace PrintSelectionField;
    return {{{kPrintGraphic, &PrintSelection::graphic},
             {kPrintRefractionShotParameters, &PrintSelection::shotParameters},
             {kPrintDataListing, &PrintSelection::dataListing},
             {kPrintTimeInterceptTimeDepths, &PrintSelection::timeInterceptTimeDepths},
             {kPrintTimeInterceptDepths, &PrintSelection::timeInterceptDepths},
             {kPrintGrmTimeDepths, &PrintSelection::grmTimeDepths},
             {kPrintGrmDepths, &PrintSelection::grmDepths}}};
}

} // namespace

void SelectPrintItems(PrintSelection& selection, int& status)
{
    WDialogLoad(kDlgPrintSelection);
    PutCheckBoxes(Boxes(), selection);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    GetCheckBoxes(Boxes(), selection);
    selection.anyTable = selection.shotParameters || selection.dataListing ||
                         selection.timeInterceptTimeDepths || selection.timeInterceptDepths ||
                         selection.grmTimeDepths || selection.grmDepths;
    // OK with every box cleared still reads the boxes back but gives -1: all seven false make
    // anyTable false and status -1.
    status = selection.graphic || selection.anyTable ? 0 : -1;
}
