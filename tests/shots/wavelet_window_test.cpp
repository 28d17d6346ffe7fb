// The wavelet window: opened where its placement says, drawn, and its placement kept on
// closing.
#include "shots/wavelet_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/kit_windows.h"
#include "plain_main_window.h"
#include "resources/command_ids.h"

namespace {

TEST(WaveletWindow, OpensItsOwnWindowAndDrawsTheWavelet)
{
    OpenPlainMainWindow();
    const WindowPlacement small{30, 40, 150, 120, 1};
    int window = OpenWaveletWindow(small);
    ASSERT_GT(window, 0);
    EXPECT_EQ(KitWindowTitle(window), "Wavlet for Picking");
    EXPECT_EQ(KitMenuItemState(window, kCmdClose, 1), 1) << "File > Close of its own menu";
    EXPECT_EQ(KitStatusLayout(window), (std::vector<int>{1000, 1500}));
    WindowSetCurrent(window);
    EXPECT_GE(WindowQuery(1), 200) << "never narrower than 200";

    const KitImage before = KitWindowImage(window);
    const SelectedWavelet wavelet{{0.0f, 0.8f, -0.6f, 0.2f}, 2.5f, true};
    GraphFrame frame{};
    DrawWaveletWindow(window, wavelet, frame, PlotColors{}, "Travel Time (ms)");
    EXPECT_NE(KitWindowImage(window), before);
    EXPECT_EQ(frame.XSTART, 0.0f) << "the frame is scaled to the wavelet";

    WindowPlacement kept;
    CloseWaveletWindow(window, kept);
    EXPECT_EQ(window, -1);
    EXPECT_EQ(KitWindowTitle(1), "");
    EXPECT_EQ(kept.state, 1);
    EXPECT_GE(kept.width, 200);
    EXPECT_GE(kept.height, 1);
    KitTestReset();
}

// Closed while maximised, the window keeps the normal placement it had.
TEST(WaveletWindow, MaximisedWindowKeepsItsNormalPlacement)
{
    OpenPlainMainWindow();
    WindowPlacement placement{30, 40, 320, 240, 1};
    int window = OpenWaveletWindow(placement);
    ASSERT_GT(window, 0);
    WindowSetCurrent(window);
    WindowReposition(320, 240, 30, 40, 2);
    CloseWaveletWindow(window, placement);
    EXPECT_EQ(placement.state, 2);
    EXPECT_EQ(placement.x, 30);
    EXPECT_EQ(placement.width, 320);
    int closed = -1;
    CloseWaveletWindow(closed, placement);
    EXPECT_EQ(closed, -1);
    KitTestReset();
}

} // namespace
