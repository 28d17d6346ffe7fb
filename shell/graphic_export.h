// File > Export > DXF, CGM and WMF Graphics File: the view of a window as a graphic file.
#pragma once
#include "shell/main_state.h"

// command is kCmdDxfGraphicsFile, kCmdCgmGraphicsFile or kCmdWmfGraphicsFile. Windows
// without a built view write an empty drawing.
void ExportGraphicsFile(MainState& state, int command, int window);
