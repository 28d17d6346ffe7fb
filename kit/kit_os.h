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
// The file a writer replaces when it is asked to write path: through a symbolic link (or
// a chain of them) the file the link names, a relative link read from the link's folder;
// any other path as it is. A new file is written beside this and renamed over it, so that
// a link stays a link and the file it names gets the new contents.
std::string IOsReplacedFile(const std::string& path);
