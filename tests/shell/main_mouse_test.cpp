// The main window's mouse gestures: hover highlights, pop-up menus, clicks and the drags
// of labels, fit ends, faults and model vertices, driven by posted events with explicit
// times (a press held over 200 ms is a drag, a shorter one a click).
#include "shell/main_mouse.h"

#include "kit/kit_recording.h"
#include "kit/kit_testing.h"
#include "model/model_fixture.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_display.h"
#include "shell/project_steps.h"
#include "shell/view_commands.h"
#include "support/plot_frames.h"
#include "survey/spread_storage.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/section_scaling.h"

#include "main_window_fixture.h"
#include "shown_messages.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// A position in window pixels, as the mouse events carry it.
struct Point {
    int x, y;
};

// The same world-to-window conversion as in the read-out tests, with the frame's page origin added
// before the pixel conversion.
Point At(float x, float y, const GraphFrame& f)
{
    return {PageToWindowX(WorldToPageX(x, f) + f.XORIG), PageToWindowY(WorldToPageY(y, f) + f.YORIG)};
}

// Every figure drawn in exclusive-or before the first redraw (a clearing fill) was drawn
// an even number of times, in colour 13 (a label's outline in its own colour): nothing of
// it stays on the screen.
void ExpectXorFiguresErased(const std::vector<KitGrPrimitive>& recording, int colour = 13)
{
    // Each figure is keyed by its vertex lists. An exclusive-or figure drawn twice restores the
    // pixels under it, so an even count means it left no trace.
    std::map<std::pair<std::vector<float>, std::vector<float>>, int> count;
    int drawn = 0;
    for (const KitGrPrimitive& p : recording) {
        // The first plain clear or fill is a redraw that would hide any leftover, so only figures
        // drawn before it count.
        if (!p.xorMode && (p.kind == KitGrKind::Clear || p.kind == KitGrKind::Fill))
            break;
        if (!p.xorMode || p.kind != KitGrKind::Polyline)
            continue;
        // Every exclusive-or polyline is checked for the expected colour; the label drag passes 7.
        EXPECT_EQ(p.colour, colour);
        ++count[{p.x, p.y}];
        ++drawn;
    }
    EXPECT_GT(drawn, 0) << "a figure was drawn";
    for (const auto& [figure, n] : count)
        EXPECT_EQ(n % 2, 0) << "a figure drawn " << n << " times";
}

// The fixture uses measured data with no model panel, marks the survey saved so a test can see an
// edit unmark it, and draws once so the frames are laid out before pixels are converted.
class MainMouse : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        state.settings.view.IModelDisplay = kModelNone;
        state.settings.view.IDataDisplay = kDataMeasured;
        state.project.spread.saved = true;
        DrawMainDisplay(state);
    }

    // value1 carries the button. The time decides between a click and a drag, so each test passes
    // times that rise.
    void Mouse(int type, Point p, std::int64_t time, int button = 1)
    {
        EventRecord event;
        event.value1 = button;
        event.x = p.x;
        event.y = p.y;
        event.time = time;
        HandleMouseEvent(state, type, event);
    }
    // A press and release at one place, short enough to be a click.
    void Click(Point p, int button, std::int64_t time = 1000)
    {
        // A move comes first, so the hover state for the point is set before the press; the
        // release comes 150 ms after the press, under the 200 ms limit.
        Mouse(MouseMove, p, time - 10);
        Mouse(MouseButDown, p, time, button);
        Mouse(MouseButUp, p, time + 150, button);
    }
    // Press at `from`, held 250 ms, moved through `to`, released there.
    void Drag(Point from, Point to, int button = 1)
    {
        // The first move comes 250 ms after the press, so it counts as a drag. The midpoint move
        // makes the handler draw and erase an intermediate figure before the final position.
        Mouse(MouseMove, from, 900);
        Mouse(MouseButDown, from, 1000, button);
        Mouse(MouseMove, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 1250, button);
        Mouse(MouseMove, to, 1300, button);
        Mouse(MouseButUp, to, 1350, button);
    }
    Point Pick(int shot, int pick)
    {
        // Shots and picks are numbered from 1, as in the spread's arrays.
        const SpreadShot& s = state.project.spread.shots(shot);
        return At(s.OFFSETS(pick), s.TRTIMES(pick), state.project.travelTimeFrame);
    }
};

} // namespace

