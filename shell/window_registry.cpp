// Screen-based window placements.
#include "shell/window_registry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rounds to the nearest pixel; for example, 0.05 of 1366 is 68.3, giving 68, and 0.6 of 1366 is
// 819.6, giving 820.
int Share(double fraction, int pixels)
{
    return static_cast<int>(std::lround(fraction * pixels)); // halves away from zero
}

// x -1 (or y -1) leaves the place to the kit.
bool OffScreen(int at, int size, int screen)
{
    // A span is off the screen when it starts at or beyond the far edge or ends at or before 0,
    // and the end is summed in long long. For example, x -300 with width 300 ends at 0 and is off,
    // while x 1900 with width 300 on a 1920 screen stays.
    return at != -1 && (at >= screen || static_cast<long long>(at) + size <= 0);
}

void FitSize(int& size, int fallback, int screen)
{
    // A size below 1 takes the default's size, and any size larger than the screen, the default's
    // included, is then cut to it. For example, 2500 on a 1920 screen becomes 1920.
    if (size < 1)
        size = fallback;
    size = std::min(size, screen);
}

void FitWindow(WindowPlacement& w, const WindowPlacement& fallback, int screenWidth, int screenHeight)
{
    FitSize(w.width, fallback.width, screenWidth);
    FitSize(w.height, fallback.height, screenHeight);
    // Sizes are fitted first, so the off-screen test uses the final size. Both coordinates return
    // to the default together, even when only one was off.
    if (OffScreen(w.x, w.width, screenWidth) || OffScreen(w.y, w.height, screenHeight)) {
        w.x = fallback.x;
        w.y = fallback.y;
    }
}

void FitDialog(DialogPosition& d, const DialogPosition& fallback, int screenWidth, int screenHeight)
{
    // A dialog is tested as a single pixel at its corner, and when it is off the screen the whole
    // position is replaced.
    if (OffScreen(d.x, 1, screenWidth) || OffScreen(d.y, 1, screenHeight))
        d = fallback;
}

} // namespace

void SetScreenPlacements(WindowRegistry& windows, int screenWidth, int screenHeight)
{
    // The y value of -1 leaves the vertical place to the kit. On a 1920 by 1080 screen this gives
    // x 96, width 1152 and height 648.
    windows.main = {Share(0.05, screenWidth), -1, Share(0.6, screenWidth), Share(0.6, screenHeight), 1};
    // The three child windows share one placement; on 1920 by 1080 it is x 96, width 768 and
    // height 432.
    const WindowPlacement child{Share(0.05, screenWidth), -1, Share(0.4, screenWidth),
                                Share(0.4, screenHeight), 1};
    windows.refraction = child;
    windows.shot = child;
    windows.split = child;
}

void FitPlacementsToScreen(WindowRegistry& w, const WindowRegistry& defaults, int screenWidth,
                           int screenHeight)
{
    if (screenWidth < 1 || screenHeight < 1)
        return; // no screen to fit to
    const std::pair<WindowPlacement*, const WindowPlacement*> windows[] = {
        {&w.main, &defaults.main},
        {&w.refraction, &defaults.refraction},
        {&w.shot, &defaults.shot},
        {&w.spectrum, &defaults.spectrum},
        {&w.filteredTrace, &defaults.filteredTrace},
        {&w.impulse, &defaults.impulse},
        {&w.inputTrace, &defaults.inputTrace},
        {&w.pair, &defaults.pair},
        {&w.portion, &defaults.portion},
        {&w.xy, &defaults.xy},
        {&w.split, &defaults.split},
        {&w.difference, &defaults.difference},
    };
    // Each window listed is checked against its own entry in defaults.
    for (const auto& [placement, fallback] : windows)
        FitWindow(*placement, *fallback, screenWidth, screenHeight);
    const std::pair<DialogPosition*, const DialogPosition*> dialogs[] = {
        {&w.filterDialog, &defaults.filterDialog},
        {&w.grid, &defaults.grid},
        {&w.xyDialog, &defaults.xyDialog},
        {&w.differenceDialog, &defaults.differenceDialog},
    };
    for (const auto& [position, fallback] : dialogs)
        FitDialog(*position, *fallback, screenWidth, screenHeight);
}
