// FilePreview.
#include "exchange/file_preview.h"

#include <cstdlib>

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_files.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/text_file.h"

namespace {

// The preview's cap in characters; each line's added line feed counts toward it.
constexpr std::size_t kPreviewChars = 35767;

} // namespace

int FilePreview(const std::string& file, std::string& preview)
{
    preview.clear();
    LineFile in;
    if (in.Open(file, LineFile::Mode::Existing) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + file, file));
        return -1;
    }
    std::string line;
    // Reading stops once the cap is reached, so the last line may overshoot and the resize below
    // cuts it back. Lines are joined with "\n", so a file of empty lines is not empty here.
    while (preview.size() < kPreviewChars && in.ReadLine(line) == 0)
        preview += line + "\n";
    in.Close();
    if (preview.empty()) {
        ShowInfo("FILE HAS NO LENGTH:" + file);
        return -1;
    }
    if (preview.size() > kPreviewChars)
        preview.resize(kPreviewChars);
    return 0;
}

bool AskFileName(bool save, const std::string& filter, const std::string& title, std::string& file)
{
    // Cleared so the dialog proposes no name.
    file.clear();
    WSelectFileDialog(save ? kFileSaveStandard : kFileOpenStandard, filter, file, title);
    const auto end = file.find_last_not_of(' ');
    // An all-blank name becomes empty, which makes the function return false.
    file = end == std::string::npos ? std::string() : file.substr(0, end + 1);
    return WDialogQuery(4) == 1 && !file.empty();
}

bool MayOverwrite(const std::string& file, bool& lastAnswer)
{
    // Only a file is ever replaced: the writer refuses a folder, a named pipe or a device
    // with the reason, which a question first would only put off (or hide, after No).
    if (!InquireFile(file) || IFileNotRegular(file))
        return true;
    AskYesNo("FILE EXISTS - OVERWRITE?", lastAnswer);
    return lastAnswer;
}

bool AskFileNames(const std::string& filter, const std::string& title, std::vector<std::string>& files)
{
    files.clear();
    WSelectFileDialogMulti(filter, files, title);
    // Blank names are removed before the count check, so a choice of only blank names returns
    // false.
    std::erase_if(files, [](const std::string& f) { return f.find_first_not_of(' ') == std::string::npos; });
    return WDialogQuery(4) == 1 && !files.empty();
}

void PutRowLimits(int startRow, int stopRow)
{
    using namespace ImportColumnField;
    // The field shows the magnitude; the check box carries whether the limit is in force.
    WDialogPutInteger(kStartRow, std::abs(startRow));
    WDialogPutInteger(kStopRow, std::abs(stopRow));
    // -1 ticks the box; a limit of 0 or less shows it clear.
    PutCheckBox(kStartReadingAtRow, startRow >= 1 ? -1 : 0);
    PutCheckBox(kStopReadingAtRow, stopRow >= 1 ? -1 : 0);
}

void GetRowLimits(int& startRow, int& stopRow)
{
    using namespace ImportColumnField;
    int start = 0, stop = 0;
    std::int32_t startOn = 0, stopOn = 0;
    WDialogGetInteger(kStartRow, start);
    WDialogGetInteger(kStopRow, stop);
    GetCheckBox(kStartReadingAtRow, startOn);
    GetCheckBox(kStopReadingAtRow, stopOn);
    // Only the low bit of the box's value is tested, so -1 and 1 both count as ticked. e.g. 12
    // with the box clear comes back as -12, kept but not in force, and a ticked 0 gives 0, which
    // is not in force either.
    startRow = (startOn & 1) ? std::abs(start) : -std::abs(start);
    stopRow = (stopOn & 1) ? std::abs(stop) : -std::abs(stop);
}
