// The GRM windows' pointer handlers: a move runs the read-outs of the window and display
// mode under the pointer and keeps a drag's exclusive-or feedback in step with it, a
// press arms the drags, a release finishes a drag or acts as a click (GestureRelease
// decides). Every feedback figure is drawn twice in colour 13, once to show it and once
// to take it away, so no drag redraws the window before its release.
#pragma once
#include "grm/grm_dispatch.h"

// Sets the table's pointer hooks.
void AddGrmPointerHandlers(GrmDispatchTable& table);

void GrmPointerMove(GrmWindowState& state);
void GrmPointerPress(GrmWindowState& state);
void GrmPointerRelease(GrmWindowState& state);
