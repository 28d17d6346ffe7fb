// File > Export > DXF, CGM and WMF Graphics File: the view of a window as a graphic file.
#pragma once
#include "shell/main_state.h"

// command 40121 DXF, 40060 CGM, 40062 WMF. Windows without a built view write an empty
// drawing.
void ExportGraphicsFile(MainState& state, int command, int window);
