// The command table.
#include "shell/command_table.h"

#include "shell/file_commands.h"

#include <map>

namespace {

using Handler = void (*)(MainState&, int window);

const std::map<int, Handler>& Table()
{
    static const std::map<int, Handler> table = {
        {40002, [](MainState& s, int) { OpenProject(s); }},
        {40004, [](MainState& s, int) { SaveProject(s); }},
        {40003, [](MainState& s, int) { SaveProjectAs(s); }},
        {40007, [](MainState& s, int) { ExitCommand(s); }},
        {40042, [](MainState&, int) { ShowAbout(); }},
    };
    return table;
}

} // namespace

bool CommandBuilt(int command)
{
    return Table().contains(command);
}

void RunCommand(MainState& state, int command, int window)
{
    const auto it = Table().find(command);
    if (it != Table().end())
        it->second(state, window);
}
