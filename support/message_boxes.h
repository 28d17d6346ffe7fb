// Messages and simple questions, all in the library's message box: fixed caption,
// buttons, icon and default button, the kit's answer turned into a logical. The text is
// shown as built (";" stays ";", no line breaks added), without its trailing blanks.
#pragma once
#include <string>

inline constexpr char kMessageCaption[] = "Soldanet Library Message";

// Errors, reports and notices: OK, information icon.
void ShowInfo(const std::string& text);
// OK, exclamation icon.
void ShowWarning(const std::string& text);
// Yes/No with a question icon; Yes is the default when answer is true on entry.
void AskYesNo(const std::string& text, bool& answer);
// Yes/No with an exclamation icon, No the default.
void AskYesNoWarn(const std::string& text, bool& answer);
// OK/Cancel, information icon; cancelled also when the box is closed.
void AskOkCancel(const std::string& text, bool& cancelled);
// Yes, No and Cancel; Cancel leaves answer as it was.
void AskYesNoCancel(const std::string& text, bool& answer, bool& cancelled);
