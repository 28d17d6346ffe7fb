/*
 * Asks whether to save before unsaved work is lost, showing the project name cut to 32 characters,
 * and turns the button pressed into save and status.
 */
#include "dialogs/ask_save_changes.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

constexpr std::size_t kNameLength = 32;

} // namespace

void AskSaveChanges(const std::string& projectName, bool& save, int& status)
{
    WDialogLoad(kDlgSaveChanges);
    WDialogPutString(ImportExportField::kProjectName, projectName.substr(0, kNameLength));
    WDialogShow(-1, -1, 0, 1);
    const int button = WDialogQuery(1);
    WDialogUnload();
    save = button == kButtonYes;
    // Any button other than Yes or No gives -1.
    status = (button == kButtonYes || button == kButtonNo) ? 0 : -1;
}
