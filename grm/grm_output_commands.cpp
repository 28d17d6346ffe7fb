// Print, export and help of the GRM windows.
#include "grm/grm_output_commands.h"

#include "dialogs/graphic_file_export.h"
#include "grm/grm_window_drawing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "support/plot_fills.h"
#include "support/plot_pen.h"

namespace {

constexpr int kBusy = 1;
constexpr int kArrow = 0;

// Draws what the window shows, onto the hard copy or the screen; false when the window
// has no view of its own.
bool DrawView(GrmWindowState& state, GrmWindowKind kind, bool print)
{
    if (kind == GrmWindowKind::Grm || kind == GrmWindowKind::Split) {
        if (!print)
            WindowSetCurrent(0);
        DrawGrmSections(state, print);
        return true;
    }
    return DrawGrmChildWindow(state, kind, print);
}

void Print(GrmWindowState& state)
{
    WHardcopyOptions();
    if (WDialogQuery(4) != 1)
        return;
    const GrmWindowKind kind = GrmWindowKindOf(state, state.EventWindow);
    WCursorShape(kBusy);
    // The first drawing goes to the chosen device, the second restores the screen.
    if (DrawView(state, kind, true)) {
        IGrHardCopy("S");
        IGrResetState("P");
        DrawView(state, kind, false);
    }
    WCursorShape(kArrow);
}

// The section view whatever window the command came from, in the one-window layout.
void Export(GrmWindowState& state)
{
    const GraphicExport result = ExportGraphicFile(state.event.value1, [&state] {
        ClearPage();
        DrawGrmSections(state, true, false);
    });
    if (result == GraphicExport::Cancelled)
        return;
    WindowSetCurrent(0);
    DrawGrmSections(state, false);
    WCursorShape(kArrow);
}

void Help(GrmWindowState& state)
{
    state.host.ShowHelp();
}

} // namespace

void AddGrmOutputCommands(GrmDispatchTable& table)
{
    table.AddCommand(kCmdPrint, Print);
    table.AddCommand(kCmdDxfGraphicsFile, Export);
    table.AddCommand(kCmdCgmGraphicsFile, Export);
    table.AddCommand(kCmdWmfGraphicsFile, Export);
    table.AddCommand(kCmdHelpContents, Help);
}
