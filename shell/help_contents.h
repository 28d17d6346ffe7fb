// Help > Contents: the program's help document.
#pragma once
#include "shell/main_state.h"

// The help document beside the program (its path with the extension .html); a missing
// document is reported.
void ShowHelpContents(const MainState& state, int window);
