// The question ReadTraceFile puts when a file gives no sample interval. The dialogs
// subsystem installs the answer at start-up (tests install their own); an unanswered
// question counts as Cancel.
#pragma once

#include <functional>
#include <string>

// prompt, value (in/out); returns 0 after OK, -1 after Cancel.
using RealNumberQuestion = std::function<int(const std::string& prompt, float& value)>;

RealNumberQuestion& AskRealNumberQuestion();

// Asks through the installed question; -1 when none is installed.
int AskRealNumber(const std::string& prompt, float& value);
