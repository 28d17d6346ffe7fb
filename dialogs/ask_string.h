// The one-text question (dialog 201 "Get Character String").
#pragma once
#include <string>

// Shows the prompt as given and the text. OK: text := what was entered, cut to length
// characters, status 0. Cancel: text unchanged, status -1.
void AskString(const std::string& prompt, std::string& text, int length, int& status);
