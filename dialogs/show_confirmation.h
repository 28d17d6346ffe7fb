// The OK/Cancel confirmation of the main window (the "Confirmation" dialog).
#pragma once
#include <string>

// Shows the text (line breaks as given). OK: status 0; Cancel: status -1.
void ShowConfirmation(const std::string& text, int& status);