TEST_F(MainMouse, HoveringFromShotToShotLeavesOneHighlight)
{
    const KitImage plain = KitWindowImage(0);
    Mouse(MouseMove, Pick(5, 20), 10);
    EXPECT_EQ(state.rubberBand.highlightedShot, 5);
    const KitImage five = KitWindowImage(0);
    EXPECT_NE(five, plain);
    // The redraw clears shot 5's highlight before the pointer moves on to shot 3.
    DrawMainDisplay(state);
    Mouse(MouseMove, Pick(3, 7), 20);
    EXPECT_EQ(state.rubberBand.highlightedShot, 3);
    Mouse(MouseMove, Pick(5, 20), 30);
    // The image matches the one taken with shot 5 alone, so moving away removed shot 3's highlight
    // instead of leaving it.
    EXPECT_EQ(KitWindowImage(0), five) << "shot 3's highlight is gone";
    Mouse(MouseMove, {9900, 9900}, 40);
    // A pointer far outside every frame restores the plain image and cursor shape 0.
    EXPECT_EQ(KitWindowImage(0), plain);
    EXPECT_EQ(KitCursorShapeLast(), 0);
}

TEST_F(MainMouse, RightClickOnAPickChoosesItForThePointMenu)
{
    // Button 3 is the right button; the chosen shot and pick are stored for the point menu's
    // commands.
    Click(Pick(2, 5), 3);
    EXPECT_TRUE(KitFloatingMenuOpen());
    EXPECT_EQ(state.chosenShot, 2);
    EXPECT_EQ(state.popup.pick, 5);

    RunCommand(state, kCmdMaskPoint, 0);
    const Spread& s = state.project.spread;
    for (int shot = 1; shot <= s.shotCount; ++shot)
        for (int pick = 1; pick <= s.shots(shot).pickCount; ++pick)
            EXPECT_EQ(s.shots(shot).LMASK(pick) & 1, shot == 2 && pick == 5 ? 1 : 0);
    EXPECT_FALSE(s.saved);
    RunCommand(state, kCmdUnmaskPoint, 0);
    EXPECT_EQ(s.shots(2).LMASK(5), 0);
    RunCommand(state, kCmdMaskShot, 0);
    EXPECT_TRUE(s.shots(2).hidden);
    EXPECT_FALSE(s.shots(1).hidden);
    RunCommand(state, kCmdUnmaskShot, 0);
    EXPECT_FALSE(s.shots(2).hidden);
}

TEST_F(MainMouse, RightClickBesideTheCurvesOpensTheDataMenuWithTheClick)
{
    const GraphFrame& f = state.project.travelTimeFrame;
    // High on the time axis near the line's start: far from every pick.
    const Point p = At(f.XSTART + 0.05f * f.XSTEP * static_cast<float>(f.NXINT),
                       f.YSTART + 0.95f * f.YSTEP * static_cast<float>(f.NYINT), f);
    Click(p, 3);
    EXPECT_TRUE(KitFloatingMenuOpen());
    // The click's window x is kept for the data menu's commands, and no shot is chosen.
    EXPECT_EQ(state.popup.ix, p.x);
    EXPECT_EQ(state.chosenShot, 0);
}

