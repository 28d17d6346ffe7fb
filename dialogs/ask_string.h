// The one-text question (the "Get Character String" dialog).
#pragma once
#include <string>

// Shows the prompt as given and the text. OK: text := what was entered, cut to length
// characters, status 0. Cancel: text unchanged, status -1.
void AskString(const std::string& prompt, std::string& text, int length, int& status);
