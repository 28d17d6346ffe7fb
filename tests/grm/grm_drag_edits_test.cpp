// What the GRM window's drags change in the records: a segment's time-depths with its
// pair's reciprocal time, a composite depth, a velocity line's end, a fault's position,
// and the frames a zoom box changes.
#include "grm/grm_drag_edits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "grm_views_fixture.h"
#include "support/plot_frames.h"

namespace {

// A survey whose segment 1 belongs to pair (1, 2) of refractor 1.
struct EditRecords {
    Spread spread;
    TimeInterceptResults results = MakeGrmResults();
    float positions[4] = {0, 20, 40, 60};
    float velocities[4] = {500, 500, 500, 500};
    // Four stations 20 apart, each with a surface velocity of 500, which is the V1 that Depth
    // below assumes.
    SurfaceVelocityTable stations{positions, velocities, 4};

    EditRecords()
    {
        spread.RECIP.Allocate(2, 2, 1);
        // Segment 1's own entry gets 50 and the swapped entry (2, 1) gets 60, so the tests can
        // tell which one an edit writes.
        spread.RECIP(1, 2, 1) = 50;
        spread.RECIP(2, 1, 1) = 60;
        GrmSegment& g = results.Segments(1);
        g.ForwardIndex = 1;
        g.ReverseIndex = 2;
        g.Layer = 1;
        // RecipTime agrees with RECIP(1, 2, 1). Status 3 differs from the 8 that the edits set, so
        // the change shows.
        g.RecipTime = 50;
        g.RecipStatus = 3;
    }

    // The first refractor's depth below a time-depth with V1 500 and V2 2100.
    static float Depth(float timeDepth)
    {
        // For a time-depth of 5 ms: 5 × 0.001 × 500 × 2100 / sqrt(2100² − 500²) = 5250 / 2039.6 ≈
        // 2.574.
        return timeDepth * 0.001f * 500 * 2100 / std::sqrt(2100.0f * 2100.0f - 500.0f * 500.0f);
    }
};

// Each test gets its own records through this base.
struct DragEdits : ::testing::Test, EditRecords {};

} // namespace

TEST_F(DragEdits, SegmentShiftMovesTheCurveAndSetsTheReciprocalTime)
{
    struct Case {
        const char* what;
        float moves[2]; // shifts applied by the drag's steps
        float release;  // the last part, at the release
        float recip;    // RECIP(1, 2, 1) afterwards
        float shift;    // every time-depth's change in all
    };
    // The drag's total shift is the sum of its steps and the release part, and the reciprocal time
    // falls by twice that total. 3 + 0 + 2 = 5 gives 50 − 10 = 40; −1 − 1 − 0.5 = −2.5 gives 55; 4
    // + 1 − 5 = 0 leaves 50.
    const Case cases[] = {
        {"raised 5 ms", {3, 0}, 2, 40, 5},
        {"lowered 2.5 ms", {-1, -1}, -0.5f, 55, -2.5f},
        {"away and back", {4, 1}, -5, 50, 0},
    };
    for (const Case& c : cases) {
        // Each case gets fresh records, since every case moves the time-depths and the table
        // entry.
        EditRecords fresh;
        TimeInterceptResults& r = fresh.results;
        for (float step : c.moves)
            ShiftSegmentTimeDepths(r, 1, step);
        // The total shift is passed apart from the steps, and only the finish writes the
        // reciprocal time and reports effects.
        const GrmEditEffects effects =
            FinishSegmentShift(fresh.spread, r, 1, c.release, c.shift, fresh.stations);
        EXPECT_TRUE(effects.projectChanged) << c.what;
        EXPECT_TRUE(effects.compositeInvalid) << c.what;
        // A drag marks the project changed and the composite invalid, but not the window out of
        // date.
        EXPECT_FALSE(effects.outOfDate) << c.what;
        // Segment 1's first three time-depths as the shared results hold them before any drag.
        const float before[3] = {5, 6, 7};
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FLOAT_EQ(r.Segments(1).TimeDepths(i), before[i - 1] + c.shift) << c.what;
            EXPECT_NEAR(r.Segments(1).Depths(i), Depth(before[i - 1] + c.shift), 1e-4f) << c.what;
        }
        EXPECT_FLOAT_EQ(fresh.spread.RECIP(1, 2, 1), c.recip) << c.what;
        EXPECT_FLOAT_EQ(fresh.spread.RECIP(2, 1, 1), 60) << "the swapped entry stays: " << c.what;
        EXPECT_FLOAT_EQ(r.Segments(1).RecipTime, c.recip) << c.what;
        EXPECT_EQ(r.Segments(1).RecipStatus, 8) << c.what;
        EXPECT_FLOAT_EQ(r.Segments(2).TimeDepths(1), 8) << "other segments stay: " << c.what;
    }
}

