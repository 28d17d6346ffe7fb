// The one-integer question (the "Get Integer" dialog).
#pragma once
#include <string>

// Shows the prompt as given and the value. OK: value := the number entered, status 0.
// Cancel: value unchanged, status -1.
void AskInteger(const std::string& prompt, int& value, int& status);
