/*
 * Tests the segment-stepping commands by wrapping key presses and menu selections in EventRecords
 * and passing them to DispatchGrmEvent with the fixture's table and state. Results come from the
 * edit fixture with two GRM segments, plus one time/intercept row in column 2. Each test then
 * reads the shown segment indices, the shot-pair window's title, status text and menu item states,
 * and the messages shown. SetUp clears the transcript at its end, so ShownMessages holds only what
 * the test itself triggers.
 */
#include "grm/grm_segment_commands.h"

#include "grm/grm_sub_windows.h"
#include "grm_edit_fixture.h"
#include "grm_window_fixture.h"
#include "shown_messages.h"

namespace {

// The window over the two segments of the edit fixture (the second with an X-Y of 10 m)
// and two time/intercept rows of column 2.
class GrmSegmentCommands : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        // The base fixture is set up first, so its members exist before they are overwritten
        // below.
        GrmWindowTest::SetUp();
        // The results are moved out of the edit fixture, so edits.results must not be read
        // afterwards.
        results = std::move(edits.results);
        // The array is allocated before element 1 is written; FArray indices here start at 1.
        results.Segments(2).XYDistance.Allocate(1);
        results.Segments(2).XYDistance(1) = 10;
        results.Segments(2).Layer = 1;
        // Each array is given 4 rows by 2 columns, so row 2 of column 2 can be written.
        for (FArray<float, 2>* t : {&results.POSFIRST, &results.POSLAST, &results.FLATT1, &results.FLATT2})
            t->Allocate(4, 2);
        // The velocity-line checks later expect X1 of 20 and T2 of 50, which are these POSFIRST
        // and FLATT2 values.
        results.POSFIRST(2, 2) = 20;
        results.POSLAST(2, 2) = 60;
        results.FLATT1(2, 2) = 30;
        results.FLATT2(2, 2) = 50;
        // The table is a member built when the fixture is constructed, so this pointer stays valid
        // for the whole test.
        state.table = &table;
        KitTranscriptClear();
    }

    // Menu selection: value1 carries the command id, and win carries the window it came from (0
    // for the GRM window itself).
    void Command(int id, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = id;
        DispatchGrmEvent(table, state, MenuSelect, e);
    }

    // Key press: value1 carries the character or key code, and win the window it came from.
    void Key(int key, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = key;
        DispatchGrmEvent(table, state, KeyPressed, e);
    }

    std::string Status(int part) const { return KitStatusText(state.windows.shotPair, part); }

    TwoSegments edits;
    const GrmDispatchTable table = MakeGrmDispatchTable();
};

TEST_F(GrmSegmentCommands, NextAndPreviousStepThroughTheGrmSegmentsAndSayWhenAtAnEnd)
{
    // Nothing shown: N and P do nothing at all.
    Key('n');
    // Both cases of the letters are sent; with nothing shown, no shot-pair window opens and no
    // message appears.
    Key('P');
    EXPECT_LE(state.windows.shotPair, 0);
    EXPECT_TRUE(ShownMessages().empty());

    state.ShownSegment = 1;
    // Stepping from 1 to 2 reaches the last of the two segments, so Next is disabled and Previous
    // is enabled.
    Key('n', 0);
    ASSERT_GT(state.windows.shotPair, 0);
    EXPECT_EQ(state.ShownSegment, 2);
    EXPECT_EQ(KitWindowTitle(state.windows.shotPair), kShotPairTitle);
    EXPECT_EQ(Status(1), " Segment:    2      ");
    EXPECT_EQ(KitMenuItemState(state.windows.shotPair, kCmdNextSegment, kEnabled), 0);
    EXPECT_EQ(KitMenuItemState(state.windows.shotPair, kCmdPreviousSegment, kEnabled), 1);

    // Next sent from the shot-pair window at the last segment only reports the end; the index
    // stays 2.
    Command(kCmdNextSegment, state.windows.shotPair);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Last Segment already displayed"}));
    EXPECT_EQ(state.ShownSegment, 2);

    Key('p');
    EXPECT_EQ(state.ShownSegment, 1);
    EXPECT_EQ(KitMenuItemState(state.windows.shotPair, kCmdPreviousSegment, kEnabled), 0);
    KitTranscriptClear();
    Key('p');
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"First Segment already displayed"}));

    // An index left from results with more segments.
    state.ShownSegment = 7;
    Key('p');
    EXPECT_EQ(state.ShownSegment, 2);
}

