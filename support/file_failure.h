// Failure messages that say which file failed and why: the program's own text, then the
// file and the system's reason ("No space left on device", "File too large", "Permission
// denied", "Is a named pipe, not a file"), as the project save reports them.
#pragma once
#include <string>

// message, CR LF, the file (trailing blanks dropped) and, when reason is not empty,
// ": " and reason.
std::string FileFailureText(const std::string& message, const std::string& fileName,
                            const std::string& reason);

// The same with the system's reason for the file layer's last failed open, read or write.
std::string FileFailureText(const std::string& message, const std::string& fileName);

// text, then on a new line the system's reason for the last failed open, read or write;
// the file is named before the reason unless text already ends with it. Without a
// recorded reason the file alone is added.
std::string FileFailureMessage(const std::string& text, const std::string& path);

// The message for a file that a reader cannot find: text alone when nothing is at path;
// when something is there that cannot be reached (a loop of symbolic links, a folder that
// may not be searched), text and on a new line the system's reason ("Too many levels of
// symbolic links").
std::string NotFoundMessage(const std::string& text, const std::string& path);

// The system's text for an error number ("Permission denied"); empty for 0.
std::string SystemReason(int errorNumber);
