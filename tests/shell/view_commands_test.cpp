// Zooming the main window's graphs: the rubber-band box, Unzoom, Last Zoom and Pan.
#include "shell/view_commands.h"

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/main_display.h"
#include "shell/main_mouse.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"

#include "main_window_fixture.h"
#include "synthetic_survey.h"

namespace {

// A graph frame's axis origins and steps; comparing these four values tells a zoomed view from the
// fitted one.
struct Axes {
    float xStart, xStep, yStart, yStep;
    bool operator==(const Axes&) const = default;
};

Axes AxesOf(const GraphFrame& f)
{
    return {f.XSTART, f.XSTEP, f.YSTART, f.YSTEP};
}

class ViewCommands : public LoadedSurveyTest {
  protected:
    // Axes of the travel-time frame as first drawn, fitted to the data.
    Axes fitted{};

    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        // Starts saved so each test can see which commands mark the project changed.
        state.project.spread.saved = true;
        state.settings.view.IModelDisplay = kModelNone; // travel times over the whole page
        CopyLastZoomFrames(state);
        DrawMainDisplay(state);
        fitted = AxesOf(state.project.travelTimeFrame);
    }

    // Sends one mouse event through the main window's handler with button value 1 at window
    // position x, y and the given time.
    void Mouse(int type, int x, int y, std::int64_t time)
    {
        EventRecord event;
        event.value1 = 1;
        event.x = x;
        event.y = y;
        event.time = time;
        HandleMouseEvent(state, type, event);
    }

    // A box dragged with the left button, held long enough to be a drag.
    void DragBox(int x1, int y1, int x2, int y2)
    {
        // The first move comes 300 after the press and 5 units away; the last move and the
        // release, at the same point, set the box's far corner.
        Mouse(MouseButDown, x1, y1, 1000);
        Mouse(MouseMove, x1 + 5, y1 + 5, 1300);
        Mouse(MouseMove, x2, y2, 1310);
        Mouse(MouseButUp, x2, y2, 1320);
    }
};

} // namespace

TEST_F(ViewCommands, ZoomBoxEnlargesTheTravelTimesAndLastZoomReturns)
{
    // Zoom mode has to be on before a drag can zoom; the menu query for the Zoom item then reads
    // 1.
    ZoomCommand(state);
    ASSERT_TRUE(state.settings.view.LZOOM);
    EXPECT_EQ(KitMenuItemState(0, kCmdZoom, 2), 1);
    // Page (3, 3) to (6, 6): the middle of the travel-time panel.
    DragBox(3000, 2500, 6000, 6250);
    const GraphFrame& f = state.project.travelTimeFrame;
    // A smaller step over the same interval count gives a narrower distance range, starting to the
    // right of the fitted left edge, so the box picked part of the axis.
    EXPECT_LT(f.XSTEP * static_cast<float>(f.NXINT), fitted.xStep * static_cast<float>(f.NXINT));
    EXPECT_GT(f.XSTART, fitted.xStart);
    EXPECT_EQ(state.project.modelFrame.XSTART, f.XSTART) << "the model panel follows the distance axis";
    EXPECT_FALSE(state.rubberBand.buttonHeld);
    EXPECT_EQ(KitWindowImage(0).at(2, 2), 0xFFFFFFFFu)
        << "redrawn in the normal drawing mode, not exclusive-or";
    EXPECT_FALSE(state.project.spread.saved) << "the frames are part of the project file";

    LastZoomCommand(state);
    EXPECT_EQ(AxesOf(f), fitted);
}

TEST_F(ViewCommands, NoZoomWithoutZoomModeOrForATinyBox)
{
    // Without zoom mode the drag changes nothing; in zoom mode a 20-by-20 box is too small to
    // zoom, and the project stays saved.
    DragBox(3000, 2500, 6000, 6250);
    EXPECT_EQ(AxesOf(state.project.travelTimeFrame), fitted);
    ZoomCommand(state);
    DragBox(3000, 2500, 3020, 2520);
    EXPECT_EQ(AxesOf(state.project.travelTimeFrame), fitted);
    EXPECT_TRUE(state.project.spread.saved);
}

TEST_F(ViewCommands, UnzoomFitsTheDataAgain)
{
    ZoomCommand(state);
    DragBox(3000, 2500, 6000, 6250);
    const Axes zoomed = AxesOf(state.project.travelTimeFrame);
    // Reset to saved so that only Unzoom can clear the flag.
    state.project.spread.saved = true;
    UnzoomCommand(state);
    EXPECT_EQ(AxesOf(state.project.travelTimeFrame), fitted);
    EXPECT_FALSE(state.project.spread.saved);
    EXPECT_EQ(KitMenuItemState(0, kCmdPanLeft, 1), 0) << "Pan greyed";
    // Last Zoom now returns to the zoomed view.
    LastZoomCommand(state);
    EXPECT_EQ(AxesOf(state.project.travelTimeFrame), zoomed);
}

