// The File and Help commands of the main window that the main program serves itself.
#pragma once
#include "shell/main_state.h"

// File > Open: save prompt, then a project chosen in the file dialog.
void OpenProject(MainState& state);
// File > Save.
void SaveProject(MainState& state);
// File > Save As.
void SaveProjectAs(MainState& state);
// File > Exit: save prompt, then the exit sequence.
void ExitCommand(MainState& state);
// Help > About.
void ShowAbout();