TEST_F(MainMouse, LeftClickOnAPickShowsItsData)
{
    KitTranscriptClear();
    // The queued answer closes the message box that the click opens.
    KitQueueAnswer("answer", "ok");
    Click(Pick(4, 2), 1);
    const std::vector<std::string> shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // rfind at position 0 returning 0 checks that the message starts with the shot and geophone
    // line.
    EXPECT_EQ(shown[0].rfind("Shot:       4 Geophone:       2", 0), 0u) << shown[0];

    // Held over 200 ms it is no click.
    KitTranscriptClear();
    const Point p = Pick(4, 2);
    // No move comes before the press, and the button is held 250 ms, so the release shows no data.
    Mouse(MouseButDown, p, 5000);
    Mouse(MouseButUp, p, 5250);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(MainMouse, DraggingALabelEdgeSetsItsWidthAndLeavesNoTrace)
{
    LabelTable& labels = state.project.labels;
    const GraphFrame& f = state.project.travelTimeFrame;
    // The label's centre lies mid-way along the distance axis, 80% up the time axis; its width is
    // one axis step.
    const float xc = f.XSTART + 0.5f * f.XSTEP * static_cast<float>(f.NXINT);
    const float yc = f.YSTART + 0.8f * f.YSTEP * static_cast<float>(f.NYINT);
    const float step = f.XSTEP;
    labels.LabelCount = 1;
    labels.CMODL[0] = "Refractor";
    labels.XCLAB[0] = labels.XARRO[0] = xc;
    labels.YCLAB[0] = labels.YARRO[0] = yc;
    labels.WDLAB[0] = step;
    labels.HILAB[0] = 0.2f * std::fabs(f.YSTEP);
    labels.IWINDOW[0] = 1;
    state.settings.view.LVLabels = true;
    DrawMainDisplay(state);
    const KitImage plain = KitWindowImage(0);

    // Hovering over the label outlines it; leaving it removes the outline again.
    Mouse(MouseMove, At(xc, yc, f), 10);
    EXPECT_EQ(state.rubberBand.label, 1);
    EXPECT_EQ(KitCursorShapeLast(), 6);
    Mouse(MouseMove, At(xc + 0.5f * step, yc, f), 20);
    EXPECT_EQ(state.rubberBand.labelHandle, 2);
    EXPECT_EQ(KitCursorShapeLast(), 8);
    Mouse(MouseMove, {9900, 9900}, 30);
    EXPECT_EQ(KitWindowImage(0), plain);

    // The right edge released 3 units right of the centre: width 6.
    const float three = 3.0f;
    KitRecordingStart();
    Drag(At(xc + 0.5f * step, yc, f), At(xc + three, yc, f));
    ExpectXorFiguresErased(KitRecording(), 7);
    KitRecordingStop();
    // The released pixel is turned back into world x, so the expected width includes the pixel
    // rounding. The centre stays put, so the width is twice the edge's distance from it.
    const float released = PageToWorldX(WindowToPageX(At(xc + three, yc, f).x), f);
    EXPECT_FLOAT_EQ(labels.WDLAB[0], 2.0f * (released - xc));
    EXPECT_EQ(labels.XCLAB[0], xc);
    EXPECT_FALSE(state.project.spread.saved);

    // The box itself, without an arrow: centre and arrow point move together.
    const Point to = At(xc - step, yc - 0.1f * std::fabs(f.YSTEP), f);
    // Dragging the centre of a label with no separate arrow point moves both points by the same
    // amount.
    Drag(At(xc, yc, f), to);
    EXPECT_FLOAT_EQ(labels.XCLAB[0], PageToWorldX(WindowToPageX(to.x), f));
    EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]);
    EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);
}

