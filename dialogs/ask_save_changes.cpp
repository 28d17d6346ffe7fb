#include "dialogs/ask_save_changes.h"

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 186;
constexpr int kNameField = 1162;
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr std::size_t kNameLength = 32;

} // namespace

void AskSaveChanges(const std::string& projectName, bool& save, int& status)
{
    WDialogLoad(kDialog);
    WDialogPutString(kNameField, projectName.substr(0, kNameLength));
    WDialogShow(-1, -1, 0, 1);
    const int button = WDialogQuery(1);
    WDialogUnload();
    save = button == kYes;
    status = (button == kYes || button == kNo) ? 0 : -1;
}
