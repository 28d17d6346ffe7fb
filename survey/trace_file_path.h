// Where the trace file a shot names lies.
#pragma once
#include <string>

// The file a shot's stored trace path names. A path with a folder root (/DATA/1.DAT,
// \DATA\1.DAT, C:\DATA\1.DAT) stands as it is; any other is taken from projectFolder, the
// folder of the project file that holds it, so that a project moved together with its
// records finds them whatever the current folder is. A blank projectFolder (a survey never
// loaded or saved) leaves the path to the current folder. The result is ResolvedPath of
// the joined path.
std::string TraceFileAt(const std::string& tracePath, const std::string& projectFolder);

// The stored trace path that names, from folder toFolder, the file tracePath names from
// fromFolder (both absolute): relative where the file lies in toFolder or below it, the
// file's full path otherwise. A rooted or blank path, and any path when both folders are
// the same folder, comes back as it is.
std::string TracePathFrom(const std::string& tracePath, const std::string& fromFolder,
                          const std::string& toFolder);

// The path, relative to toFolder, of the file tracePath names from fromFolder, when the file
// lies in toFolder or below it (also where links lead there); blank otherwise.
std::string TracePathBelow(const std::string& tracePath, const std::string& fromFolder,
                           const std::string& toFolder);

// The path as the system reads it, without its "." steps and with each ".." step taken
// back over the folder before it, except where that folder is a symbolic link: the system
// goes up from the folder the link leads to, so there the link is followed first. A ".."
// after a folder that does not exist is taken back on the text.
std::string ResolvedPath(const std::string& path);

// The folder a project file's relative trace paths are read from and written for: the
// folder of the file the name leads to, through a symbolic link (or a chain of them) the
// file the link names, as a save replaces it; a loop of links leaves the name's own
// folder. Absolute, as ResolvedPath gives it.
std::string ProjectFileFolder(const std::string& projectFile);