TEST_F(MainMouse, DraggingAFitEndStoresItsTimeAndShowsTheVelocity)
{
    Spread& s = state.project.spread;
    s.layerCount = 1;
    SpreadShot& sh = s.shots(3);
    // One layer needs one entry in each forward and reverse fit array.
    for (FArray<float>* a : {&sh.forwardStarts, &sh.forwardEnds, &sh.forwardStartTimes, &sh.forwardEndTimes,
                             &sh.reverseStarts, &sh.reverseEnds, &sh.reverseStartTimes, &sh.reverseEndTimes})
        a->Allocate(1);
    sh.forwardStarts(1) = 65;
    sh.forwardEnds(1) = 115;
    sh.forwardStartTimes(1) = 20;
    sh.forwardEndTimes(1) = 45;
    for (FArray<float>* a : {&sh.reverseStarts, &sh.reverseEnds, &sh.reverseStartTimes, &sh.reverseEndTimes})
        (*a)(1) = 1e20f;
    state.settings.view.IDataDisplay = kDataSlopeInterceptFits;
    DrawMainDisplay(state);
    const GraphFrame& f = state.project.travelTimeFrame;
    const Point end = At(115, 45, f);
    const Point to = At(115, 30, f);
    // The pointer on the forward fit's end (115, 45) selects shot 3, end 2, with cursor shape 7.
    Mouse(MouseMove, end, 900);
    EXPECT_EQ(state.rubberBand.fitShot, 3);
    EXPECT_EQ(state.rubberBand.fitEnd, 2);
    EXPECT_EQ(KitCursorShapeLast(), 7);
    KitRecordingStart();
    Mouse(MouseButDown, end, 1000);
    Mouse(MouseMove, to, 1100);
    EXPECT_EQ(KitStatusText(0, 5).substr(0, 5), "Vel: ");
    const float t = PageToWorldY(WindowToPageY(to.y), f);
    // The velocity is the fit's 50 m (115 − 65) over the time from its start at 20 ms, in m/s. For
    // example, t = 30 gives 50 / 10 × 1000 = 5000. The status text is read from its sixth
    // character.
    EXPECT_NEAR(std::stof(KitStatusText(0, 5).substr(5, 7)), 50.0f / (t - 20.0f) * 1000.0f, 0.1f);
    Mouse(MouseButUp, to, 1150);
    ExpectXorFiguresErased(KitRecording());
    KitRecordingStop();
    // Only the dragged end's time changes; the start time stays at 20.
    EXPECT_FLOAT_EQ(sh.forwardEndTimes(1), t);
    EXPECT_EQ(sh.forwardStartTimes(1), 20);
    EXPECT_FALSE(s.saved);
}

class MainMouseModel : public MainMouse {
  protected:
    // Topography at 100 m, one body below 92 m over the survey's stations.
    void SetUp() override
    {
        MainMouse::SetUp();
        const std::vector<float> xs = Every(-5, 125, 5);
        std::vector<float> zs(xs.size(), 100.0f);
        state.project.model = MakeLayeredModel(xs, {Flat(xs, 92)}, 500, {2000}, xs, zs);
        state.settings.view.IModelDisplay = kModel2D;
        // The frames are rescaled before drawing, so the model frame covers the new model.
        RescaleMainFrames(state);
        DrawMainDisplay(state);
    }
    // Vertex x values are compared exactly, which matches because the model is built on the 5 m
    // grid from Every. The result is 0 when no vertex matches, so callers assert it is positive.
    int VertexAt(float x)
    {
        const LayeredModel& m = state.project.model;
        for (int v = m.IV1(1); v <= m.IV2(1); ++v)
            if (m.XVRT(v) == x)
                return v;
        return 0;
    }
};

TEST_F(MainMouseModel, AVertexDraggedThroughTheTopographyStopsBelowIt)
{
    const GraphFrame& f = state.project.modelFrame;
    const int v = VertexAt(60);
    ASSERT_GT(v, 0);
    Mouse(MouseMove, At(60, 92, f), 900);
    EXPECT_EQ(state.rubberBand.vertex, v);
    EXPECT_EQ(state.rubberBand.layer, 1);
    KitRecordingStart();
    Drag(At(60, 92, f), At(60, 105, f));
    ExpectXorFiguresErased(KitRecording());
    KitRecordingStop();
    // Up to 105 it crosses the ground at 100; half-way back, at about 98.5, it does not.
    const float z1 = PageToWorldY(WindowToPageY(At(60, 105, f).y), f);
    // The expected depth is halfway from the start to the release: with z1 = 105, 92 + 13 / 2 =
    // 98.5, below the ground at 100.
    EXPECT_FLOAT_EQ(state.project.model.ZVRT(v), 92.0f - (92.0f - z1) / 2.0f);
    EXPECT_FALSE(state.project.spread.saved);

    // Within the ground it goes where it is released.
    Drag(At(60, state.project.model.ZVRT(v), f), At(60, 90, f));
    EXPECT_NEAR(state.project.model.ZVRT(v), 90.0f, 0.2f);
    EXPECT_EQ(state.project.model.XVRT(v), 60) << "only up or down";

    // A planned survey's vertex follows the pointer along the line too.
    state.PlannedModel = true;
    const int w = VertexAt(80);
    Drag(At(80, 92, f), At(81.5f, 91, f));
    EXPECT_NEAR(state.project.model.XVRT(w), 81.5f, 0.2f);
    EXPECT_NEAR(state.project.model.ZVRT(w), 91.0f, 0.2f);
}

