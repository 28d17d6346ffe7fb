/*
 * Checks velocity labels stored in a LabelTable: AddVelLabel adds labels from window clicks,
 * testlab hit-tests a click against a label's box, sides, corners and arrow, DeleteVelLabel
 * removes a label and closes the gap, and DrawVelLabel and DrawVelLabels draw them. Clicks are
 * given as page points and turned into window units by the fixture. The table holds at most
 * kMaxLabels labels; these tests expect 50 of them and index labels from 1 when naming them.
 */
#include "views/velocity_labels.h"

#include <cmath>

#include "kit/kit_testing.h"
#include "view_test_fixture.h"

namespace {

class VelocityLabels : public ViewTest {
  protected:
    // Window units of a page point.
    static int WindowX(float px) { return static_cast<int>(std::lround(px * 1000)); }
    // Window y counts downwards from 10000 at 1250 units per page unit; page y 4 gives 5000.
    static int WindowY(float py) { return static_cast<int>(std::lround(10000 - py * 1250)); }
};

// One label of view 1 centred at world (50, 25), 20 wide and 10 high: on the test frame
// its box spans page x 4.2..5.8 and y 3..4, its centre (5, 3.5).
LabelTable OneLabel(float arrowX = 50, float arrowY = 25)
{
    LabelTable t;
    t.LabelCount = 1;
    t.CMODL[0] = "  1500 m/S";
    t.XCLAB[0] = 50;
    t.YCLAB[0] = 25;
    t.WDLAB[0] = 20;
    t.HILAB[0] = 10;
    // With the default arrow point equal to the centre, the label has no arrow.
    t.XARRO[0] = arrowX;
    t.YARRO[0] = arrowY;
    t.IWINDOW[0] = 1;
    t.IPARAM[0] = 1;
    return t;
}

TEST_F(VelocityLabels, AddedLabelsTakeTheFirstSizeOfTheirView)
{
    LabelTable labels;
    GraphFrame f = CurveFrame();
    // Page (5, 4) lies at world (50, 30), and 1499.6 is rounded to 1500 in the text.
    AddVelLabel(labels, 1, 1499.6f, WindowX(5), WindowY(4), f, "(m)");
    ASSERT_EQ(labels.LabelCount, 1);
    EXPECT_EQ(labels.CMODL[0], "  1500 m/S");
    EXPECT_FLOAT_EQ(labels.XCLAB[0], 50);
    EXPECT_FLOAT_EQ(labels.YCLAB[0], 30);
    EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "no arrow";
    EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);
    // The label takes 0.75 of an x interval and 0.2 of a y interval: on this frame, width 15 and
    // height 2.
    EXPECT_FLOAT_EQ(labels.WDLAB[0], 15) << "0.75 of an x interval";
    EXPECT_FLOAT_EQ(labels.HILAB[0], 2) << "0.2 of a y interval";
    EXPECT_EQ(labels.IWINDOW[0], 1);
    EXPECT_EQ(labels.IPARAM[0], 1);

    GraphFrame wide = f;
    wide.XSTEP = 200;
    wide.YSTEP = -100;
    // Although the frame's steps changed, the second label of view 1 keeps the first label's size,
    // and the trailing blanks after the unit are dropped.
    AddVelLabel(labels, 1, 2300, WindowX(6), WindowY(4), wide, "(ft)    ");
    ASSERT_EQ(labels.LabelCount, 2);
    EXPECT_EQ(labels.CMODL[1], "  2300 ft/S");
    EXPECT_FLOAT_EQ(labels.WDLAB[1], 15);
    EXPECT_FLOAT_EQ(labels.HILAB[1], 2);
}

TEST_F(VelocityLabels, FiftyFirstLabelIsRefused)
{
    LabelTable labels;
    GraphFrame f = CurveFrame();
    // Fills the table to kMaxLabels before trying once more.
    for (int i = 0; i < kMaxLabels; ++i)
        AddVelLabel(labels, 3, 1000.0f + static_cast<float>(i), WindowX(5), WindowY(4), f, "(m)");
    ASSERT_EQ(labels.LabelCount, 50);
    const LabelTable before = labels;
    KitTranscriptClear();
    AddVelLabel(labels, 3, 9000, WindowX(5), WindowY(4), f, "(m)");
    EXPECT_EQ(labels.LabelCount, 50);
    // The refused label leaves the text and position arrays unchanged.
    EXPECT_EQ(labels.CMODL, before.CMODL);
    EXPECT_EQ(labels.XCLAB, before.XCLAB);
    ASSERT_FALSE(KitTranscriptLines().empty());
    EXPECT_EQ(KitTranscriptLines().back(), "message Soldanet Library Message | Too many labels");
}

