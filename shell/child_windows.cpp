// Closing child windows.
#include "shell/child_windows.h"

#include "kit/kit_windows.h"

// An id at or below zero counts as closed, so a second call returns at once. The placement is
// taken while the id still names the window.
void CloseRefractionWindow(WindowRegistry& windows)
{
    if (windows.refractionWindow <= 0)
        return;
    RecordPlacement(windows.refractionWindow, windows.refraction);
    WindowCloseChild(windows.refractionWindow);
    windows.refractionWindow = -1;
}

void CloseSplitWindow(WindowRegistry& windows)
{
    if (windows.splitWindow <= 0)
        return;
    RecordPlacement(windows.splitWindow, windows.split);
    WindowCloseChild(windows.splitWindow);
    // Both 0 and -1 fail the guard above, so either marks the window closed.
    windows.splitWindow = 0;
}

void CloseShotWindow(WindowRegistry& windows)
{
    // The refraction window is closed first, even when the shot window is already closed.
    CloseRefractionWindow(windows);
    if (windows.shotWindow <= 0)
        return;
    RecordPlacement(windows.shotWindow, windows.shot);
    WindowCloseChild(windows.shotWindow);
    windows.shotWindow = -1;
}
