/*
 * Asks, on the spread wizard's page, which kind of data to import and in which unit. After OK it
 * stores the 1-based kind and the unit caption and moves the wizard one step on; after Cancel it
 * leaves all three alone and sets status -1.
 */
#include "dialogs/ask_import_format.h"

#include <algorithm>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskImportFormat(int& kind, int& step, std::string& unitCaption, int& status)
{
    using namespace ImportExportField;
    constexpr int kKinds[6] = {kTraceDataFormats,     kDraventhorZtdTraceData, kSorvelGrmFile,
                               kAsciiFiles1ShotPerFile, kMultipleShotAsciiFile,  kTraceDataFromSegyFiles};
    constexpr int kNoImportKind = 4;
    WDialogLoad(kDlgCreateSpreadWizard);
    // Clamping keeps the index inside kKinds: a kind of 0 shows the first button, 9 the sixth.
    WDialogPutRadioButton(kKinds[std::clamp(kind, 1, 6) - 1]);
    // No import of one shot per ASCII file exists: the page does not offer it.
    WDialogFieldState(kKinds[kNoImportKind - 1], 0);
    WDialogPutRadioButton(unitCaption == "(ft)" ? kFeet : kMeters);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    int position = 1;
    WDialogGetRadioButton(kTraceDataFormats, position);
    // The position follows kKinds order, and the clamp keeps kind in 1..6 whatever the dialog
    // returns.
    kind = std::clamp(position, 1, 6);
    position = 1;
    WDialogGetRadioButton(kMeters, position);
    // The second button of the unit group is feet; any other position gives metres.
    unitCaption = position == 2 ? "(ft)" : "(m)";
    ++step;
    status = 0;
}
