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

// The same for any modal form: loads dialog, put fills it, and after OK take reads it back.
// Returns 0 after OK, -1 after Cancel (take is not called).
int AskInModalForm(int dialog, const std::function<void()>& put, const std::function<void()>& take);
