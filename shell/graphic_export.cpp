// Graphic exports of the main window's view.
#include "shell/graphic_export.h"

#include "dialogs/graphic_file_export.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "shell/main_display.h"
#include "shell/refraction_commands.h"
#include "shell/shot_commands.h"
#include "support/plot_pen.h"

void ExportGraphicsFile(MainState& state, int command, int window)
{
    const int refraction = state.settings.windows.refractionWindow;
    const bool fromRefraction = refraction > 0 && window == refraction;
    const bool shot = IsShotWindow(state, window) && state.app.TracesLoaded;
    // The lambda draws the window's view for the exporter; a window matching none of the cases
    // draws nothing and yields an empty drawing.
    const GraphicExport result = ExportGraphicFile(command, [&] {
        if (window == 0 && state.app.DataLoaded)
            DrawMainDisplay(state);
        else if (fromRefraction)
            RunRefraction(state, window, kRefractionDraw);
        else if (shot)
            DrawShotHardCopy(state);
        WindowSetCurrent(0);
    });
    if (result == GraphicExport::Cancelled)
        return;

    // After the export, the window's view is drawn on screen again; for the main window the pen is
    // first reset onto the travel-time frame.
    if (window == 0) {
        PlotPen(1.0f, 0.0f, 1, state.project.travelTimeFrame);
        if (state.app.DataLoaded)
            DrawMainDisplay(state);
    } else if (fromRefraction) {
        RunRefraction(state, window, kRefractionShow);
    } else if (shot) {
        RedrawShot(state);
    }
    // The cursor is set back to shape 0 whichever window was exported.
    WCursorShape(0);
}
