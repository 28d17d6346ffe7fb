// ExportGraphicFile.
#include "dialogs/graphic_file_export.h"

#include <string>

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "resources/command_ids.h"

namespace {

struct GraphicKind {
    int command;
    int driver;
    const char* filter;
    const char* title;
};

// Each export command pairs with a hard-copy driver number for IGrHardCopyDriver and with the file
// dialog's filter and title.
constexpr GraphicKind kKinds[] = {
    {kCmdDxfGraphicsFile, 8, "DXF graphics file|*.DXF|", "DXF graphics file"},
    {kCmdCgmGraphicsFile, 9, "CGM graphics file|*.CGM|", "CGM graphics file"},
    {kCmdWmfGraphicsFile, 11, "WMF graphics file|*.WMF|", "WMF graphics file"},
};

constexpr int kBusy = 1;

// An all-blank name gives npos and comes back empty.
std::string Trimmed(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

GraphicExport ExportGraphicFile(int command, const std::function<void()>& draw)
{
    const GraphicKind* kind = nullptr;
    for (const GraphicKind& k : kKinds)
        if (k.command == command)
            kind = &k;
    if (kind == nullptr)
        return GraphicExport::Cancelled;
    std::string file;
    WSelectFileDialog(kFileSaveStandard, kind->filter, file, kind->title);
    file = Trimmed(file);
    // Cancelled returns before the cursor or the hard copy is touched.
    if (WDialogQuery(4) != 1 || file.empty())
        return GraphicExport::Cancelled;

    WCursorShape(kBusy);
    IGrHardCopyDriver(1, kind->driver);
    // The order is needed: the driver is chosen and the file named before draw runs, and the last
    // two hard-copy calls follow it before the file status is read.
    IGrHardCopy(file);
    draw();
    IGrHardCopy("S");
    IGrResetState(" ");
    // A file status of 0 counts as written.
    return IGrHardCopyFileStatus() == 0 ? GraphicExport::Written : GraphicExport::Failed;
}