TEST_F(GrmSegmentCommands, StepsThroughTimeInterceptRowsShowTheRowsLine)
{
    state.ShownFlatSegment = 1;
    state.VelocityLineLayer = 2;
    // Stepping a time/intercept row clears ShownSegment to 0 and keeps the layer. The line's ends
    // come from the row-2 values set in SetUp.
    Key('n');
    ASSERT_GT(state.windows.shotPair, 0);
    EXPECT_EQ(state.ShownFlatSegment, 2);
    EXPECT_EQ(state.ShownSegment, 0);
    EXPECT_EQ(state.VelocityLineLayer, 2);
    EXPECT_EQ(state.VelocityLine.X1, 20.0f);
    EXPECT_EQ(state.VelocityLine.T2, 50.0f);
    EXPECT_EQ(KitWindowTitle(state.windows.shotPair), "Soldanet Limited GRM Surface Velocity");
    EXPECT_EQ(Status(1), " Segment:    2      ");
    // A time/intercept row has no X-Y to analyse.
    EXPECT_EQ(KitMenuItemState(state.windows.shotPair, kCmdXYAnalysis, kEnabled), 0);

    // Only two rows of column 2 are counted, so a second step reports the end and names the layer.
    Key('n');
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Last Segment already displayed for layer     2"}));

    // Toggle Mask shows the new mask in the window's menu.
    Command(kCmdMaskSegment, state.windows.shotPair);
    // The mask of row 2 in column 2 becomes non-zero, and the menu tick mirrors it.
    EXPECT_NE(results.FlatRowMask(2, 2), 0);
    EXPECT_EQ(KitMenuItemState(state.windows.shotPair, kCmdMaskSegment, kTicked), 1);
}

TEST_F(GrmSegmentCommands, XYAnalysisOpensOnlyWithAGrmSegment)
{
    results.SegmentCount = 0;
    Command(kCmdXYAnalysis);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"No GRM segments to analyse"}));
    EXPECT_LE(state.windows.xy, 0);
    EXPECT_LE(state.windows.shotPair, 0);

    results.SegmentCount = 2;
    state.ShownSegment = 2;
    Command(kCmdXYAnalysis);
    // With segments present, X-Y Analysis starts again at segment 1 and opens both windows.
    EXPECT_EQ(state.ShownSegment, 1);
    EXPECT_GT(state.windows.shotPair, 0);
    EXPECT_GT(state.windows.xy, 0);

    // Stepping keeps the open X-Y window on the segment shown: segment 2's X-Y of 10 m is
    // one station spacing of 5 m either side.
    spread.stationSpacing = 5;
    state.pairViews.pairCurves = CurvePair{};
    Key('n');
    EXPECT_EQ(state.ShownSegment, 2);
    // An X-Y of 10 m gives 5 m on each side, and 5 m divided by a spacing of 5 m is 1.0 station.
    EXPECT_FLOAT_EQ(state.XYStations, 1.0f);
}

TEST_F(GrmSegmentCommands, AClickOpensASegmentTheWayTheCommandsDo)
{
    // The sub-window table's openSegment callback is the path a click takes; it must be set for
    // this test.
    ASSERT_TRUE(table.subWindows.openSegment);
    GrmSegmentStep step;
    step.kind = GrmSegmentStep::Kind::OpenGrm;
    step.index = 2;
    step.hasPrevious = true;
    // A step that opens GRM segment 2 leaves the same shown index and status text as stepping to
    // it by key.
    table.subWindows.openSegment(state, step);
    EXPECT_EQ(state.ShownSegment, 2);
    ASSERT_GT(state.windows.shotPair, 0);
    EXPECT_EQ(Status(1), " Segment:    2      ");
}

} // namespace
