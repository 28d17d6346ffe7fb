// The OK/Cancel confirmation of the main window (the "Confirmation" dialog).
#pragma once
#include <string>

// Shows the text (line breaks as given). OK: status 0; Cancel: status -1.
void ShowConfirmation(const std::string& text, int& status);

// The same question asked by the GRM window.
inline void ShowConfirmationGRM(const std::string& text, int& status)
{
    ShowConfirmation(text, status);
}
