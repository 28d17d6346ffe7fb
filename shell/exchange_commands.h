// The exchange-file commands of the File menu's import and export lists.
#pragma once
#include "shell/main_state.h"

// Measured (synthetic false) or synthetic times as a GRM file.
void GrmExportCommand(MainState& state, bool synthetic);
// Measured or synthetic times as a flat ASCII file; synthetic times that no forward
// calculation made are refused.
void FlatExportCommand(MainState& state, bool synthetic);
// Topography replacing the station table (then the frames rescaled and the display
// redrawn), or added to it.
void ImportTopographyCommand(MainState& state, bool replace);
void ImportBoreholesCommand(MainState& state);
// The hidden shots' picks between two distances as a GRM file; after an export the
// graphs are fitted to the data again, as Unzoom does.
void TrimmedGrmExportCommand(MainState& state);
// The GRM section as an AutoCAD script.
void AutoCadScriptCommand(MainState& state);
// The section's columns and source chosen, then the section as an XYZ table.
void XyzResultsCommand(MainState& state);
// The shot window's traces as an ASCII table.
void ShotAsciiExportCommand(MainState& state);
// The picks of trace files the user chooses as one GRM file, a shot block per file.
void TracePickExportCommand(MainState& state);
