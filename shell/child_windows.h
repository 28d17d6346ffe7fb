// Closing the child windows of the main window and recording where they were, for the
// settings file.
#pragma once
#include "shell/window_registry.h"

// Makes the window current and records its show state and, when it is normal, its
// placement; the height plus heightCorrection (what a menu bar and toolbar take).
void RecordPlacement(int window, WindowPlacement& placement, int heightCorrection = 0);

// Record the placement, close the window, mark it closed.
void CloseRefractionWindow(WindowRegistry& windows);
void CloseSplitWindow(WindowRegistry& windows);
// The shot window with the simple-refraction window; the pick window, a child of the
// shot window, goes with it.
void CloseShotWindow(WindowRegistry& windows);
