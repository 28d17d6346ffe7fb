// Failure messages that say which file failed and why: the program's own text, then the
// file and the system's reason ("No space left on device", "File too large", "Permission
// denied", "Is a named pipe, not a file"), as the project save reports them.
#pragma once
#include <string>

// text, then on a new line the system's reason for the last failed open, read or write;
// the file is named before the reason unless text already ends with it. Without a
// recorded reason the file alone is added.
std::string FileFailureMessage(const std::string& text, const std::string& path);
