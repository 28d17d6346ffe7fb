// Failure messages that say which file failed and why, in the form the project save
// uses: the message, then on its own line the file and the system's reason.
#pragma once

#include <string>

// message, CR LF, the file (trailing blanks dropped) and, when reason is not empty,
// ": " and reason.
std::string FileFailureText(const std::string& message, const std::string& fileName,
                            const std::string& reason);

// The same with the system's reason for the file layer's last failed open, read or write.
std::string FileFailureText(const std::string& message, const std::string& fileName);

// The system's text for an error number ("Permission denied"); empty for 0.
std::string SystemReason(int errorNumber);
