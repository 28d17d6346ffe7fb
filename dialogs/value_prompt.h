// The dialog behind the one-value questions (AskRealNumber, AskInteger, AskString) and
// ShowConfirmation: loaded afresh on every call and left loaded, the value and the prompt
// put in as given, shown until OK or Cancel.
#pragma once
#include <functional>
#include <string>

// putValue fills the value field before the dialog shows; takeValue reads it back after
// OK. Either may be empty. Returns the status: 0 after OK, -1 after Cancel.
int AskOneValue(int dialog, const std::string& prompt, const std::function<void()>& putValue,
                const std::function<void()>& takeValue);
