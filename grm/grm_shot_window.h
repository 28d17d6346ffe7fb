// The keys and commands of the GRM shot window and its pick window: the pick cursor
// moved and a pick set from the keyboard, the pick window's gain, size and switch, Save
// Traces and Properties. The seven letters of the GRM window never arrive here: the loop
// turns them into the GRM window's commands in every window.
#pragma once
#include "grm/grm_dispatch.h"

void AddGrmShotWindowCommands(GrmDispatchTable& table);

// The key handler: '+', '-' and C from any window; Space and the cursor keys from the
// shot window or its pick window (Page Up from the pick window only), and only while a
// shot is shown with the cursor on one of its traces.
void GrmShotWindowKey(GrmWindowState& state);

// Draws the pick window at the cursor when it is wanted and a shot is shown; full first
// clears what it showed, so its traces are drawn again.
void RedrawGrmPickWindow(GrmWindowState& state, bool full);

// The pick cursor following the pointer (window units ix, iy) over the shot shown, with
// its read-outs and the pick window; trace is the trace under the pointer, 0 none.
void TrackGrmPickCursor(GrmWindowState& state, int ix, int iy, int& trace);
// The pick of the cursor's trace set at the cursor's sample, while it stands on a trace
// of the shot shown.
void SetGrmPickAtCursor(GrmWindowState& state);

// Shot `shot` of the Reassignment window read into the GRM shot window (opened when
// closed), the pick cursor on trace pickTrace. The shot shown before first gives its
// picks to its copy, saved or not, so no repick is lost. A shot that cannot be read
// leaves no shot shown.
void OpenGrmShot(GrmWindowState& state, int shot, int pickTrace);
