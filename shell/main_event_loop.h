// The main event loop: one turn waits for the next event and routes it by its type and
// window.
#pragma once
#include "shell/main_state.h"

// Waits for one event and handles it. resyncPending: the menu states are set on the
// first turn with a survey loaded.
void MainLoopTurn(MainState& state, bool& resyncPending);

// The command a key gives in the main or split window (0: none); letters in either
// case.
int MainWindowKeyCommand(int key);
// The command a key gives in the shot or pick window (0: none).
int ShotWindowKeyCommand(int key);

// What every command does first: the gesture in progress is interrupted and the hint
// dialogs close.
void CommandPreamble(MainState& state, int command);

// Closes a modeless hint dialog when it is open.
void CloseHint(int dialog, bool& open);
// The vertex hint closes for the rest of the run.
void CloseVertexHint(MainState& state);
