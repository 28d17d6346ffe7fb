// The one-number question (the "Get Floating Point Number" dialog).
#pragma once
#include <string>

// Shows the prompt as given and the value. OK: value := the number entered, status 0.
// Cancel: value unchanged, status -1.
void AskRealNumber(const std::string& prompt, float& value, int& status);
