// File > Print: the main window's graphic and the chosen report tables.
#pragma once
#include "shell/main_state.h"

// Windows without a printable view print nothing.
void PrintCommand(MainState& state, int window);
