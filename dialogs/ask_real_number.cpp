#include "dialogs/ask_real_number.h"

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 118;
constexpr int kPrompt = 1117;
constexpr int kValue = 1062;
constexpr int kOk = 1;

} // namespace

void AskRealNumber(const std::string& prompt, float& value, int& status)
{
    // Loaded afresh on every call and left loaded, like the other one-value prompts.
    WDialogLoad(kDialog);
    WDialogPutReal(kValue, value);
    WDialogPutString(kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kOk) {
        status = -1;
        return;
    }
    WDialogGetReal(kValue, value);
    status = 0;
}