TEST_F(DragEdits, ShiftsOfSegmentsOrPairsNotHeldChangeNothing)
{
    // Segments 0 and 3 are outside the held segments, and a layer past RECIP's single layer has no
    // entry to write. In each case nothing moves.
    const float kept = results.Segments(1).TimeDepths(1);
    for (int k : {0, 3})
        EXPECT_FALSE(FinishSegmentShift(spread, results, k, 1, 1, stations).Any()) << k;
    results.Segments(1).Layer = 2; // beyond the table's layers
    EXPECT_FALSE(FinishSegmentShift(spread, results, 1, 1, 1, stations).Any());
    EXPECT_FLOAT_EQ(results.Segments(1).TimeDepths(1), kept);
    EXPECT_FLOAT_EQ(spread.RECIP(1, 2, 1), 50);
}

TEST_F(DragEdits, CompositeDepthChangesOnlyItsPoint)
{
    CompositeSection section;
    section.DDNP = 3;
    section.DDNL = 2;
    section.DDDPTH.Allocate(3, 2);
    section.DDTD.Allocate(3, 2);
    section.DDDPTH.Fill(10);
    section.DDTD.Fill(4);
    // The section has 3 stations and 2 layers, and only station 3, layer 2 takes the new depth.
    // Every time-depth stays at 4.
    const GrmEditEffects effects = SetCompositeDepth(section, 3, 2, 17.5f);
    EXPECT_TRUE(effects.projectChanged);
    EXPECT_FALSE(effects.outOfDate || effects.compositeInvalid);
    for (int s = 1; s <= 3; ++s)
        for (int L = 1; L <= 2; ++L) {
            EXPECT_FLOAT_EQ(section.DDDPTH(s, L), s == 3 && L == 2 ? 17.5f : 10);
            EXPECT_FLOAT_EQ(section.DDTD(s, L), 4);
        }
    // A station of 0 or past DDNP, or a layer of 0 or past DDNL, is refused with no effects.
    for (auto [s, L] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 3}})
        EXPECT_FALSE(SetCompositeDepth(section, s, L, 1).Any()) << s << ", " << L;
}

TEST_F(DragEdits, VelocityLineEndSetsItsTimeAndTheVelocity)
{
    // Only one row of flat-layer times is allocated, so row 2 in the calls below lies outside it.
    for (auto* t : {&results.FLATT1, &results.FLATT2})
        t->Allocate(1, kFlatColumns);
    struct Case {
        int end;
        ApparentVelocityLine line;
        float t1, t2, velocity;
    };
    // Each line has a 50 ms time difference over 100 distance units, so 100 / 0.050 = 2000 in the
    // first three cases. End 1 writes FLATT1 and end 2 writes FLATT2. Equal times store 1e20
    // instead of dividing by zero.
    const Case cases[] = {
        {1, {0, 100, 10, 60, 0}, 10, 0, 2000},
        {2, {0, 100, 10, 60, 0}, 0, 60, 2000},
        {2, {100, 0, 60, 10, 0}, 0, 10, 2000},  // a line drawn right to left
        {1, {0, 100, 30, 30, 0}, 30, 0, 1e20f}, // equal times: blank, not infinite
    };
    for (const Case& c : cases) {
        // Both times are cleared for each case, so the end that was not dragged reads 0.
        results.FLATT1(1, 3) = results.FLATT2(1, 3) = 0;
        const GrmEditEffects effects = SetVelocityLineEnd(results, 1, 3, c.end, c.line);
        EXPECT_TRUE(effects.projectChanged);
        EXPECT_FALSE(effects.outOfDate || effects.compositeInvalid);
        EXPECT_FLOAT_EQ(results.FLATT1(1, 3), c.t1);
        EXPECT_FLOAT_EQ(results.FLATT2(1, 3), c.t2);
        EXPECT_FLOAT_EQ(results.VELFLAT(1, 3), c.velocity);
    }
    EXPECT_FLOAT_EQ(results.VELFLAT(1, 2), 800) << "other columns stay";
    // Row 2, column 6 and row 0 are each refused with no effects.
    EXPECT_FALSE(SetVelocityLineEnd(results, 2, 3, 1, {}).Any());
    EXPECT_FALSE(SetVelocityLineEnd(results, 1, 6, 1, {}).Any());
    EXPECT_FALSE(SetVelocityLineEnd(results, 0, 1, 1, {}).Any());
}

