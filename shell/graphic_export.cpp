// Graphic exports of the main window's view.
#include "shell/graphic_export.h"

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "kit/kit_os.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/main_display.h"
#include "shell/refraction_commands.h"
#include "shell/shot_commands.h"
#include "support/message_boxes.h"
#include "support/plot_pen.h"

#include <string>

namespace {

struct GraphicKind {
    int command;
    int driver;
    const char* filter;
    const char* title;
};

constexpr GraphicKind kKinds[] = {
    {kCmdDxfGraphicsFile, 8, "DXF graphics file|*.DXF|", "DXF graphics file"},
    {kCmdCgmGraphicsFile, 9, "CGM graphics file|*.CGM|", "CGM graphics file"},
    {kCmdWmfGraphicsFile, 11, "WMF graphics file|*.WMF|", "WMF graphics file"},
};

std::string Trimmed(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

void ExportGraphicsFile(MainState& state, int command, int window)
{
    const GraphicKind* kind = nullptr;
    for (const GraphicKind& k : kKinds)
        if (k.command == command)
            kind = &k;
    if (kind == nullptr)
        return;
    std::string file;
    WSelectFileDialog(kFileSaveStandard, kind->filter, file, kind->title);
    file = Trimmed(file);
    if (WDialogQuery(4) != 1 || file.empty())
        return;

    // The drawing goes to a file of its own first: an existing file is replaced only by
    // a complete one.
    const std::string partial = file + ".part";
    IOsDeleteFile(partial);
    IGrHardCopyDriver(1, kind->driver);
    IGrHardCopy(partial);
    const int refraction = state.settings.windows.refractionWindow;
    const bool fromRefraction = refraction > 0 && window == refraction;
    const bool shot = IsShotWindow(state, window) && state.app.TracesLoaded;
    if (window == 0 && state.app.DataLoaded)
        DrawMainDisplay(state);
    else if (fromRefraction)
        RunRefraction(state, window, kRefractionDraw);
    else if (shot)
        DrawShotHardCopy(state);
    WindowSetCurrent(0);
    IGrHardCopy("S");
    IGrResetState(" ");

    if (!IOsPathPresent(partial) || IOsRenameFile(partial, file) != 0) {
        IOsDeleteFile(partial);
        ShowInfo("Cannot write " + file);
    }

    if (window == 0) {
        PlotPen(1.0f, 0.0f, 1, state.project.travelTimeFrame);
        if (state.app.DataLoaded)
            DrawMainDisplay(state);
    } else if (fromRefraction) {
        RunRefraction(state, window, kRefractionShow);
    } else if (shot) {
        RedrawShot(state);
    }
    WCursorShape(0);
}
