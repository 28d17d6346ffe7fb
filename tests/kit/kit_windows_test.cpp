// Windows: opening, closing, queries, titles, status bars, mouse positions.
#include "kit_test_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>

using WindowsTest = KitTest;

// With user units of 0 to 10 across and 0 to 8 set before the press, the press at 5000,5000 comes
// back near those numbers in x and y, and at 5 and 4 in user units, the middles of both ranges;
// value1 1 is the button a bare down gives.
TEST_F(WindowsTest, PressAtClientCentreArrivesInWindowUnits)
{
    OpenMain();
    IGrUnits(0, 0, 10, 8);
    RunScript("down 5000 5000");
    int type = 0;
    EventRecord e;
    WEventWait(type, e);
    EXPECT_EQ(type, MouseButDown);
    EXPECT_EQ(e.win, 0);
    EXPECT_EQ(e.value1, 1);
    EXPECT_NEAR(e.x, 5000, 30);
    EXPECT_NEAR(e.y, 5000, 30);
    // User units of the window, y up.
    EXPECT_NEAR(e.gx, 5.0, 0.05);
    EXPECT_NEAR(e.gy, 4.0, 0.05);
}

// A third word on the down line names the button: 3 arrives as value1 3, and the press posts
// exactly one event.
TEST_F(WindowsTest, RightButtonIsThree)
{
    OpenMain();
    RunScript("down 100 9000 3");
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].e.value1, 3);
    EXPECT_NEAR(events[0].e.y, 9000, 30);
}

TEST_F(WindowsTest, ChildrenGetNumbersAndCloseWithTheirOwner)
{
    OpenMain();
    WindowSpec spec;
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    spec.width = 200;
    spec.height = 150;
    spec.title = "Shot";
    int shot = WindowOpenChild(spec);
    // The first child takes number 1 and becomes the current window, so the queries that follow
    // read it.
    EXPECT_EQ(shot, 1);
    EXPECT_EQ(KitCurrentWindow(), shot);
    spec.flags = 80; // placed in the shot window's units
    spec.x = 0;
    spec.y = 0;
    spec.width = 5000;
    spec.height = 5000;
    // Query 1 reads the current window's width; the pick window opened next is 5000 of the shot
    // window's units wide and comes out at about half this width.
    int shotWidth = WindowQuery(1);
    int pick = WindowOpenChild(spec);
    EXPECT_EQ(pick, 2);
    EXPECT_NEAR(WindowQuery(1), shotWidth / 2, 1);

    WindowSetCurrent(pick);
    // Closing the shot window while its pick child is current takes both down and leaves the main
    // window, 0, current.
    WindowCloseChild(shot);
    EXPECT_EQ(KitCurrentWindow(), 0);
    EXPECT_TRUE(KitWindowTitle(pick).empty()) << "the pick window closes with the shot window";
    // Numbers are given again once free.
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    EXPECT_EQ(WindowOpenChild(spec), 1);
}

// Without OpenMain there is no main window to own a child, and the open answers -1.
TEST_F(WindowsTest, ChildWithoutMainWindowFails)
{
    WindowSpec spec;
    EXPECT_EQ(WindowOpenChild(spec), -1);
}

TEST_F(WindowsTest, RepositionAndQuery)
{
    OpenMain();
    // The five arguments come back through queries 1, 2, 5, 6 and 9; query 3 reads 0 after this
    // call.
    WindowReposition(500, 320, 30, 40, 1);
    EXPECT_EQ(WindowQuery(1), 500);
    EXPECT_EQ(WindowQuery(2), 320);
    EXPECT_EQ(WindowQuery(5), 30);
    EXPECT_EQ(WindowQuery(6), 40);
    EXPECT_EQ(WindowQuery(9), 1);
    EXPECT_EQ(WindowQuery(3), 0);
    // Zeros and -1 in the first four places still let the last argument move query 9 to 2.
    WindowReposition(0, 0, -1, -1, 2);
    EXPECT_EQ(WindowQuery(9), 2);
}

TEST_F(WindowsTest, MenuAndToolbarReduceTheQueriedHeight)
{
    KitRegisterMenu({31001, {{0, "&File", "", "", {{41007, "E&xit", "Leave", "", {}, false}}, false}}});
    KitRegisterToolbar({31101, {{41007, "Exit", "exit", false}}});
    OpenMain();
    // Read before the menu and toolbar are attached, so this is the client height they later cut
    // into.
    int before = WindowQuery(2);
    WMenu(31001);
    WMenuToolbar(31101);
    EXPECT_LT(WindowQuery(2), before);
    // The whole frame keeps the height it was given: a placement recorded with it comes
    // back as it was.
    WindowReposition(400, 300, 10, 10, 1);
    EXPECT_EQ(WindowFrameHeight(), 300);
    EXPECT_LT(WindowQuery(2), 300);
    // The program's own changes are no resize events.
    EXPECT_EQ(KitEventsQueued(), 0);
}

TEST_F(WindowsTest, TitleAndStatusTextsReachTheTranscript)
{
    OpenMain();
    WindowTitle("Soldanet Seismic Refraction Interpretation [LINE1]");
    const std::array<int, 5> widths{1500, 1500, 1200, 1200, 5000};
    // Part 6 lies past the five parts laid out here: its text is dropped, reads back empty and
    // adds no transcript line.
    WStatusBarLayout(5, widths);
    WStatusBarText(2, "Dist: 12.5");
    WStatusBarText(6, "ignored");
    EXPECT_EQ(KitStatusText(0, 2), "Dist: 12.5");
    EXPECT_EQ(KitStatusText(0, 6), "");
    // The first title line comes from OpenMain, before the test's own title.
    EXPECT_EQ(KitTranscriptLines(),
              (std::vector<std::string>{"title 0 Main",
                                        "title 0 Soldanet Seismic Refraction Interpretation [LINE1]",
                                        "status 0 2 Dist: 12.5"}));
}

TEST_F(WindowsTest, CloseBoxAsksAndTheWindowStays)
{
    OpenMain();
    // The close box only posts a CloseRequest; the window keeps its title until the program closes
    // it.
    RunScript("close 0");
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, CloseRequest);
    EXPECT_EQ(KitWindowTitle(0), "Main");
}

TEST_F(WindowsTest, WindowTextsAreKeptUntilCleared)
{
    OpenMain();
    WindowPutText(300, 300, "layer sensitivities: ");
    // The F8.1 field of 1234.5 is kept as the text 1234.5, the second entry after the label.
    WindowPutReal(5000, 300, 1234.5, "(F8.1)");
    std::vector<KitWindowTextEntry> texts = KitWindowTexts(0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "1234.5");
    KitImage image = KitWindowImage(0);
    // The top byte of each pixel is masked off, so any pixel whose colour bytes are not white
    // shows the texts were drawn.
    EXPECT_TRUE(std::any_of(image.pixels.begin(), image.pixels.end(),
                            [](std::uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; }));
    // Filling the window with white also drops the kept texts.
    WindowFillRect(0xFFFFFF);
    EXPECT_TRUE(KitWindowTexts(0).empty());
}

TEST_F(WindowsTest, ScreenSizeCanBePretended)
{
    // The pretended size is what both screen queries, 1 for width and 2 for height, then report.
    KitSetScreenSize(1920, 1080);
    EXPECT_EQ(WScreenQuery(1), 1920);
    EXPECT_EQ(WScreenQuery(2), 1080);
}
