#include "support/window_placement.h"

#include "kit/kit_menus.h"
#include "kit/kit_resources.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"

#include <gtest/gtest.h>

// A window with a menu bar and a toolbar, recorded and opened again at its placement time
// after time, keeps its size: the measure recorded is the one the window is opened with.
TEST(WindowPlacementTest, AWindowWithBarsOpensAgainAtTheSizeItHad)
{
    KitTestReset();
    constexpr int kMenu = 31001;
    constexpr int kToolbar = 31101;
    constexpr int kExit = 41007;
    KitRegisterMenu({kMenu, {{0, "&File", "", "", {{kExit, "E&xit", "Leave", "", {}, false}}, false}}});
    KitRegisterToolbar({kToolbar, {{kExit, "Exit", "exit", false}}});
    WindowSpec main;
    main.flags = kWindowStandard;
    main.width = 600;
    main.height = 500;
    WindowOpenMain(main);
    WindowPlacement place{40, 50, 320, 300, 1};
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        const int window = OpenChildWindowAt(place, kMenu, "Child");
        ASSERT_GT(window, 0);
        WMenuToolbar(kToolbar);
        RecordPlacement(window, place);
        WindowCloseChild(window);
        EXPECT_EQ(place.width, 320);
        EXPECT_EQ(place.height, 300);
        EXPECT_EQ(place.state, 1);
    }
}
