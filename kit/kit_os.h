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
