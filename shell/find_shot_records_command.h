// File > Find Shot Records: points a shot's trace file, or all of them, at a new folder.
#pragma once
#include "shell/main_state.h"

// Asks for the shot (proposing the one last chosen on the travel-time plot, else 1) and
// lets FindShotRecords re-home its path. A changed path marks the project unsaved.
void FindShotRecordsCommand(MainState& state);
