// Closing the child windows of the main window and recording where they were, for the
// settings file.
#pragma once
#include "shell/window_registry.h"

// Record the placement, close the window, mark it closed.
void CloseRefractionWindow(WindowRegistry& windows);
void CloseSplitWindow(WindowRegistry& windows);
// The shot window with the simple-refraction window; the pick window, a child of the
// shot window, goes with it.
void CloseShotWindow(WindowRegistry& windows);
