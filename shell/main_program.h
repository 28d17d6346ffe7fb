// The main program: start-up, the main event loop and exit.
#pragma once
#include "shell/main_state.h"

// Runs the program inside a started kit: starts up, serves the main window's events
// until the user exits, and returns the exit code.
int MainProgram();

// Start-up: defaults, the main window with its menu, toolbar and status bar placed as
// the settings file says, and the project named on the command line or the last one.
void StartUp(MainState& state);

// Opens the main window (number 0) from the placement in the records, with its title
// and menu, and makes it current.
void OpenMainWindow(const WindowPlacement& placement);

// Closes the child windows, records the main window's placement, writes the settings
// file and closes every window. The save prompt comes before.
void ExitSequence(MainState& state);

// The key-hint dialog, at most once per run, when a survey with a valid composite
// section is loaded.
void ShowKeyHintOnce(MainState& state);
