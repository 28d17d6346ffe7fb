// Message boxes and yes/no questions, answered by a person or from the queued answers.
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Trailing blanks go; CR LF (or a lone LF) breaks the line; everything else is shown
// as given.
std::string Shown(const std::string& text)
{
    // Only CR LF pairs are rewritten, because a lone LF already breaks the line in the box. For
    // example, "A\r\nB  " becomes "A\nB".
    std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);
    std::string::size_type at;
    while ((at = shown.find("\r\n")) != std::string::npos)
        shown.replace(at, 2, "\n");
    return shown;
}

// One transcript line per box: line breaks written as "\n".
std::string OneLine(const std::string& text)
{
    // For example, a text with a line break between A and B is written as A, backslash, n, B, so
    // the transcript keeps one line per box.
    std::string line;
    for (char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// Any other word, including "cancel" and blank, counts as 0.
int AnswerCode(const std::string& answer)
{
    if (answer == "ok" || answer == "yes")
        return 1;
    if (answer == "no")
        return 2;
    return 0;
}

// With buttons 3 (yes/no), answer 1 reads "yes"; otherwise it reads "ok". Answer 2 reads "no", and
// any other value reads "cancel".
std::string AnswerWord(int buttons, int answer)
{
    return answer == 1 ? (buttons == 3 ? "yes" : "ok") : answer == 2 ? "no" : "cancel";
}

// Buttons 3 give Yes and No, buttons 1 give OK and Cancel, and any other value gives OK alone. The
// first button returns 1, and No returns 2 only in the yes/no box; Cancel or closing the box
// returns 0. In a yes/no box, Escape presses No.
int AskPerson(int buttons, int icon, int defaultButton, const std::string& text, const std::string& caption)
{
    QMessageBox box(KitMainWidget());
    box.setWindowTitle(KitText(caption));
    box.setText(KitText(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == 2   ? QMessageBox::Question
                : icon == 3 ? QMessageBox::Warning
                : icon == 4 ? QMessageBox::Information
                            : QMessageBox::NoIcon);
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    if (buttons == 3) {
        first = box.addButton(QMessageBox::Yes);
        second = box.addButton(QMessageBox::No);
        box.setEscapeButton(second);
    } else if (buttons == 1) {
        first = box.addButton(QMessageBox::Ok);
        second = box.addButton(QMessageBox::Cancel);
    } else {
        first = box.addButton(QMessageBox::Ok);
    }
    // Default button 1, or a box with a single button, makes the first button the default; any
    // other value picks the second.
    box.setDefaultButton(defaultButton == 1 || !second ? first : second);
    // A blocking kit call made by the program, never from inside a handler.
    box.exec();
    if (box.clickedButton() == first)
        return 1;
    if (box.clickedButton() == second && buttons == 3)
        return 2;
    return 0;
}

} // namespace

void WMessageBox(int buttons, int icon, int defaultButton, const std::string& text,
                 const std::string& caption)
{
    std::string shown = Shown(text);
    bool question = buttons == 1 || buttons == 3;
    // Starts at 1, so a plain message under scripted answers reports 1 without taking a queued
    // answer.
    int answer = 1;
    if (!KitAnswersScripted()) {
        answer = AskPerson(buttons, icon, defaultButton, shown, caption);
        KitTranscript(question ? "ask " + OneLine(shown) + " -> " + AnswerWord(buttons, answer)
                               : "message " + caption + " | " + OneLine(shown));
    } else if (!question) {
        KitTranscript("message " + caption + " | " + OneLine(shown));
    } else {
        std::string value;
        // A question takes the next "answer" entry. With none queued, the question is reported as
        // unanswered and counts as 0.
        if (KitTakeAnswer("answer", value)) {
            answer = AnswerCode(value);
            KitTranscript("ask " + OneLine(shown) + " -> " + AnswerWord(buttons, answer));
        } else {
            KitUnanswered("ask " + OneLine(shown));
            answer = 0;
        }
    }
    KitSetCommonDialogAnswer(answer);
}
