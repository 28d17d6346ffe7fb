// The GRM window's view commands (display modes, view switches, Split Window, Zoom,
// Unzoom, Last Zoom, Pan, Autoscale Velocity Colors, Zoom to Breaks, the Reassignment
// window's two modes), its print, graphic export and help, and the redraw, resize and
// X-Y Analysis dialog events.
#pragma once
#include "grm/grm_dispatch.h"

void AddGrmViewCommands(GrmDispatchTable& table);

// The display mode a mode command selects (1-6), 0 for any other command.
int GrmDisplayModeOf(int command);
