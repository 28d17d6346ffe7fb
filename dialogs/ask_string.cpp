#include "dialogs/ask_string.h"

#include "kit/kit_dialogs.h"

namespace {

constexpr int kDialog = 201;
constexpr int kPrompt = 1117;
constexpr int kText = 1136;
constexpr int kOk = 1;

} // namespace

void AskString(const std::string& prompt, std::string& text, int length, int& status)
{
    WDialogLoad(kDialog);
    WDialogPutString(kText, text);
    WDialogPutString(kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kOk) {
        status = -1;
        return;
    }
    std::string entered;
    WDialogGetString(kText, entered);
    // The caller's text is a fixed-length field.
    if (length >= 0 && entered.size() > static_cast<std::size_t>(length))
        entered.resize(static_cast<std::size_t>(length));
    text = entered;
    status = 0;
}
