// Common dialogs: message boxes, file and folder selection. Each answer can also be
// read back through WDialogQuery(4): 1 OK/Yes/confirmed, 2 No, 0 Cancel or closed.
#pragma once
#include <string>
#include <vector>

// buttons: 0 OK, 1 OK + Cancel, 3 Yes + No (others as the kit defines); icon: 2 question,
// 3 exclamation, 4 information; defaultButton 1 = the first button, else the second.
// The text is shown as given (";" stays ";", CR LF breaks a line).
void WMessageBox(int buttons, int icon, int defaultButton, const std::string& text,
                 const std::string& caption);

// The bits of the file and folder dialogs' flags.
enum FileDialogFlag : int {
    kFileSave = 1,           // else open
    kFilePrompt = 2,         // open: may create; save: confirm overwrite
    kFileFolderMayBeNew = 4, // the folder need not exist
    kFileChangeFolder = 8,   // the chosen folder becomes the current folder
    kFileAddExtension = 32,  // add the chosen filter's extension
};

// The program's usual choices: open an existing or a new file, save with confirmation.
constexpr int kFileOpenStandard = kFilePrompt | kFileChangeFolder | kFileAddExtension;
constexpr int kFileSaveStandard = kFileSave | kFileFolderMayBeNew | kFileOpenStandard;

// flags are FileDialogFlag bits. filter is "Desc|*.EXT;*.EX2|Desc2|*.E3|". file is the proposed
// name on entry and the chosen full path on return. filterIndex (1-based) receives the
// filter the user chose.
void WSelectFileDialog(int flags, const std::string& filter, std::string& file, const std::string& title,
                       int* filterIndex = nullptr);

// Open several files at once: the chosen full paths in selection order.
void WSelectFileDialogMulti(const std::string& filter, std::vector<std::string>& files,
                            const std::string& title);

void WSelectDir(int flags, std::string& folder, const std::string& title);
