// Operating-system helpers: command line, user, folders and files.
#pragma once
#include <string>

// 0 the program's path, 1.. the arguments; blank when absent.
std::string IOsCommandArg(int n);
std::string IOsUserName();
bool IOsPathPresent(const std::string& path);
// Makes a folder and its missing parents; 0 success, -1 failure.
int IOsDirMake(const std::string& path);
std::string IOsDirName();
// 0 success, -1 failure.
int IOsDirChange(const std::string& path);
int IOsDeleteFile(const std::string& path);
int IOsRenameFile(const std::string& from, const std::string& to);
// The file path leads to: through a symbolic link (or a chain of them) the file the link
// names, a relative link read from the link's folder; any other path as it is, and so is
// a loop of links. For finding what lies beside a file that was opened; writers go through
// kit_file_replacement.h, which follows only the links the user may trust.
std::string IOsReplacedFile(const std::string& path);
