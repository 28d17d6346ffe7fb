// RecordPlacement.
#include "support/window_placement.h"

#include "kit/kit_windows.h"

namespace {

constexpr int kNormal = 1;

} // namespace

void RecordPlacement(int window, WindowPlacement& placement, int heightCorrection)
{
    WindowSetCurrent(window);
    placement.state = WindowQuery(9);
    if (placement.state != kNormal)
        return; // a maximised or minimised window keeps its normal placement
    placement.x = WindowQuery(5);
    placement.y = WindowQuery(6);
    placement.width = WindowQuery(1);
    placement.height = WindowQuery(2) + heightCorrection;
}
