// Screen-based window placements.
#include "shell/window_registry.h"

#include <cmath>

namespace {

int Share(double fraction, int pixels)
{
    return static_cast<int>(std::lround(fraction * pixels)); // halves away from zero
}

} // namespace

void SetScreenPlacements(WindowRegistry& windows, int screenWidth, int screenHeight)
{
    windows.main = {Share(0.05, screenWidth), -1, Share(0.6, screenWidth), Share(0.6, screenHeight), 1};
    const WindowPlacement child{Share(0.05, screenWidth), -1, Share(0.4, screenWidth),
                                Share(0.4, screenHeight), 1};
    windows.refraction = child;
    windows.shot = child;
    windows.split = child;
}
