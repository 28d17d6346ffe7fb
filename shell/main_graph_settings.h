// The views' settings taken from the program's view flags, plot colours and axis
// captions, as the main program hands them to the plots.
#pragma once
#include "shell/main_state.h"
#include "views/graph_settings.h"

GraphSettings MainGraphSettings(const MainState& state);
