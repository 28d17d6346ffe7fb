// File > Print.
#include "shell/print_command.h"

#include "dialogs/select_print_items.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "shell/main_display.h"
#include "shell/refraction_commands.h"
#include "shell/shot_commands.h"
#include "support/plot_pen.h"
#include "views/print_report_pages.h"

namespace {

constexpr int kBusy = 1;
constexpr int kArrow = 0;

} // namespace

void PrintCommand(MainState& state, int window)
{
    // The four hard-copy settings kept in the state go to the graphics kit before its options
    // dialog opens, so the dialog shows the last choices; item 1..4 maps onto elements 0..3.
    for (int item = 1; item <= 4; ++item)
        IGrHardCopySetting(item, state.hardCopySettings[static_cast<std::size_t>(item - 1)]);
    WHardcopyOptions();
    // Any answer other than 1 returns before the kit's values are read back, so the kept settings
    // stay as they were and nothing is printed.
    if (WDialogQuery(4) != 1)
        return;
    // The kit reports the chosen values under the numbers 101..104, one above 100 for each setting
    // item.
    for (int item = 1; item <= 4; ++item)
        state.hardCopySettings[static_cast<std::size_t>(item - 1)] = IGrHardCopyValue(100 + item);
    WCursorShape(kBusy);

    // Report pages come only from the main window (0) with data loaded; a non-zero status from the
    // selection dialog skips them, but the hard-copy run below still ends.
    if (window == 0 && state.app.DataLoaded) {
        int status = 0;
        SelectPrintItems(state.printSelection, status);
        if (status == 0) {
            ProjectData& p = state.project;
            // The report pages carry no client's name: the program keeps none.
            PrintReportPages(
                state.printSelection, p.spread, p.model, p.timeIntercepts, p.composite,
                [&state] { DrawMainDisplay(state); }, "");
        }
    }
    const int refraction = state.settings.windows.refractionWindow;
    // The test refraction > 0 keeps window 0 from being taken for the refraction window when none
    // is open.
    const bool fromRefraction = refraction > 0 && window == refraction;
    if (fromRefraction)
        RunRefraction(state, window, kRefractionDraw);
    const bool shot = IsShotWindow(state, window) && state.app.TracesLoaded;
    if (shot)
        DrawShotHardCopy(state);
    // The run ends even when the selection was cancelled, so that no job stays open.
    IGrHardCopy("S");
    IGrResetState("P");

    // After the kit's state is reset, the printed view is drawn again on screen; for the main
    // window the pen and travel-time frame are set first.
    if (window == 0) {
        PlotPen(1.0f, 0.0f, 1, state.project.travelTimeFrame);
        if (state.app.DataLoaded)
            DrawMainDisplay(state);
    } else if (fromRefraction) {
        RunRefraction(state, window, kRefractionShow);
    } else if (shot) {
        RedrawShot(state);
    }
    WCursorShape(kArrow);
}
