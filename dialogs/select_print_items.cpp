#include "dialogs/select_print_items.h"

#include <array>
#include <utility>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

std::array<std::pair<int, bool PrintSelection::*>, 7> Boxes()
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
    for (const auto& [field, choice] : Boxes())
        WDialogPutCheckBox(field, selection.*choice ? 1 : 0);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    for (const auto& [field, choice] : Boxes()) {
        int checked = 0;
        WDialogGetCheckBox(field, checked);
        selection.*choice = checked != 0;
    }
    selection.anyTable = selection.shotParameters || selection.dataListing ||
                         selection.timeInterceptTimeDepths || selection.timeInterceptDepths ||
                         selection.grmTimeDepths || selection.grmDepths;
    status = selection.graphic || selection.anyTable ? 0 : -1;
}
