#include "dialogs/show_confirmation.h"

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 182;
constexpr int kText = 1117;
constexpr int kOk = 1;

} // namespace

void ShowConfirmation(const std::string& text, int& status)
{
    WDialogLoad(kDialog);
    WDialogPutString(kText, text);
    WDialogShow(-1, -1, 0, 1);
    status = WDialogQuery(1) == kOk ? 0 : -1;
}
