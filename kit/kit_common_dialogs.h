// Common dialogs: message boxes, file and folder selection. Each answer can also be
// read back through WDialogQuery(4): 1 OK/Yes/confirmed, 2 No, 0 Cancel or closed.
#pragma once
#include <string>
#include <vector>

// WMessageBox's button sets, icons and default buttons (others as the kit defines).
constexpr int kButtonsOk = 0;
constexpr int kButtonsOkCancel = 1;
constexpr int kButtonsYesNo = 3;
constexpr int kIconQuestion = 2;
constexpr int kIconExclamation = 3;
constexpr int kIconInformation = 4;
constexpr int kDefaultFirst = 1;
constexpr int kDefaultSecond = 2;

// buttons: kButtons*; icon: kIcon*; defaultButton: kDefaultFirst, else the second.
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
