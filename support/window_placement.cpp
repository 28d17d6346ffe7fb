// RecordPlacement and OpenChildWindowAt.
#include "support/window_placement.h"

#include "kit/kit_windows.h"

namespace {

// The same show state WindowPlacement calls normal.
constexpr int kNormal = 1;

} // namespace

void RecordPlacement(int window, WindowPlacement& placement)
{
    WindowSetCurrent(window);
    placement.state = WindowQuery(9);
    // Only state is updated here, so x, y, width and height keep their previous values.
    if (placement.state != kNormal)
        return; // a maximised or minimised window keeps its normal placement
    placement.x = WindowQuery(5);
    placement.y = WindowQuery(6);
    placement.width = WindowQuery(1);
    placement.height = WindowFrameHeight();
}

int OpenChildWindowAt(const WindowPlacement& placement, int menu, const std::string& title)
{
    WindowSpec spec;
    spec.flags = kWindowOwnedByMain | kWindowStandard;
    spec.x = placement.x;
    spec.y = placement.y;
    spec.width = placement.width;
    spec.height = placement.height;
    spec.menu = menu;
    spec.title = title;
    const int number = WindowOpenChild(spec);
    // A number of 0 or below means no window was opened, so nothing is repositioned.
    if (number > 0) {
        // WindowSpec carries no show state, so the recorded state is applied once the window is
        // open.
        WindowReposition(placement.width, placement.height, placement.x, placement.y, placement.state);
        WindowTitle(title);
    }
    return number;
}
