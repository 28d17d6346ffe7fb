// The GRM window's read-outs: what lies under the pointer in the section panels, the
// shot pair's two graphs and the X-Y curves, and the status-bar texts they write.
#include <gtest/gtest.h>

#include "grm/grm_views_fixture.h"
#include "shell/status_readouts.h"
#include "support/plot_frames.h"
#include "survey/spread_storage.h"

namespace {

// The pointer at world (x, y) of a frame.
int Ix(float x, const GraphFrame& f)
{
    // The frame's page origin is added to the frame-relative page position before it becomes a
    // window pixel, so the result is the pixel the finders turn back into world coordinates; Iy
    // does the same on the time or velocity axis.
    return PageToWindowX(WorldToPageX(x, f) + f.XORIG);
}
int Iy(float y, const GraphFrame& f)
{
    return PageToWindowY(WorldToPageY(y, f) + f.YORIG);
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// Each test gets fresh results and frames. `shown` is handed to FindSegmentItem, which sets it
// when an item is found and clears it on a miss, so it carries state from one call to the next.
// The constructor gives segment 1 layer 1 and reciprocal time 50, which the Layer and Recip Time
// texts below read back.
struct SegmentPanels : ::testing::Test {
    TimeInterceptResults results = MakeGrmResults();
    GraphFrame upper = DistancePanel(4, 1000); // velocities 0..4000
    GraphFrame lower = DistancePanel(0, 4);    // time-depths 0..16 ms, depths 0..16
    bool shown = false;
    SegmentPanels()
    {
        results.Segments(1).Layer = 1;
        results.Segments(1).RecipTime = 50;
    }
    // The default layer 7 is not a real column, so a test can tell whether FindSegmentItem
    // overwrote it.
    SegmentHit At(float x, float y, const GraphFrame& f, int kind, bool split, int layer = 7)
    {
        return FindSegmentItem(Ix(x, f), Iy(y, f), results, upper, lower, kind, split, layer, shown);
    }
};

} // namespace

TEST_F(SegmentPanels, CurvePointInTheLowerPanelByKind)
{
    // Kind 1 searches the lower panel by time-depth, so the point at distance 20 with time-depth 6
    // ms is found.
    SegmentHit hit = At(20, 6, lower, 1, false);
    EXPECT_EQ(hit.segment, 1);
    EXPECT_EQ(hit.point, 2);
    EXPECT_EQ(hit.flatSegment, 0);
    EXPECT_EQ(hit.layer, 7) << "the column keeps its value when no row is found";
    // Part 5 needs no padding: " Time-Depth:" is 12 characters and "     6.0" is 8, which makes
    // exactly 20.
    EXPECT_EQ(hit.texts.shape, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded(" Segment:     1", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded(" Point:     2", 20));
    EXPECT_EQ(hit.texts.Part(3), Padded(" Layer:     1", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" Dist:    20.0", 20));
    EXPECT_EQ(hit.texts.Part(5), " Time-Depth:     6.0");
    EXPECT_EQ(hit.texts.Part(6), "Recip Time:    50.0: Average of 2 values ");
    EXPECT_TRUE(shown);

    // Depths (kind 2) are searched by depth: (20, 12) is point 2, (20, 6) nothing.
    hit = At(20, 12, lower, 2, false);
    EXPECT_EQ(hit.point, 2);
    EXPECT_EQ(hit.texts.Part(5), Padded(" Depth:    12.0", 20));
    EXPECT_EQ(At(20, 6, lower, 2, false).segment, 0);
    // The elevation panel offers no point; nor does the split window offer curve points.
    EXPECT_EQ(At(20, 6, lower, 3, false).segment, 0);
    EXPECT_EQ(At(20, 6, lower, 1, true).segment, 0);

    // The status text follows the segment's reciprocal-time status.
    const std::pair<int, std::string> statuses[] = {{4, "Set to single value "},
                                                    {6, "Estimate from model "},
                                                    {8, "Edited by user      "},
                                                    {5, "                    "}};
    // Only the status changes between calls, so each expected text depends on RecipStatus alone;
    // the streamed status names the failing case.
    for (const auto& [status, text] : statuses) {
        results.Segments(1).RecipStatus = status;
        EXPECT_EQ(At(10, 5, lower, 1, false).texts.Part(6), "Recip Time:    50.0: " + text) << status;
    }
}

TEST_F(SegmentPanels, VelocityPiecesAndTimeInterceptBarsInTheSplitWindow)
{
    // Segment 1's piece: 2100 over 10..30.
    SegmentHit hit = At(20, 2100, upper, 1, true);
    EXPECT_EQ(hit.segment, 1);
    EXPECT_EQ(hit.piece, 1);
    EXPECT_EQ(hit.point, 0);
    EXPECT_EQ(hit.texts.shape, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded(" Segment V:     1", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded(" Velocity:   2100.0", 20));
    EXPECT_EQ(hit.texts.Part(3), Padded(" From:    10.0", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" To:    30.0", 20));
    // Distance 40 lies outside the piece's 10..30, so nothing is hit even at the piece's velocity.
    EXPECT_EQ(At(40, 2100, upper, 1, true).segment, 0) << "beside the piece's distances";

    // Row 1 of column 2 (800 over 0..100); column 1 is the surface velocity.
    hit = At(45, 800, upper, 1, true);
    // A bar is reported through flatSegment and layer, with segment left 0, which is how callers
    // tell a bar from a piece.
    EXPECT_EQ(hit.flatSegment, 1);
    EXPECT_EQ(hit.layer, 2);
    EXPECT_EQ(hit.segment, 0);
    EXPECT_EQ(hit.texts.shape, 11);
    EXPECT_EQ(hit.texts.Part(1), Padded(" Refractor V:     1", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded(" Layer:     2", 20));
    EXPECT_EQ(hit.texts.Part(3), Padded(" Velocity:    800.0", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" From:     0.0", 20));
    EXPECT_EQ(hit.texts.Part(5), Padded(" To:   100.0", 20));
    // At velocity 400, column 1's row is hit, and its title names the surface velocity instead of
    // a refractor.
    EXPECT_EQ(At(45, 400, upper, 1, true).texts.Part(1), Padded(" Surface V:     1", 20));

    // Column 3's time-depth bar, 12 ms over 45..55, lies in the lower panel (kind 1 only).
    hit = At(52, 12, lower, 1, true);
    EXPECT_EQ(hit.flatSegment, 1);
    EXPECT_EQ(hit.layer, 3);
    EXPECT_EQ(hit.texts.Part(3), Padded(" TimeDepth:     12.0", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" From:    45.0", 20));
    // The same place with kind 2 finds no bar, since bars are offered only for kind 1.
    EXPECT_EQ(At(52, 12, lower, 2, true).flatSegment, 0);
    EXPECT_EQ(At(62, 12, lower, 1, true).flatSegment, 0) << "beyond half a station spacing";

    // A blank velocity offers no bar.
    results.VELFLAT(1, 2) = 1e20f;
    // 1e20 marks the velocity as blank, so the bar at 800 no longer answers to the pointer.
    EXPECT_NE(At(45, 800, upper, 1, true).layer, 2);
}

TEST_F(SegmentPanels, CountsAreWrittenOnceAfterAnItemThenOnlyThePosition)
{
    // This first call finds an item and sets `shown`, which arms the counts for the next miss.
    At(20, 6, lower, 1, false);
    SegmentHit miss = At(90, 15, lower, 1, false);
    // Shape 0 marks the miss layout: two count texts, then the pointer's position with two
    // decimals.
    EXPECT_EQ(miss.texts.shape, 0);
    EXPECT_EQ(miss.texts.Part(1), Padded("    2 Segments", 20));
    EXPECT_EQ(miss.texts.Part(2), Padded("    1 Surface Vs", 20));
    EXPECT_EQ(miss.texts.Part(3), Padded("Dist:    90.00", 20));
    EXPECT_EQ(miss.texts.Part(4), Padded("T-Dpth:    15.00", 20));
    // The miss clears `shown`, so the next miss writes only the position.
    EXPECT_FALSE(shown);
    miss = At(80, 2000, upper, 1, false);
    // The counts are not written again, and in the upper panel the second axis reads as velocity.
    EXPECT_EQ(miss.texts.Part(1), "");
    EXPECT_EQ(miss.texts.Part(4), Padded("Vel:  2000.00", 20));
}

TEST(GrmCurveReadouts, CurvePointsAndTheirTexts)
{
    const GraphFrame f = DistancePanel(0, 4);
    Spread curves;
    int status = 0;
    // The spread is made with room for 2 curves; shotCount and pickCapacity are then set by hand
    // to match it.
    AllocSpread(curves, 2, status);
    curves.shotCount = 2;
    curves.pickCapacity = 3;
    for (int c = 1; c <= 2; ++c) {
        AllocShotArrays(curves.shots(c), 3, status);
        curves.shots(c).pickCount = 3;
        for (int j = 1; j <= 3; ++j) {
            curves.shots(c).OFFSETS(j) = 10.0f * static_cast<float>(j);
            // Curve c has time 4c at every pick: curve 1 lies at 4 ms and curve 2 at 8 ms, with
            // offsets 10, 20 and 30 on both.
            curves.shots(c).TRTIMES(j) = 4.0f * static_cast<float>(c);
        }
    }
    // (20, 8) is curve 2's second offset at its time, so it selects curve 2, point 2.
    CurveHit hit = FindCurvePoint(Ix(20, f), Iy(8, f), curves, f, false);
    EXPECT_EQ(hit.curve, 2);
    EXPECT_EQ(hit.point, 2);
    EXPECT_EQ(hit.texts.shape, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded("Curve:     2", 30));
    EXPECT_EQ(hit.texts.Part(2), Padded("Point:     2", 30));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:    20.0", 30));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:     8.0", 30));
    curves.shots(2).hidden = true;
    // A hidden curve is skipped unless the last argument is true, as the next line shows.
    EXPECT_EQ(FindCurvePoint(Ix(20, f), Iy(8, f), curves, f, false).curve, 0);
    EXPECT_EQ(FindCurvePoint(Ix(20, f), Iy(8, f), curves, f, true).curve, 2);
    curves.shots(2).hidden = false;

    // Distance 55 is beyond the last offset of 30, so nothing is hit and the counts and position
    // are written, at width 30 rather than 20.
    hit = FindCurvePoint(Ix(55, f), Iy(14, f), curves, f, false);
    EXPECT_EQ(hit.curve, 0);
    EXPECT_EQ(hit.texts.shape, 0);
    EXPECT_EQ(hit.texts.Part(1), Padded("    2 Curves", 30));
    EXPECT_EQ(hit.texts.Part(2), Padded("    3 Points", 30));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:    55.00", 30));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:    14.00", 30));

    // The shot pair: curve 2 lies in the lower frame, each point against its own frame.
    const GraphFrame upper = DistancePanel(4, 4);
    // Curve 2 is searched against the lower frame f, and the first text names that frame's graph.
    hit = FindShotPairPoint(Ix(20, f), Iy(8, f), curves, upper, f, false);
    EXPECT_EQ(hit.curve, 2);
    EXPECT_EQ(hit.texts.Part(1), Padded("TimeDepth", 30));
    // Curve 1 belongs to the upper frame: its third pick, offset 30 at 4 ms, is hit there, and the
    // frame's title reads "V Analysis".
    hit = FindShotPairPoint(Ix(30, upper), Iy(4, upper), curves, upper, f, false);
    EXPECT_EQ(hit.curve, 1);
    EXPECT_EQ(hit.point, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded("V Analysis", 30));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:     4.0", 30));
    hit = FindShotPairPoint(Ix(55, upper), Iy(14, upper), curves, upper, f, false);
    EXPECT_EQ(hit.curve, 0);
    EXPECT_EQ(hit.texts.Part(1), Padded("    2 Curves", 30));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:    14.00", 30)) << "the position in the upper frame";
}