TEST_F(VelocityLabels, HitTestFindsTheLabelAndItsParts)
{
    struct Case {
        const char* name;
        float px, py; // page position of the click
        bool flipped; // y axis running downwards
        // Each case gives the click's page position, whether the y axis is reversed, and the
        // expected index, part and handle: part 0 is the box and -1 the arrow point; handle 2 a
        // left or right side, -2 a lower or upper side, 1 the lower-left or upper-right corner,
        // and -1 the other two corners.
        int index, part, handle;
    } cases[] = {
        {"inside the box", 5.3f, 3.6f, false, 1, 0, 0},
        {"left side", 4.25f, 3.5f, false, 1, 0, 2},
        {"right side", 5.77f, 3.5f, false, 1, 0, 2},
        {"lower side", 5, 3.04f, false, 1, 0, -2},
        {"upper side", 5, 3.96f, false, 1, 0, -2},
        {"lower-left corner", 4.23f, 3.03f, false, 1, 0, 1},
        {"upper-right corner", 5.77f, 3.97f, false, 1, 0, 1},
        {"upper-left corner", 4.23f, 3.97f, false, 1, 0, -1},
        {"lower-right corner", 5.77f, 3.03f, false, 1, 0, -1},
        {"lower-left corner, y reversed", 4.23f, 3.03f, true, 1, 0, 1},
        {"upper-left corner, y reversed", 4.23f, 3.97f, true, 1, 0, -1},
        {"arrow point", 7.42f, 5.0f, false, 1, -1, 0},
        {"0.11 right of the box", 5.91f, 3.5f, false, 0, 7, 7},
    };
    GraphSettings settings = Settings();
    settings.LVLabels = true;
    for (const Case& c : cases) {
        GraphFrame f = CurveFrame();
        // The arrow point (80, 40) lies at about page (7.4, 5), clear of the box.
        LabelTable labels = OneLabel(80, 40);
        if (c.flipped) {
            f.YSTART = 50;
            f.YSTEP = -10;
            YAxisCoefficients(f);
        }
        int index = 0;
        // Distance starts at 0.1, so the click 0.11 beyond the box's right side finds nothing and
        // the outputs keep their preset 7.
        float distance = 0.1f;
        int part = 7;
        int handle = 7;
        GraphFrame copy;
        testlab(labels, index, distance, WindowX(c.px), WindowY(c.py), f, copy, part, handle, 1, settings);
        EXPECT_EQ(index, c.index) << c.name;
        EXPECT_EQ(part, c.part) << c.name;
        EXPECT_EQ(handle, c.handle) << c.name;
        if (index != 0) {
            // A found label also gets the frame it was hit on copied into the output frame.
            EXPECT_EQ(copy.YSTEP, f.YSTEP) << c.name << ": the frame is copied";
        }
    }
}

TEST_F(VelocityLabels, HitTestSelectsNothingWhileLabelsAreHiddenOrOnAnotherView)
{
    LabelTable labels = OneLabel();
    GraphFrame f = CurveFrame();
    GraphFrame copy;
    // A hidden-label setting and a click on view 3 must both leave the view 1 label unselected.
    for (auto [shown, view] : {std::pair{false, 1}, std::pair{true, 3}}) {
        GraphSettings settings = Settings();
        settings.LVLabels = shown;
        int index = 0;
        float distance = 0.1f;
        int part = 0;
        int handle = 0;
        testlab(labels, index, distance, WindowX(5), WindowY(3.5f), f, copy, part, handle, view, settings);
        EXPECT_EQ(index, 0);
    }
}

