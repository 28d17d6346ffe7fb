// The command table: the handler of every menu command the main program serves, by
// command id. An id without a handler does nothing.
#pragma once
#include "shell/main_state.h"

// True when the command's routine is built (its menu item may be enabled).
bool CommandBuilt(int command);

// Runs the handler of the command chosen in a window (0 the main window); ignores ids
// without one.
void RunCommand(MainState& state, int command, int window);
