// Leaving the GRM window, and Close/OK and Cancel in it and its child windows: the
// window's questions, the sub-windows closed with their edits kept, and the X-Y Analysis
// dialog's buttons.
#pragma once
#include "grm/grm_dispatch.h"

// Asked when the GRM window is left without a composite section made in it.
inline constexpr char kMissingCompositeQuestion[] =
    "By closing this window now you will leave with no GRM interpretation because you did not use the Make "
    "Composite Section menu option under Calculate.\r\nDo you wish to proceed?";
// Asked when data were changed after the last calculation; OK leaves, Cancel recalculates.
inline constexpr char kChangedDataQuestion[] = "You have made changes to the data and if you close 'the GRM "
                                               "interpretation now, the interpretation will not "
                                               "reflect 'these changes";

// Commands 1 and 2, close requests of every window and the push buttons of the X-Y
// Analysis dialog.
void AddGrmLeaveCommands(GrmDispatchTable& table);

// The X-Y value of the X-Y window into the shown segment and its pair's X-Y entry, when
// the user changed it; then the X-Y window closes.
void AcceptXYValue(GrmWindowState& state);
// Before a segment is opened in the shot pair window: the GRM shot window's picks stored
// and the window closed, the portion window's edited shots carried back and the window
// closed. Either marks the interpretation out of date, so leaving asks about it.
void LeaveShotAndPortion(GrmWindowState& state);
// Closes every open child window of the GRM window, keeping its edits.
void CloseGrmSubWindows(GrmWindowState& state);
// The close box or Close of the GRM window: the questions, then leave or recalculate.
void CloseGrmWindow(GrmWindowState& state);
// Discards the interpretation and asks the loop to run the pass again.
void RecalculateOnLeave(GrmWindowState& state);
