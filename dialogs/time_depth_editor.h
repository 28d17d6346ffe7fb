// The composite section's velocities and time-depths corrected station by station in a
// grid window before the depths are computed.
#pragma once

#include "survey/composite_section.h"

// Where the editor's window was last left in its normal state: screen pixels; the height
// is that of the grid, without the window's menu bar and toolbar. x, y -1 let the kit
// place it.
struct GridWindowPlacement {
    int state = 1;
    int x = -1;
    int y = -1;
    int width = 300;
    int height = 300;
};

// Shows one row per station (number and position read-only, then the surface velocity and
// a time-depth and velocity per refractor; blanks as empty cells) in a child window whose
// menu and toolbar give OK (command 1) and Cancel (2). OK stores the columns into DDVEL
// and DDTD, an emptied cell as the blank 1e20, an untouched one exactly as it was; status
// 0. Cancel: status -1, the section unchanged. The window's placement is kept in
// placement when it is closed in its normal state.
void TimeDepthEditor(CompositeSection& section, GridWindowPlacement& placement, int& status);