TEST_F(ViewCommands, PanMovesTheDistanceAxisByOneScreen)
{
    const GraphFrame& f = state.project.travelTimeFrame;
    // One screen is the interval count times the step: one pan right and then two pans left end
    // one screen left of the fitted start.
    const float screen = static_cast<float>(f.NXINT) * f.XSTEP;
    PanCommand(state, 1);
    EXPECT_FLOAT_EQ(f.XSTART, fitted.xStart + screen);
    EXPECT_EQ(state.project.modelFrame.XSTART, f.XSTART);
    PanCommand(state, -1);
    PanCommand(state, -1);
    EXPECT_FLOAT_EQ(f.XSTART, fitted.xStart - screen);
    EXPECT_FALSE(state.project.spread.saved);
}

TEST_F(ViewCommands, HoverOverAPickShowsItInTheStatusBar)
{
    // Shot 1 (at -5 m), geophone 1 at 2.5 m: find its window position from the frame.
    const GraphFrame& f = state.project.travelTimeFrame;
    const SpreadShot& shot = state.project.spread.shots(1);
    // Page coordinates of the pick; the event below turns them into window units at 1000 per page
    // unit across, and at 1250 per unit measured down from 10000.
    const float px = WorldToPageX(shot.OFFSETS(1), f) + f.XORIG;
    const float py = WorldToPageY(shot.TRTIMES(1), f) + f.YORIG;
    Mouse(MouseMove, static_cast<int>(px * 1000.0f), static_cast<int>(10000.0f - py * 1250.0f), 10);
    // Over a pick the status bar names shot 1, geophone 1, layer 0 and distance 2.5, and the
    // cursor takes shape 3; away from any pick it is 0.
    EXPECT_EQ(KitStatusText(0, 1), "Shot:     1 ID:     1         ");
    EXPECT_EQ(KitStatusText(0, 2), "Gphone:     1 Layr:  0        ");
    EXPECT_EQ(KitStatusText(0, 3), "Dist:     2.5                 ");
    EXPECT_EQ(KitCursorShapeLast(), 3);

    Mouse(MouseMove, 9900, 9900, 20); // the page's corner, far from any pick
    // Away from any pick, part 1 shows the survey's shot count instead.
    EXPECT_EQ(KitStatusText(0, 1).substr(0, 11), "    5 Shots");
    EXPECT_EQ(KitCursorShapeLast(), 0);
}

TEST_F(ViewCommands, DisplayModesKeepOnePanelShown)
{
    // Each case sets both display modes, chooses one mode, and checks both modes afterwards; a
    // choice that would leave no panel shown brings the other panel back.
    struct Case {
        int data, model;  // before
        bool dataCommand; // a data display chosen, else a model display
        int chosen;       // the mode chosen
        int dataAfter, modelAfter;
    };
    const Case cases[] = {
        {4, 1, true, 1, 1, 3}, // no data and no model: the model comes back
        {4, 3, true, 1, 1, 3},
        {1, 3, false, 1, 2, 1}, // no model and no data: data display 2, the window stays usable
        {4, 3, false, 1, 4, 1},
        {1, 1, true, 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.data << "," << c.model << " -> " << c.chosen);
        state.settings.view.IDataDisplay = c.data;
        state.settings.view.IModelDisplay = c.model;
        if (c.dataCommand)
            SetDataDisplay(state, c.chosen);
        else
            SetModelDisplay(state, c.chosen);
        EXPECT_EQ(state.settings.view.IDataDisplay, c.dataAfter);
        EXPECT_EQ(state.settings.view.IModelDisplay, c.modelAfter);
    }
    EXPECT_TRUE(state.project.spread.saved) << "display choices are settings, not project data";
}

TEST_F(ViewCommands, SplitWindowCommandClosesTheWindowItOpened)
{
    // A 2D model display with two topography points. The first toggle opens the split window and
    // its menu item reads 1; the second toggle closes it and the item reads 0.
    state.project.model.NTOPO = 2;
    state.settings.view.IModelDisplay = kModel2D;
    ToggleSplitWindow(state);
    ASSERT_GT(state.settings.windows.splitWindow, 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdSplitWindow, 2), 1);
    ToggleSplitWindow(state);
    EXPECT_EQ(state.settings.windows.splitWindow, 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdSplitWindow, 2), 0);
}

TEST_F(ViewCommands, HoverWithoutTheDataPanelShowsTheModelsFit)
{
    // With the data panel hidden, hovering shows the model's RMS and average error instead of pick
    // details.
    state.settings.view.IDataDisplay = kDataNone;
    state.project.spread.rmsError = 1.5f;
    state.project.spread.averageError = -0.25f;
    Mouse(MouseMove, 5000, 5000, 10);
    // Each part is written through a 30-character buffer.
    EXPECT_EQ(KitStatusText(0, 3), "RMS:     1.50 ms" + std::string(14, ' '));
    EXPECT_EQ(KitStatusText(0, 4), "AVG:    -0.25 ms" + std::string(14, ' '));
}
