// The help command.
#include "shell/help_contents.h"

#include "kit/kit_help.h"
#include "kit/kit_os.h"
#include "support/message_boxes.h"

#include <filesystem>

void ShowHelpContents(const MainState& state, int window)
{
    // The program's own path with its extension exchanged; paths keep their case.
    std::filesystem::path help = IOsCommandArg(0);
    help.replace_extension(".html");
    const std::string file = help.string();
    if (!IOsPathPresent(file)) {
        ShowInfo("HELP FILE NOT FOUND:\r\n" + file);
        return;
    }
    // The document has one page: every window opens it at its contents.
    if (window == 0 || state.settings.windows.shotWindow == window ||
        state.settings.windows.refractionWindow == window)
        WHelpShowTopic(file);
}
