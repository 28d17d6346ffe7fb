// The start of a text file for the column dialogs' preview field.
#pragma once
#include <string>
#include <vector>

// The file's first 35767 characters, read only. 0; -1 after "CANNOT OPEN FILE: " + name
// or, for an empty file, "FILE HAS NO LENGTH:" + name: there are no columns to choose.
int FilePreview(const std::string& file, std::string& preview);

// The file dialog of the exchange files: an open dialog, or a save dialog when save.
// False when it was cancelled or no name was chosen.
bool AskFileName(bool save, const std::string& filter, const std::string& title, std::string& file);
// The question an export asks before it replaces a file: "FILE EXISTS - OVERWRITE?" when
// file is an existing file, with lastAnswer (No at first) as the default button; lastAnswer
// keeps the answer for the export's next question. True when the file may be written; true
// unasked for anything else at the name (a folder, a named pipe), which the writer refuses.
bool MayOverwrite(const std::string& file, bool& lastAnswer);
// The open dialog for several files: the chosen paths in their order, blank names left
// out. False when it was cancelled or nothing was chosen.
bool AskFileNames(const std::string& filter, const std::string& title, std::vector<std::string>& files);

// The row limits of the column dialogs (start and stop row, each with its check box):
// shown as magnitudes with the box ticked for a limit in force; read back positive when
// ticked, negative when not.
void PutRowLimits(int startRow, int stopRow);
void GetRowLimits(int& startRow, int& stopRow);
