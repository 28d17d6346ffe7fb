// FilePreview.
#include "exchange/file_preview.h"

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "support/message_boxes.h"
#include "support/text_file.h"

namespace {

constexpr std::size_t kPreviewChars = 35767;

} // namespace

int FilePreview(const std::string& file, std::string& preview)
{
    preview.clear();
    LineFile in;
    if (in.Open(file, LineFile::Mode::Existing) != 0) {
        ShowInfo("CANNOT OPEN FILE: " + file);
        return -1;
    }
    std::string line;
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
    file.clear();
    WSelectFileDialog(save ? kFileSaveStandard : kFileOpenStandard, filter, file, title);
    const auto end = file.find_last_not_of(' ');
    file = end == std::string::npos ? std::string() : file.substr(0, end + 1);
    return WDialogQuery(4) == 1 && !file.empty();
}
