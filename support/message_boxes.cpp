// The library's message boxes over the kit's WMessageBox.
#include "support/message_boxes.h"

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialogs.h"
#include "support/text_search.h"

namespace {

// The kit's answer to a question: Yes.
constexpr int kAnswerYes = 1;

// The question dialog: its identifier, text field and exit buttons.
constexpr int kQuestionDialog = 901;
constexpr int kQuestionText = 1001;
constexpr int kQuestionYes = 6;
constexpr int kQuestionNo = 7;
constexpr int kQuestionCancel = 2;

// The text up to its last non-blank character.
std::string Shown(const std::string& text)
{
    return text.substr(0, static_cast<std::size_t>(TrimLen(text, static_cast<int>(text.size()))));
}

// The library's question dialog with three exits; Escape and the close box give Cancel.
void LoadQuestionDialog(const std::string& text)
{
    DialogResource dialog;
    dialog.id = kQuestionDialog;
    dialog.caption = kMessageCaption;
    dialog.minWidth = 360;
    dialog.fields = {StaticText(Shown(text), kQuestionText), ButtonField(kQuestionYes, "&Yes").Default(),
                     ButtonField(kQuestionNo, "&No"), ButtonField(kQuestionCancel, "Cancel")};
    KitRegisterDialog(dialog);
    WDialogLoad(kQuestionDialog);
}

// Ask one box and return the kit's answer: 1 OK or Yes, 2 No, 0 Cancel or closed.
int Box(int buttons, int icon, int defaultButton, const std::string& text)
{
    WMessageBox(buttons, icon, defaultButton, Shown(text), kMessageCaption);
    return WDialogQuery(4);
}

} // namespace

void ShowInfo(const std::string& text)
{
    Box(kButtonsOk, kIconInformation, kDefaultFirst, text);
}

void ShowWarning(const std::string& text)
{
    Box(kButtonsOk, kIconExclamation, kDefaultFirst, text);
}

void AskYesNo(const std::string& text, bool& answer)
{
    answer = Box(kButtonsYesNo, kIconQuestion, answer ? kDefaultFirst : kDefaultSecond, text) == kAnswerYes;
}

void AskYesNoWarn(const std::string& text, bool& answer)
{
    answer = Box(kButtonsYesNo, kIconExclamation, kDefaultSecond, text) == kAnswerYes;
}

void AskOkCancel(const std::string& text, bool& cancelled)
{
    cancelled = Box(kButtonsOkCancel, kIconInformation, kDefaultFirst, text) != kAnswerYes;
}

void AskYesNoCancel(const std::string& text, bool& answer, bool& cancelled)
{
    LoadQuestionDialog(text);
    WDialogShow(-1, -1, 0, 1);
    const int button = WDialogQuery(1);
    WDialogUnload();
    cancelled = button != kQuestionYes && button != kQuestionNo;
    if (!cancelled)
        answer = button == kQuestionYes;
}