TEST_F(DragEdits, MovedFaultsAreRenumberedByPosition)
{
    LayeredModel model;
    struct Case {
        int fault;
        float x;
        float after[3];
    };
    // Positions start at 10, 20, 30 in each case, and after the move the list is sorted again.
    // Fault 1 moved to 25 becomes the second entry, and a fault moved onto another's position
    // leaves both 30s.
    const Case cases[] = {
        {1, 25, {20, 25, 30}}, // past its neighbour
        {3, 5, {5, 10, 20}},
        {2, 15, {10, 15, 30}},
        {2, 30, {10, 30, 30}}, // onto another: both kept
    };
    for (const Case& c : cases) {
        model.NFAULTS = 3;
        model.FAULTPOS.Allocate(13);
        model.FAULTPOS(1) = 10;
        model.FAULTPOS(2) = 20;
        model.FAULTPOS(3) = 30;
        // Moving a fault marks the project changed and the results out of date, but leaves the
        // composite valid.
        const GrmEditEffects effects = MoveFault(model, c.fault, c.x);
        EXPECT_TRUE(effects.projectChanged && effects.outOfDate);
        EXPECT_FALSE(effects.compositeInvalid);
        for (int i = 1; i <= 3; ++i)
            EXPECT_FLOAT_EQ(model.FAULTPOS(i), c.after[i - 1]) << c.fault << " to " << c.x;
    }
    // Fault 0 and fault 4 (past NFAULTS of 3) are refused.
    EXPECT_FALSE(MoveFault(model, 0, 1).Any());
    EXPECT_FALSE(MoveFault(model, 4, 1).Any());
}

