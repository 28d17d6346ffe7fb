#include "dialogs/select_print_items.h"

#include <array>
#include <utility>

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 181;

std::array<std::pair<int, bool PrintSelection::*>, 7> Boxes()
{
    return {{{1058, &PrintSelection::graphic},
             {1283, &PrintSelection::shotParameters},
             {1051, &PrintSelection::dataListing},
             {1285, &PrintSelection::timeInterceptTimeDepths},
             {1284, &PrintSelection::timeInterceptDepths},
             {1280, &PrintSelection::grmTimeDepths},
             {1281, &PrintSelection::grmDepths}}};
}

} // namespace

void SelectPrintItems(PrintSelection& selection, int& status)
{
    WDialogLoad(kDialog);
    for (const auto& [field, choice] : Boxes())
        WDialogPutCheckBox(field, selection.*choice ? 1 : 0);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != 1) {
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