TEST_F(MainMouseModel, ALayerDraggedDownMovesEveryVertex)
{
    const GraphFrame& f = state.project.modelFrame;
    // A drag with button 3 on a body moves the whole layer, so the vertices at the line's two ends
    // take the released depth.
    Drag(At(60, 92, f), At(60, 85, f), 3);
    const float z1 = PageToWorldY(WindowToPageY(At(60, 85, f).y), f);
    EXPECT_FLOAT_EQ(state.project.model.ZVRT(VertexAt(0)), z1);
    EXPECT_FLOAT_EQ(state.project.model.ZVRT(VertexAt(120)), z1);
}

TEST_F(MainMouseModel, PopupMenusOfTheModelPanelRememberWhatTheyActOn)
{
    GraphFrame& f = state.project.modelFrame;
    // A vertex: the layer menu for that body.
    Click(At(60, 92, f), 3);
    EXPECT_EQ(state.CurLayer, 1);
    // Empty model: New Fault at the click's distance.
    Click(At(40, 96, f), 3);
    EXPECT_TRUE(KitFloatingMenuOpen());
    EXPECT_NEAR(state.popup.x, 40.0f, 0.2f);
    EXPECT_EQ(state.popup.velocity, 500) << "under the ground, outside the body";
    state.project.spread.saved = true;
    RunCommand(state, kCmdNewFault, 0);
    ASSERT_EQ(state.project.model.NFAULTS, 1);
    const float fault = state.project.model.FAULTPOS(1);
    // The fault is placed exactly at the distance the menu recorded.
    EXPECT_EQ(fault, state.popup.x);
    EXPECT_FALSE(state.project.spread.saved);

    // The fault under the pointer: its menu, and its drag.
    Mouse(MouseMove, At(fault, 97, f), 2000);
    EXPECT_EQ(state.rubberBand.fault, 1);
    EXPECT_EQ(KitCursorShapeLast(), 8);
    KitRecordingStart();
    Drag(At(fault, 97, f), At(70, 97, f));
    ExpectXorFiguresErased(KitRecording());
    KitRecordingStop();
    EXPECT_NEAR(state.project.model.FAULTPOS(1), 70.0f, 0.2f);

    // The time 3000 keeps event times rising after the drag's fixed 900 to 1350.
    Click(At(state.project.model.FAULTPOS(1), 97, f), 3, 3000);
    EXPECT_EQ(state.popup.fault, 1);
    RunCommand(state, kCmdDeleteFault, 0);
    EXPECT_EQ(state.project.model.NFAULTS, 0);
    // The fault the menu named no longer exists, and the command leaves the model as it is.
    RunCommand(state, kCmdDeleteFault, 0); // stale: nothing
    EXPECT_EQ(state.project.model.NFAULTS, 0);
}

TEST_F(MainMouseModel, TheVertexHintAppearsOnceAndAPressClosesIt)
{
    const GraphFrame& f = state.project.modelFrame;
    Mouse(MouseMove, At(60, 92, f), 10);
    EXPECT_TRUE(state.hints.vertexHintOpen);
    // The press closes the hint even though it is held 380 ms and so is no click.
    Mouse(MouseButDown, At(60, 92, f), 20);
    Mouse(MouseButUp, At(60, 92, f), 400);
    EXPECT_FALSE(state.hints.vertexHintOpen);
    Mouse(MouseMove, At(65, 92, f), 500);
    EXPECT_FALSE(state.hints.vertexHintOpen) << "once per run";
}

