// The command table.
#include "shell/command_table.h"

#include "kit/kit_menus.h"
#include "shell/file_commands.h"
#include "shell/find_shot_records_command.h"
#include "shell/graphic_export.h"
#include "shell/help_contents.h"
#include "shell/print_command.h"
#include "shell/transfer_synthetic.h"
#include "shell/view_commands.h"

#include <map>

namespace {

using Handler = void (*)(MainState&, int window);

constexpr int kExportMenu = 30003;

const std::map<int, Handler>& Table()
{
    static const std::map<int, Handler> table = {
        {40002, [](MainState& s, int) { OpenProject(s); }},
        {40004, [](MainState& s, int) { SaveProject(s); }},
        {40003, [](MainState& s, int) { SaveProjectAs(s); }},
        {40007, [](MainState& s, int) { ExitCommand(s); }},
        {40151, [](MainState& s, int) { TransferSyntheticToData(s); }},
        {40181, [](MainState& s, int) { FindShotRecordsCommand(s); }},
        {40042, [](MainState&, int) { ShowAbout(); }},
        {40012, [](MainState& s, int w) { PrintCommand(s, w); }},
        {40103, [](MainState& s, int w) { ShowHelpContents(s, w); }},
        // The Export button's pop-up; the item chosen comes back as a command.
        {40102, [](MainState& s, int) { WMenuFloating(kExportMenu, s.MainEvent.x, s.MainEvent.y); }},
        {40121, [](MainState& s, int w) { ExportGraphicsFile(s, 40121, w); }},
        {40060, [](MainState& s, int w) { ExportGraphicsFile(s, 40060, w); }},
        {40062, [](MainState& s, int w) { ExportGraphicsFile(s, 40062, w); }},
        {40017, [](MainState& s, int) { ZoomCommand(s); }},
        {40018, [](MainState& s, int) { UnzoomCommand(s); }},
        {40048, [](MainState& s, int) { LastZoomCommand(s); }},
        {40015, [](MainState& s, int) { PanCommand(s, -1); }},
        {40019, [](MainState& s, int) { PanCommand(s, 1); }},
        {40083, [](MainState& s, int) { SetDataDisplay(s, 1); }},
        {40085, [](MainState& s, int) { SetDataDisplay(s, 3); }},
        {40009, [](MainState& s, int) { SetDataDisplay(s, 4); }},
        {40084, [](MainState& s, int) { SetModelDisplay(s, 1); }},
        {40049, [](MainState& s, int) { SetModelDisplay(s, 3); }},
        {40088, [](MainState& s, int) { SetModelDisplay(s, 4); }},
        {40086, [](MainState& s, int) { SetModelDisplay(s, 5); }},
        {40087, [](MainState& s, int) { SetModelDisplay(s, 6); }},
        {40173, [](MainState& s, int) { SetDataDisplay(s, 6); }},
        {40172, [](MainState& s, int) { AutoscaleVelocityColorsCommand(s); }},
        {40047, [](MainState& s, int) { ToggleArcs(s); }},
        {40051, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LCFill); }},
        {40149, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.BOREH); }},
        {40120, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LEBars); }},
        {40069, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LAYERS); }},
        {40119, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LViewMask); }},
        {40137, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LVLabels); }},
        {40168, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LSTATS); }},
        {40154, [](MainState& s, int) { ToggleSplitWindow(s); }},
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