TEST(GrmZoomBox, ZoomsThePanelUnderTheCentreAndSharesItsDistances)
{
    // A box over distances 20..40 in the lower panel or in the velocity panel.
    constexpr int kLeft = 2000, kRight = 4000;
    const int lowerTop = PageToWindowY(3), lowerBottom = PageToWindowY(1);
    const int upperTop = PageToWindowY(7), upperBottom = PageToWindowY(5);
    // The first four values index f, so f[Depth] is the depth frame.
    enum Which { Velocity, TimeDepth, Depth, Elevation, None };
    struct Case {
        int mode;
        bool inVelocityPanel;
        Which zoomed;
        bool timeDepthFollows;
    };
    // With the centre in the lower panel, modes 1 and 4 zoom time-depth, 2 and 5 zoom depth, and 3
    // and 6 zoom elevation. With the centre in the velocity panel, modes 2 and 6 zoom velocity.
    // Mode 7 zooms nothing. A depth or elevation zoom leaves the time-depth frame on its own
    // range.
    const Case cases[] = {
        {1, false, TimeDepth, true}, {4, false, TimeDepth, true},  {2, false, Depth, false},
        {5, false, Depth, false},    {3, false, Elevation, false}, {6, false, Elevation, false},
        {2, true, Velocity, true},   {6, true, Velocity, true},    {7, false, None, false},
    };
    for (const Case& c : cases) {
        GraphFrame f[4] = {DistancePanel(4, 1000), DistancePanel(0, 4), DistancePanel(0, 5),
                           DistancePanel(0, 6)};
        for (int i = 0; i < 4; ++i)
            f[i].XSTART = static_cast<float>(i); // tell the old ranges apart
        const GraphFrame old[4] = {f[0], f[1], f[2], f[3]};
        GrmLastZoomFrames last;
        GraphFrame travel, second;
        // A sentinel that shows whether the time-depth frame's old range was saved.
        last.timeDepth.XSTART = -9;
        const int top = c.inVelocityPanel ? upperTop : lowerTop;
        const int bottom = c.inVelocityPanel ? upperBottom : lowerBottom;
        // The centre's page y: 6 lies between the upper box's 5 and 7, and 2 lies between the
        // lower box's 1 and 3.
        const float cy = c.inVelocityPanel ? 6.0f : 2.0f;
        // The six frames go in as travel, velocity, time-depth, second, depth and elevation.
        // Travel and second are not checked.
        const bool zoomed = ZoomGrmSections(c.mode, kLeft, bottom, kRight, top, 3.0f, cy,
                                            {travel, f[0], f[1], second, f[2], f[3]}, last);
        const std::string what = "mode " + std::to_string(c.mode) + (c.inVelocityPanel ? " velocity" : "");
        EXPECT_EQ(zoomed, c.zoomed != None) << what;
        if (c.zoomed == None) {
            for (int i = 0; i < 4; ++i)
                EXPECT_FLOAT_EQ(f[i].XSTART, old[i].XSTART) << what;
            continue;
        }
        const GraphFrame& z = f[c.zoomed];
        // The zoomed frame takes a new step, and each frame that follows copies its start and step
        // exactly.
        EXPECT_NE(z.XSTEP, old[c.zoomed].XSTEP) << what;
        for (int i = 0; i < 4; ++i) {
            const bool follows = i != TimeDepth || c.timeDepthFollows;
            EXPECT_EQ(f[i].XSTART == z.XSTART && f[i].XSTEP == z.XSTEP, follows) << what << " panel " << i;
        }
        // The saved last frames hold each panel's range from before the zoom; the time-depth one
        // is saved only when that frame followed.
        EXPECT_FLOAT_EQ(last.depth.XSTART, old[Depth].XSTART) << what;
        EXPECT_FLOAT_EQ(last.elevation.XSTART, old[Elevation].XSTART) << what;
        EXPECT_FLOAT_EQ(last.velocity.XSTART, old[Velocity].XSTART) << what;
        EXPECT_FLOAT_EQ(last.timeDepth.XSTART, c.timeDepthFollows ? old[TimeDepth].XSTART : -9) << what;
    }
}

TEST(GrmZoomBox, ShotPairBoxHandsItsDistancesToTheSectionFrames)
{
    GraphFrame pair = DistancePanel(4, 10), travel, second;
    GraphFrame f[4] = {DistancePanel(4, 1000), DistancePanel(0, 4), DistancePanel(0, 5), DistancePanel(0, 6)};
    const int top = PageToWindowY(7), bottom = PageToWindowY(5);
    // A centre at page y 2 lies below the box's 5..7, so nothing zooms and the pair frame keeps
    // its step of 10.
    EXPECT_FALSE(ZoomShotPairFrame(2000, bottom, 4000, top, 3.0f, 2.0f, pair,
                                   {travel, f[0], f[1], second, f[2], f[3]}))
        << "centre below the travel-time frame";
    EXPECT_FLOAT_EQ(pair.XSTEP, 10);
    // At y 6 the pair frame zooms, and its new step goes to the time-depth, depth and elevation
    // frames.
    ASSERT_TRUE(ZoomShotPairFrame(2000, bottom, 4000, top, 3.0f, 6.0f, pair,
                                  {travel, f[0], f[1], second, f[2], f[3]}));
    EXPECT_NE(pair.XSTEP, 10);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(f[i].XSTEP, pair.XSTEP) << i;
    EXPECT_FLOAT_EQ(f[0].XSTEP, 10) << "the velocity panel keeps its range";
}
