#include "dialogs/ask_integer.h"

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 136;
constexpr int kPrompt = 1117;
constexpr int kValue = 1167;
constexpr int kOk = 1;

} // namespace

void AskInteger(const std::string& prompt, int& value, int& status)
{
    WDialogLoad(kDialog);
    WDialogPutInteger(kValue, value);
    WDialogPutString(kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kOk) {
        status = -1;
        return;
    }
    WDialogGetInteger(kValue, value);
    status = 0;
}