TEST_F(VelocityLabels, DeleteClosesUpTheTable)
{
    LabelTable labels;
    for (int i = 0; i < kMaxLabels; ++i) {
        labels.CMODL[static_cast<std::size_t>(i)] = "L" + std::to_string(i + 1);
        labels.XCLAB[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
        labels.IWINDOW[static_cast<std::size_t>(i)] = i + 1;
    }
    labels.LabelCount = 50;
    int index = 3;
    // Index 3 names label "L3"; the labels after it move down one slot and the index is reset to
    // 0.
    DeleteVelLabel(labels, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(labels.LabelCount, 49);
    EXPECT_EQ(labels.CMODL[1], "L2");
    EXPECT_EQ(labels.CMODL[2], "L4");
    EXPECT_EQ(labels.CMODL[48], "L50");
    EXPECT_EQ(labels.XCLAB[48], 50);
    EXPECT_EQ(labels.IWINDOW[48], 50);
    // The vacated last slot is cleared to empty and zero values.
    EXPECT_EQ(labels.CMODL[49], "");
    EXPECT_EQ(labels.XCLAB[49], 0);
    EXPECT_EQ(labels.IWINDOW[49], 0);

    // Index 0, the now out-of-range 50 and -1 change neither the table nor the index.
    for (int outside : {0, 50, -1}) {
        const LabelTable before = labels;
        index = outside;
        DeleteVelLabel(labels, index);
        EXPECT_EQ(labels.LabelCount, 49) << outside;
        EXPECT_EQ(labels.CMODL, before.CMODL) << outside;
        EXPECT_EQ(index, outside);
    }
}

TEST_F(VelocityLabels, OutlineDrawnTwiceErases)
{
    GraphFrame f = CurveFrame();
    LabelTable labels = OneLabel(80, 40);
    const KitImage before = KitWindowImage(0);
    // The outline is drawn in XOR mode in colour 7, so it changes the image.
    DrawVelLabel(labels, 1, true, f);
    EXPECT_NE(KitWindowImage(0), before);
    for (const KitGrPrimitive& p : KitRecording()) {
        EXPECT_TRUE(p.xorMode);
        EXPECT_EQ(p.colour, 7);
    }
    // The box's lower side lies at the label's centre y 25 minus half its height 10.
    EXPECT_TRUE(HasWorldSegment(7, 50 - 10, 20, 50 + 10, 20, f)) << "the box's lower side";
    // Drawing the outline again restores the image, and XOR mode ends switched off.
    DrawVelLabel(labels, 1, true, f);
    EXPECT_EQ(KitWindowImage(0), before);
    EXPECT_FALSE(XorModeQuery());
}

TEST_F(VelocityLabels, TextSitsInTheBoxAndTheArrowLeavesTowardsItsPoint)
{
    GraphFrame f = CurveFrame();
    PlotPen(f.XORIG, f.YORIG, -3, f);
    GraphSettings settings = Settings();
    settings.KLABL = 9;

    LabelTable plain = OneLabel();
    plain.HILAB[0] = -10; // drawing keeps the magnitude
    DrawVelLabels(plain, 1, f, settings);
    // Drawing stores the height's magnitude back into the table.
    EXPECT_EQ(plain.HILAB[0], 10);
    auto texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "  1500 m/S");
    EXPECT_EQ(texts[0].colour, 9);
    // The centred text starts right of the box's left edge at 4.2 and left of its centre at 5.
    const float centredStart = texts[0].x[0];
    EXPECT_GT(centredStart, 4.2f);
    EXPECT_LT(centredStart, 5.0f);
    ASSERT_EQ(Primitives(KitGrKind::Fill).size(), 1u) << "white box";
    EXPECT_EQ(Primitives(KitGrKind::Fill)[0].colour, 15);

    KitRecordingStart();
    // The arrow point at (10, 25) lies left of the box, so the text shifts towards the left edge
    // and the arrow strokes in KLABL colour end at that point without entering the box.
    LabelTable arrowLeft = OneLabel(10, 25);
    DrawVelLabels(arrowLeft, 1, f, settings);
    texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LT(texts[0].x[0], centredStart) << "text against the edge the arrow leaves from";
    bool reachesPoint = false;
    for (const Segment& s : SegmentsOf(9))
        reachesPoint = reachesPoint || (Near(s.x2, PageX(10, f)) && Near(s.y2, PageY(25, f)));
    EXPECT_TRUE(reachesPoint) << "the arrow ends at its point";
    for (const Segment& s : SegmentsOf(9))
        EXPECT_LE(std::max(s.x1, s.x2), 4.2f + 1e-4f) << "the arrow stays left of the box";

    KitRecordingStart();
    LabelTable other = OneLabel();
    // A label of view 4 is skipped when view 1 is drawn.
    other.IWINDOW[0] = 4;
    DrawVelLabels(other, 1, f, settings);
    EXPECT_TRUE(Primitives(KitGrKind::Text).empty()) << "labels of other views are not drawn";
}

TEST_F(VelocityLabels, EmptyTextDrawsNoTextAndNoNonFiniteCoordinates)
{
    GraphFrame f = CurveFrame();
    PlotPen(f.XORIG, f.YORIG, -3, f);
    LabelTable labels = OneLabel(80, 40);
    labels.CMODL[0] = "\x01\x02";
    DrawVelLabel(labels, 1, false, f);
    // The unprintable text is blanked, so neither the text nor its filled box is drawn, and every
    // coordinate recorded stays finite.
    EXPECT_EQ(labels.CMODL[0], "") << "unprintable characters are blanked";
    EXPECT_TRUE(Primitives(KitGrKind::Text).empty());
    EXPECT_TRUE(Primitives(KitGrKind::Fill).empty());
    for (const KitGrPrimitive& p : KitRecording())
        for (std::size_t i = 0; i < p.x.size(); ++i)
            EXPECT_TRUE(std::isfinite(p.x[i]) && std::isfinite(p.y[i]));
}

} // namespace