TEST_F(MainMouse, AssignArrivalsClicksShiftLayersAndItsBoxZoomsTheDifferences)
{
    Spread& s = state.project.spread;
    s.layersMade = true;
    s.layerCount = 1;
    RunCommand(state, kCmdAssignArrivals, 0);
    ASSERT_TRUE(state.app.AssignArrivals);
    s.saved = true;
    // Shot 3 (at 60 m), its pick 8 (37.5 m) is on the direct wave: a left click makes it
    // the last pick of its layer, the picks beyond it, away from the shot, come up to 1.
    SpreadShot& three = s.shots(3);
    // Every pick of shot 3 starts on layer 0, so each change below comes from the clicks alone.
    for (int j = 1; j <= three.pickCount; ++j)
        three.ILAYER(j) = 0;
    Mouse(MouseMove, Pick(3, 8), 900);
    EXPECT_EQ(state.rubberBand.shot, 3);
    EXPECT_EQ(state.rubberBand.timeDiffShot, 3) << "its difference curve is shown";
    Click(Pick(3, 8), 1);
    EXPECT_EQ(three.ILAYER(8), 0);
    EXPECT_EQ(three.ILAYER(7), 1);
    EXPECT_EQ(three.ILAYER(9), 0) << "the shot's side of the pick stays";
    EXPECT_FALSE(s.saved);
    // A right click on pick 5 makes it the first of its layer: the picks between it and
    // the shot go down to 0, those beyond it stay.
    Click(Pick(3, 5), 3, 2000);
    EXPECT_EQ(three.ILAYER(6), 0);
    EXPECT_EQ(three.ILAYER(5), 1);
    EXPECT_EQ(three.ILAYER(4), 1);

    // The zoom command turns the following drag into a box zoom of the time-difference frame.
    ZoomCommand(state);
    GraphFrame& d = state.timeDiffFrame;
    const GraphFrame before = d;
    const Point a = At(d.XSTART + 0.3f * d.XSTEP * static_cast<float>(d.NXINT),
                       d.YSTART + 0.7f * d.YSTEP * static_cast<float>(d.NYINT), d);
    const Point b = At(d.XSTART + 0.6f * d.XSTEP * static_cast<float>(d.NXINT),
                       d.YSTART + 0.3f * d.YSTEP * static_cast<float>(d.NYINT), d);
    Drag(a, b);
    EXPECT_NE(d.YSTEP, before.YSTEP);
    // The frame from before the zoom is kept, so it can be restored.
    EXPECT_EQ(state.lastZoom.timeDifference.YSTEP, before.YSTEP);
    EXPECT_EQ(state.project.travelTimeFrame.XSTART, d.XSTART) << "the travel times follow its distance axis";
}

TEST_F(MainMouse, ASmallBoxIsAClickAndAFieldChangeErasesABox)
{
    ZoomCommand(state);
    const GraphFrame fitted = state.project.travelTimeFrame;
    const Point p = Pick(2, 10);
    // Held and moved 10 units: no zoom, and the right button's release opens the point menu.
    Mouse(MouseMove, p, 900);
    // The right button is held 300 ms and moved 10 pixels, which is too small a box to zoom, so
    // the release acts as a click on shot 2's pick.
    Mouse(MouseButDown, p, 1000, 3);
    Mouse(MouseMove, {p.x + 10, p.y + 10}, 1300, 3);
    EXPECT_TRUE(state.rubberBand.buttonHeld);
    Mouse(MouseButUp, {p.x + 10, p.y + 10}, 1350, 3);
    EXPECT_EQ(state.project.travelTimeFrame.XSTEP, fitted.XSTEP);
    EXPECT_EQ(state.chosenShot, 2);
    EXPECT_TRUE(KitFloatingMenuOpen());

    const KitImage plain = KitWindowImage(0);
    // A box is started far from the frames; the second image differs because the rubber band is on
    // screen.
    Mouse(MouseButDown, {3000, 3000}, 5000);
    Mouse(MouseMove, {4000, 4000}, 5300);
    EXPECT_NE(KitWindowImage(0), plain);
    InterruptGesture(state, false); // as a dialog's field change does
    EXPECT_FALSE(state.rubberBand.buttonHeld);
    EXPECT_EQ(KitWindowImage(0), plain);
}

