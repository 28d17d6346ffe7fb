// File names from paths. Both "/" and "\" separate folders, since projects made on
// Windows hold paths like "C:\DATA\LINE1.KVQ". Paths keep their length (blank-padded).
#pragma once
#include <string>

// Keeps what follows the last separator, left-justified; a path ending in a separator
// becomes blank.
void FileNamePart(std::string& path);
// FileNamePart, then blanks from the first "." of the name on: "LINE1.OLD.KVQ" -> LINE1.
void FileTitle(std::string& path);
// Replaces by ch every control character, the double quote and < > \ / | : ? *.
void CleanFileName(std::string& str, int n, char ch);
