/*
 * Checks, one function at a time on the two-segment fixture, the record edits behind the GRM
 * window's menus: point deletions with their masking fallback, menu targets that replace one
 * another, the shot-pair mask toggle, a typed reciprocal time, and the sorted fault list. Each
 * edit returns a GrmEditEffects whose three flags say what kind of change it made. The last test
 * checks each kind's flags and that ApplyGrmEditEffects turns them into the saved, up-to-date and
 * composite-valid states.
 */
#include "grm/grm_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grm_edit_fixture.h"

namespace {

// Each TEST_F starts from its own TwoSegments data.
class GrmEdits : public ::testing::Test, protected TwoSegments {};

enum class Deletion { Point, ToEnd, FromStart };

// Routes one Deletion to its function so the cases can share a table; a value outside the enum
// gives empty effects.
GrmEditEffects Delete(Deletion d, TimeInterceptResults& r, int k, int point)
{
    switch (d) {
    case Deletion::Point:
        return DeleteSegmentPoint(r, k, point);
    case Deletion::ToEnd:
        return DeleteSegmentToEnd(r, k, point);
    case Deletion::FromStart:
        return DeleteSegmentFromStart(r, k, point);
    }
    return {};
}

TEST_F(GrmEdits, DeletionsKeepTheRightPointsAndPiecesOrMaskWhenTooFewWouldRemain)
{
    struct Case {
        const char* what;
        Deletion deletion;
        int point;
        std::vector<float> positions;
        std::vector<int> pieces; // first, last of each piece
        bool masked;
    };
    // Segment 1's pieces are [1,2] and [3,5]. Deleting point 3 shortens the second piece to [3,4].
    // Deleting 1..2 drops the first piece and renumbers [3,5] to [1,3]. Deleting point 1 leaves
    // [1,1] and [2,4]. A deletion that would leave fewer than two points masks the segment instead
    // and keeps all five.
    const Case cases[] = {
        {"point 3 of 5", Deletion::Point, 3, {10, 20, 40, 50}, {1, 2, 3, 4}, false},
        {"the last point", Deletion::Point, 5, {10, 20, 30, 40}, {1, 2, 3, 4}, false},
        {"here to end from 3", Deletion::ToEnd, 3, {10, 20}, {1, 2}, false},
        {"here to end from 2 masks", Deletion::ToEnd, 2, {10, 20, 30, 40, 50}, {1, 2, 3, 5}, true},
        {"beginning to 2", Deletion::FromStart, 2, {30, 40, 50}, {1, 3}, false},
        {"beginning to 1", Deletion::FromStart, 1, {20, 30, 40, 50}, {1, 1, 2, 4}, false},
        {"beginning to 4 masks", Deletion::FromStart, 4, {10, 20, 30, 40, 50}, {1, 2, 3, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoSegments fresh;
        // Each case uses fresh data, and only segment 1 is edited.
        const GrmEditEffects effects = Delete(c.deletion, fresh.results, 1, c.point);
        EXPECT_EQ(fresh.Positions(1), c.positions);
        EXPECT_EQ(fresh.Pieces(1), c.pieces);
        EXPECT_EQ(fresh.Segment(1).Masked, c.masked);
        EXPECT_TRUE(effects.compositeInvalid);
        // Every point kept keeps its own time-depth and depth.
        const GrmSegment& s = fresh.Segment(1);
        for (int i = 1; i <= s.PointCount; ++i) {
            // The fixture ties each point's time-depth and depth to its position, so a kept point
            // carrying another point's values fails here.
            EXPECT_EQ(s.TimeDepths(i), s.Positions(i) / 10.0f);
            EXPECT_EQ(s.Depths(i), 100.0f + s.Positions(i) / 10.0f);
        }
        // The other segment is not touched.
        EXPECT_EQ(fresh.Positions(2).size(), 5u);
    }
}

TEST_F(GrmEdits, DeletingFromATwoPointSegmentMasksItAndKeepsBothPoints)
{
    // Two points in one piece; deleting either would leave a single point.
    results.Segments(1).PointCount = 2;
    results.Segments(1).PieceCount = 1;
    DeleteSegmentPoint(results, 1, 1);
    EXPECT_TRUE(Segment(1).Masked);
    EXPECT_EQ(Positions(1), (std::vector<float>{10, 20}));
}

TEST_F(GrmEdits, AnIndexOutsideTheCurrentResultsChangesNothing)
{
    const TimeInterceptResults before = results;
    // Segments 0 and 3, and points 0 and 6, lie outside the two five-point segments.
    for (const auto& [k, point] : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {1, 0}, {1, 6}}) {
        SCOPED_TRACE(testing::Message() << "segment " << k << " point " << point);
        for (Deletion d : {Deletion::Point, Deletion::ToEnd, Deletion::FromStart})
            EXPECT_FALSE(Delete(d, results, k, point).Any());
        EXPECT_EQ(Positions(1), (std::vector<float>{10, 20, 30, 40, 50}));
        EXPECT_FALSE(Segment(1).Masked);
    }
    // Results left with fewer segments than the window last showed.
    results.SegmentCount = 1;
    EXPECT_FALSE(DeleteSegmentPoint(results, 2, 1).Any());
    EXPECT_EQ(Positions(2).size(), 5u);
    GrmMenuTargets targets;
    ChoosePointMenuTarget(targets, 2, 1);
    EXPECT_FALSE(SetMenuTargetMask(results, targets, true).Any());
    EXPECT_FALSE(Segment(2).Masked);
    ChooseFlatMenuTarget(targets, 3, 2); // beyond NVFLAT
    EXPECT_FALSE(SetMenuTargetMask(results, targets, true).Any());
    EXPECT_EQ(results.FlatRowMask(3, 2), 0);
}

TEST_F(GrmEdits, EachMenuActsOnlyOnItsOwnTarget)
{
    GrmMenuTargets targets;
    ChoosePointMenuTarget(targets, 1, 3);
    ChooseFlatMenuTarget(targets, 2, 2); // a later right click on a time/intercept row
    // The flat target replaced the point target, so masking flags the row and segment 1 stays
    // unmasked.
    EXPECT_TRUE(SetMenuTargetMask(results, targets, true).compositeInvalid);
    EXPECT_FALSE(Segment(1).Masked);
    EXPECT_NE(results.FlatRowMask(2, 2), 0);

    ChoosePointMenuTarget(targets, 1, 3);
    // Choosing a point clears the flat target.
    EXPECT_EQ(targets.MenuFlatSegment, 0);
    SetMenuTargetMask(results, targets, true);
    EXPECT_TRUE(Segment(1).Masked);
    EXPECT_NE(results.FlatRowMask(2, 2), 0);

    // Unmask on what is not masked still tells the composite it may differ.
    ChooseFlatMenuTarget(targets, 1, 2);
    EXPECT_TRUE(SetMenuTargetMask(results, targets, false).compositeInvalid);

    GraphFrame frame;
    frame.XSTART = 7;
    // A new-fault target clears the flat target and keeps a copy of the frame.
    ChooseNewFaultTarget(targets, 42.5f, frame);
    EXPECT_EQ(targets.MenuFlatSegment, 0);
    EXPECT_EQ(targets.FaultFrame.XSTART, 7);
    ChooseFaultMenuTarget(targets, 2);
    EXPECT_FALSE(targets.NewFault);
    // After clearing, no target remains and masking has no effect.
    ClearMenuTargets(targets);
    EXPECT_EQ(targets.ChosenFault, 0);
    EXPECT_FALSE(SetMenuTargetMask(results, targets, true).Any());
}

TEST_F(GrmEdits, ToggleMaskOfTheShotPairWindowFlipsWhatItShows)
{
    bool masked = false;
    // With shown segment 2 and no flat segment, the toggle flips segment 2 and reports the new
    // state in masked.
    ToggleShownMask(results, 2, 0, 0, masked);
    EXPECT_TRUE(masked);
    const GrmEditEffects effects = ToggleShownMask(results, 2, 0, 0, masked);
    EXPECT_FALSE(masked);
    EXPECT_FALSE(Segment(2).Masked);
    // Twice back to unmasked: still out of date and the composite still invalid.
    EXPECT_TRUE(effects.outOfDate);
    EXPECT_TRUE(effects.compositeInvalid);

    // Segment 0 with flat segment 2 in layer 2 toggles FlatRowMask(2, 2). Flat segment 5 lies past
    // NVFLAT's 2 rows, so it is refused.
    ToggleShownMask(results, 0, 2, 2, masked);
    EXPECT_TRUE(masked);
    EXPECT_NE(results.FlatRowMask(2, 2), 0);
    EXPECT_FALSE(ToggleShownMask(results, 0, 5, 2, masked).Any());
}

TEST_F(GrmEdits, ANewReciprocalTimeMovesTheTimeDepthsByHalfTheChange)
{
    std::vector<float> stations{0, 100};
    std::vector<float> velocities{500, 500};
    const SurfaceVelocityTable surface{stations.data(), velocities.data(), 2};
    // Segment 2's pair (3, 1) goes from 50 to 54 ms, so its time-depths drop by half the rise.
    const GrmEditEffects effects = SetSegmentReciprocalTime(spread, results, 2, 54.0f, surface);
    const GrmSegment& s = Segment(2);
    // Each time-depth goes from i to i − 2. For point 5 the depth becomes 3 × 0.001 × 500 × 2000 /
    // sqrt(2000² − 500²) = 3000 / 1936.5 ≈ 1.549.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(s.TimeDepths(i), static_cast<float>(i) - 2.0f);
        // tG x 0.001 x V1 x V2 / sqrt(V2^2 - V1^2) with the segment's first velocity.
        EXPECT_NEAR(s.Depths(i),
                    (static_cast<float>(i) - 2.0f) * 0.5f * 2000.0f / std::sqrt(2000.0f * 2000 - 500 * 500),
                    1e-4);
    }
    EXPECT_EQ(spread.RECIP(3, 1, 1), 54.0f);
    EXPECT_EQ(spread.RECIP(1, 3, 1), 48.0f); // the swapped entry stays
    EXPECT_EQ(s.RecipTime, 54.0f);
    EXPECT_EQ(s.RecipStatus, 8);
    EXPECT_TRUE(effects.projectChanged);
    EXPECT_TRUE(effects.compositeInvalid);
    EXPECT_EQ(Segment(1).TimeDepths(1), 1.0f);

    // A pair the table does not hold (or no segment at all) changes nothing.
    results.Segments(1).ForwardIndex = 4;
    results.Segments(1).ReverseIndex = 1;
    EXPECT_FALSE(SetSegmentReciprocalTime(spread, results, 1, 60.0f, surface).Any());
    EXPECT_FALSE(SetSegmentReciprocalTime(spread, results, 0, 60.0f, surface).Any());
    EXPECT_EQ(Segment(1).TimeDepths(1), 1.0f);
}

// Builds a model whose 1-based FAULTPOS holds the given positions in a list of the given capacity.
LayeredModel Faults(std::vector<float> positions, int capacity)
{
    LayeredModel m;
    m.FAULTPOS.Allocate(capacity);
    m.faultCapacity = capacity;
    m.NFAULTS = static_cast<int>(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        m.FAULTPOS(static_cast<int>(i) + 1) = positions[i];
    return m;
}

// The first NFAULTS positions, in order.
std::vector<float> FaultList(const LayeredModel& m)
{
    return {m.FAULTPOS.data(), m.FAULTPOS.data() + m.NFAULTS};
}

TEST(GrmFaultEdits, NewFaultKeepsTheListSortedAndGrowsItWhenFull)
{
    struct Case {
        std::vector<float> before;
        int capacity;
        float x;
        std::vector<float> after;
        int capacityAfter;
    };
    // Insertion keeps the list sorted, an equal position goes beside its match, and a full list
    // grows. The cases show capacity 2 becoming 13 and 0 becoming 11, so 11 more each time.
    const Case cases[] = {
        {{20, 40}, 5, 10, {10, 20, 40}, 5},
        {{20, 40}, 5, 30, {20, 30, 40}, 5},
        {{20, 40}, 5, 40, {20, 40, 40}, 5},
        {{20, 40}, 2, 50, {20, 40, 50}, 13},
        {{}, 0, 5, {5}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        LayeredModel m = Faults(c.before, c.capacity);
        EXPECT_TRUE(AddFault(m, c.x));
        EXPECT_EQ(FaultList(m), c.after);
        EXPECT_EQ(m.faultCapacity, c.capacityAfter);
    }
}

TEST(GrmFaultEdits, NewFaultThatCannotGrowTheListLeavesItAsItWas)
{
    LayeredModel m = Faults({20, 40}, 2);
    // A grow hook that fails after freeing the storage. AddFault must report the failure and leave
    // the two faults and capacity 2 in place.
    const auto failing = [](LayeredModel& model, bool& error) {
        model.FAULTPOS.Free(); // as a real failure does
        model.faultCapacity = 0;
        error = true;
    };
    EXPECT_FALSE(AddFault(m, 30, failing));
    EXPECT_EQ(m.NFAULTS, 2);
    EXPECT_EQ(m.faultCapacity, 2);
    EXPECT_EQ(FaultList(m), (std::vector<float>{20, 40}));

    // A count the list does not hold (a damaged model) adds nothing.
    m.NFAULTS = 5;
    EXPECT_FALSE(AddFault(m, 30));
    EXPECT_EQ(m.NFAULTS, 5);
}

TEST(GrmFaultEdits, DeleteFaultRemovesTheChosenFaultOnly)
{
    struct Case {
        int chosen;
        std::vector<float> after;
        bool deleted;
    };
    // Faults 1 to 3 delete the chosen entry and close the gap, while 0 and 4 are refused. Capacity
    // stays at 5 either way.
    const Case cases[] = {
        {1, {20, 30}, true},      {2, {10, 30}, true},      {3, {10, 20}, true},
        {0, {10, 20, 30}, false}, {4, {10, 20, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        LayeredModel m = Faults({10, 20, 30}, 5);
        EXPECT_EQ(DeleteFault(m, c.chosen), c.deleted);
        EXPECT_EQ(FaultList(m), c.after);
        EXPECT_EQ(m.faultCapacity, 5);
    }
    // Deleting the only fault leaves an empty list.
    LayeredModel only = Faults({10}, 1);
    EXPECT_TRUE(DeleteFault(only, 1));
    EXPECT_EQ(only.NFAULTS, 0);
}

TEST_F(GrmEdits, EveryEditSetsTheFlagsItsKindOfChangeNeeds)
{
    std::vector<float> stations{0, 100};
    std::vector<float> velocities{500, 500};
    const SurfaceVelocityTable surface{stations.data(), velocities.data(), 2};
    GrmMenuTargets point;
    ChoosePointMenuTarget(point, 1, 2);
    bool masked = false;
    struct Case {
        const char* what;
        GrmEditEffects effects;
        bool projectChanged, outOfDate, compositeInvalid;
    };
    // The braced list runs these edits in order on the same fixture, so each one sees the changes
    // made before it. The fault case takes its flags from FaultEditEffects without making an edit.
    const Case cases[] = {
        {"mask", SetMenuTargetMask(results, point, true), false, false, true},
        {"unmask", SetMenuTargetMask(results, point, false), false, false, true},
        {"delete point", DeleteSegmentPoint(results, 1, 2), false, false, true},
        {"delete to end", DeleteSegmentToEnd(results, 1, 3), false, false, true},
        {"delete from start", DeleteSegmentFromStart(results, 2, 1), false, false, true},
        {"toggle mask", ToggleShownMask(results, 1, 0, 0, masked), false, true, true},
        {"reciprocal time", SetSegmentReciprocalTime(spread, results, 2, 52, surface), true, false, true},
        {"fault", FaultEditEffects(), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.effects.projectChanged, c.projectChanged);
        EXPECT_EQ(c.effects.outOfDate, c.outOfDate);
        EXPECT_EQ(c.effects.compositeInvalid, c.compositeInvalid);

        Spread survey;
        survey.saved = true;
        CompositeSection composite;
        composite.DDVALID = true;
        bool upToDate = true;
        // ApplyGrmEditEffects clears saved for a project change, UpToDate for out-of-date results,
        // and DDVALID for an invalid composite. It returns whether the results went out of date.
        EXPECT_EQ(ApplyGrmEditEffects(c.effects, survey, upToDate, composite), c.outOfDate);
        EXPECT_EQ(survey.saved, !c.projectChanged);
        EXPECT_EQ(upToDate, !c.outOfDate);
        EXPECT_EQ(composite.DDVALID, !c.compositeInvalid);
    }
}

} // namespace