TEST_F(MainMouseModel, LabelVelocityTakesTheLayerUnderTheClick)
{
    const GraphFrame& f = state.project.modelFrame;
    state.project.spread.saved = true;
    // At (42.5, 91), the click lies below the body's top at 92, inside the body.
    Click(At(42.5f, 91, f), 3);
    EXPECT_EQ(state.popup.velocity, 2000) << "inside the body";
    RunCommand(state, kCmdLabelVelocity, 0);
    const LabelTable& labels = state.project.labels;
    ASSERT_EQ(labels.LabelCount, 1);
    EXPECT_EQ(labels.IPARAM[0], 1);
    // The label is tied to the window mode it was made in, and label display is switched on so it
    // shows.
    EXPECT_EQ(labels.IWINDOW[0], kModel2D);
    EXPECT_NE(labels.CMODL[0].find("2000 m/S"), std::string::npos) << labels.CMODL[0];
    EXPECT_FALSE(state.project.spread.saved);
    EXPECT_TRUE(state.settings.view.LVLabels);

    // In the air there is no layer to label.
    KitTranscriptClear();
    KitQueueAnswer("answer", "ok");
    // At 101, the click is above the ground at 100, so the menu records velocity 0 and the command
    // refuses.
    Click(At(42.5f, 101, f), 3, 3000);
    EXPECT_EQ(state.popup.velocity, 0);
    RunCommand(state, kCmdLabelVelocity, 0);
    EXPECT_EQ(labels.LabelCount, 1);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0], "Must be inside layer to label velocity");
}

TEST_F(MainMouse, HoverOverADepthSectionShowsTheLayerAndItsVelocity)
{
    CompositeSection& c = state.project.composite;
    c.DDVALID = true;
    c.DDNL = 1;
    // There are 27 stations from −5 m in 5 m steps to 125 m, matching the survey's stations, each
    // with one boundary at 8 and velocities 500 above and 2000 below.
    c.DDNP = 27;
    c.DDPOS.Allocate(27);
    c.DDTD.Allocate(27, 1);
    c.DDDPTH.Allocate(27, 1);
    // The velocity array has one more column than there are boundaries: one above and one below.
    c.DDVEL.Allocate(27, 2);
    for (int st = 1; st <= 27; ++st) {
        c.DDPOS(st) = -5.0f + 5.0f * static_cast<float>(st - 1);
        c.DDTD(st, 1) = 8;
        c.DDDPTH(st, 1) = 8;
        c.DDVEL(st, 1) = 500;
        c.DDVEL(st, 2) = 2000;
    }
    state.settings.view.IModelDisplay = kModelGrmDepth;
    UnzoomCommand(state); // the section's frame fitted to it and laid out
    const GraphFrame& f = state.project.depthFrame;
    const float deep = f.YSTART + 0.5f * f.YSTEP * static_cast<float>(f.NYINT);
    Mouse(MouseMove, At(62.5f, deep, f), 10);
    // The pointer's y is read back from its pixel, so the expected layer follows the rounded
    // depth, not the requested one.
    const float y = PageToWorldY(WindowToPageY(At(62.5f, deep, f).y), f);
    EXPECT_EQ(KitStatusText(0, 1).substr(0, 12), y >= 8 ? "    1: Layer" : "    0: Layer") << y;
    EXPECT_EQ(KitStatusText(0, 2).substr(0, 17), y >= 8 ? "  2000.: Velocity" : "   500.: Velocity");
    EXPECT_EQ(KitStatusText(0, 3).substr(0, 6), "Dist: ");
}

TEST_F(MainMouse, ARightClickOutsideTheGraphsOpensViewProperties)
{
    KitTranscriptClear();
    KitScriptQueue({"button 2"});
    // The position (50, 9950) lies below every frame. Button 2 closes the view-properties dialog
    // that the click opens.
    Click({50, 9950}, 3); // the page's lower left corner, below every frame
    const std::vector<std::string>& lines = KitTranscriptLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dialog 176 shown"), lines.end());
    EXPECT_FALSE(KitFloatingMenuOpen());
}

TEST_F(MainMouse, SlopeInterceptFitsFitEveryShotAndTheirEndsCanBeDragged)
{
    Spread& s = state.project.spread;
    s.layerCount = 2;
    state.project.spread.saved = true;
    // The queued button answers the command's dialog.
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdSlopeInterceptFits, 0);
    EXPECT_EQ(state.settings.view.IDataDisplay, kDataSlopeInterceptFits);
    EXPECT_EQ(KitMenuItemState(0, kCmdSlopeInterceptFits, 2), 1);
    EXPECT_FALSE(s.saved);
    // Shot 1 (at -5 m) lies off its spread: one side; shot 3 (60 m) has two.
    const SpreadShot& one = s.shots(1);
    const SpreadShot& three = s.shots(3);
    // Shot 1 is off the spread on one side, so only its forward fits exist, and layer 2's is
    // checked to be present before it is read.
    ASSERT_TRUE(one.forwardVelocities.Contains(2));
    EXPECT_NEAR(one.forwardVelocities(1), 500, 25);
    EXPECT_NEAR(one.forwardVelocities(2), 2000, 100);
    EXPECT_NEAR(three.forwardVelocities(2), 2000, 100);
    EXPECT_NEAR(three.reverseVelocities(2), 2000, 100);

    // The end of shot 3's forward head-wave segment is under the pointer.
    const Point end = At(three.forwardEnds(2), three.forwardEndTimes(2), state.project.travelTimeFrame);
    // The fitted end of shot 3's second forward segment can be grabbed by the pointer, which shows
    // cursor shape 7.
    Mouse(MouseMove, end, 10);
    EXPECT_GT(state.rubberBand.fitShot, 0);
    EXPECT_EQ(KitCursorShapeLast(), 7);
}

TEST_F(MainMouse, FlatRefractionFollowsTheChosenAndTheClickedShot)
{
    // With no shot chosen, shot 1 is shown.
    RunCommand(state, kCmdFlatRefractionInterpretation, 0);
    EXPECT_EQ(state.CurShotIndex, 1) << "no shot chosen yet";
    const int window = state.settings.windows.refractionWindow;
    ASSERT_GT(window, 0);

    // A right click chooses shot 2 and its pick 20, which the next run of the command takes up.
    Click(Pick(2, 20), 3);
    RunCommand(state, kCmdFlatRefractionInterpretation, 0);
    EXPECT_EQ(state.CurShotIndex, 2);
    EXPECT_EQ(state.refractionPick, 20);
    EXPECT_EQ(state.settings.windows.refractionWindow, window) << "the same window shows it";

    for (int k = 0; k < 3; ++k)
        RunCommand(state, kCmdAddFlatLayer, window);
    // The window starts with one layer: three adds make 4, and one removal brings it back to 3.
    EXPECT_EQ(state.refractionLayers, 4);
    RunCommand(state, kCmdRemoveFlatLayer, window);
    EXPECT_EQ(state.refractionLayers, 3);

    // With the window open a click on a curve shows that shot there.
    Click(Pick(4, 3), 1, 3000);
    EXPECT_EQ(state.CurShotIndex, 4);
    EXPECT_EQ(state.refractionPick, 3);

    RunCommand(state, kCmdClose, window);
    // Closing the window clears its number, leaving it zero or negative.
    EXPECT_LE(state.settings.windows.refractionWindow, 0);
}
