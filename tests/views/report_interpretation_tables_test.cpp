/*
 * Tests the interpretation tables of the report. PrintTimeInterceptTable prints time/intercept
 * results with velocities and time-depths or depths, plus a harmonic-mean AVERAGE row.
 * PrintGrmSectionTable prints GRM section values as they stand, without an average. Results builds
 * the results from rows of entries, one column for the surface layer and one per refractor, with
 * 1e20 as a blank. Cells are found by their anchor: the position at 0.5, velocities at kVel and
 * time-depths or depths at kRef, starting three lines below the page line.
 */
#include "report_test_fixture.h"

#include "spread_fixture.h"
#include "views/report_interpretation_tables.h"

namespace {

constexpr float kB = 1e20f; // blank

// Time/intercept results with n refractors; rows[j][k] = {position, velocity, time-depth,
// depth} of entry j + 1 in layer column k + 1.
struct Entry {
    float pos, vel, td, depth;
};
// Each row must hold n + 1 entries, one per layer column; a shorter row would be read past its
// end.
TimeInterceptResults Results(int n, const std::vector<std::vector<Entry>>& rows)
{
    TimeInterceptResults t;
    t.ResultsValid = true;
    t.LayerCount = n;
    t.RowCount = static_cast<int>(rows.size());
    for (FArray<float, 2>* a : {&t.POSFLAT, &t.VELFLAT, &t.TDEPTH, &t.DEPTH})
        a->Allocate(t.RowCount, n + 1);
    for (int j = 1; j <= t.RowCount; ++j)
        for (int k = 1; k <= n + 1; ++k) {
            const Entry e = rows[j - 1][k - 1];
            t.POSFLAT(j, k) = e.pos;
            t.VELFLAT(j, k) = e.vel;
            t.TDEPTH(j, k) = e.td;
            t.DEPTH(j, k) = e.depth;
        }
    return t;
}

class ReportInterpretationTables : public ReportTest {
  protected:
    Spread spread = MakeSpread({});
};

// Title, column headings, then the first row, from a page line at 11.34.
constexpr float kFirstRow = 11.34f - 3 * ReportTest::kH;
// Velocity columns 0.75 apart, for the surface layer and up to four refractors.
constexpr float kVel[] = {1.45f, 2.2f, 2.95f, 3.7f, 4.45f};
// Time-depth or depth columns, one per refractor.
constexpr float kRef[] = {4.5f, 5.25f, 6.0f, 6.75f};

TEST_F(ReportInterpretationTables, TimeInterceptRowsGatherEntriesWithinOneUnitAndAverageHarmonically)
{
    // Two refractors; the surface layer's entries at 0 and 10, refractor entries at
    // 0.5 (same row as 0), 10 and 25.
    const TimeInterceptResults t = Results(2, {
                                                  {{0, 1000, kB, kB}, {0.5f, 2000, 4, 2}, {0.5f, 0, 8, 6}},
                                                  {{10, 3000, kB, kB}, {10, 2000, kB, kB}, {10, kB, 10, 8}},
                                                  {{kB, kB, kB, kB}, {25, 2000, 6, 3}, {kB, kB, kB, kB}},
                                              });
    ReportState r = StartPage();
    PrintTimeInterceptTable(spread, t, true, r);

    EXPECT_EQ(At(4.5f, 11.34f - kH), "VELOCITY AND TIME-DEPTHS FROM TIME/INTERCEPT ANALYSIS");
    // Fixed headings whatever the refractor count.
    for (const char* h : {"V1", "V2", "V3", "V4", "T-D1", "T-D2", "T-D3"})
        EXPECT_EQ(Find(h).size(), 1u) << h;
    EXPECT_NEAR(Find("V4")[0].x, 3.7f, 1e-5f);
    EXPECT_NEAR(Find("T-D3")[0].x, 6.0f, 1e-5f);

    EXPECT_EQ(At(0.5f, kFirstRow), "     0.0");
    EXPECT_EQ(At(kVel[0], kFirstRow), "  1000.0");
    EXPECT_EQ(At(kVel[1], kFirstRow), "  2000.0");
    EXPECT_EQ(At(kVel[2], kFirstRow), "     0.0");
    EXPECT_EQ(At(kRef[0], kFirstRow), "     4.0");
    EXPECT_EQ(At(kRef[1], kFirstRow), "     8.0");
    EXPECT_EQ(At(0.5f, kFirstRow - kH), "    10.0");
    EXPECT_EQ(At(kRef[0], kFirstRow - kH), "<none>") << "a blank time-depth leaves its cell empty";
    EXPECT_EQ(At(kVel[2], kFirstRow - kH), "********") << "a blank velocity still prints";
    EXPECT_EQ(At(0.5f, kFirstRow - 2 * kH), "    25.0");
    EXPECT_EQ(At(kRef[0], kFirstRow - 2 * kH), "     6.0");

    // Three data rows and an empty line above it: 10.548 - 4 x 0.264.
    const float avg = kFirstRow - 4 * kH;
    EXPECT_EQ(At(0.5f, avg), "AVERAGE");
    // Harmonic mean: 2 / (1/1000 + 1/3000) = 1500.
    EXPECT_EQ(At(kVel[0], avg), "  1500.0") << "1000 and 3000 average to 1500 by slowness";
    EXPECT_EQ(At(kVel[1], avg), "  2000.0");
    // The time-depths 4 and 6 average to 5, and 8 and 10 to 9.
    EXPECT_EQ(At(kRef[0], avg), "     5.0") << "the blank time-depth is out of the mean";
    EXPECT_EQ(At(kRef[1], avg), "     9.0");
    // The zero and the blank velocity of the third column stay out of its mean, so
    // it has none at all.
    EXPECT_EQ(At(kVel[2], avg), "<none>");
}

TEST_F(ReportInterpretationTables, DepthsSwitchAndFourRefractorsRunPastTheHeadings)
{
    // Four refractors give five velocity columns and four depth columns.
    const TimeInterceptResults t =
        Results(4, {{{0, 500, kB, kB}, {0, 1500, 3, 1}, {0, 2500, 5, 2}, {0, 3500, 7, 3}, {0, 4500, 9, 4}}});
    ReportState r = StartPage();
    PrintTimeInterceptTable(spread, t, false, r);
    EXPECT_EQ(Find("VELOCITY AND DEPTHS FROM TIME/INTERCEPT ANALYSIS").size(), 1u);
    // The headings stop at D3 even though a fourth depth is printed under kRef[3].
    EXPECT_EQ(Find("D3").size(), 1u);
    EXPECT_EQ(Find("D4").size(), 0u);
    EXPECT_EQ(At(kVel[4], kFirstRow), "  4500.0");
    EXPECT_EQ(At(kRef[3], kFirstRow), "     4.0");
    EXPECT_EQ(At(kRef[0], kFirstRow), "     1.0") << "depths, not time-depths";
}

TEST_F(ReportInterpretationTables, NoValidPositionGivesAnEmptyAverageRowOnly)
{
    // The only position is blank, so no row is printed.
    const TimeInterceptResults t = Results(1, {{{kB, 1000, kB, kB}, {kB, 2000, 1, 1}}});
    ReportState r = StartPage();
    PrintTimeInterceptTable(spread, t, true, r);
    const std::vector<ReportText> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "AVERAGE");
    // With no rows, AVERAGE alone takes the first line under 11.34 and has no values; no title or
    // headings are written.
    EXPECT_NEAR(lines[0].y, 11.34f - kH, 1e-4f);
}

TEST_F(ReportInterpretationTables, GrmTablePrintsEveryValueAsItStandsWithoutAverage)
{
    CompositeSection c;
    c.DDVALID = true;
    // One layer at two positions: DDVEL holds DDNL + 1 = 2 velocity columns, while the time-depths
    // and depths hold one.
    c.DDNL = 1;
    c.DDNP = 2;
    c.DDPOS = Reals({0, 5});
    c.DDVEL.Allocate(2, 2);
    c.DDTD.Allocate(2, 1);
    c.DDDPTH.Allocate(2, 1);
    c.DDVEL(1, 1) = 400;
    c.DDVEL(1, 2) = 2200;
    c.DDVEL(2, 1) = 410;
    c.DDVEL(2, 2) = kB;
    c.DDTD(1, 1) = 12.5f;
    c.DDTD(2, 1) = kB;
    c.DDDPTH(1, 1) = 3;
    c.DDDPTH(2, 1) = 4;
    ReportState r = StartPage();
    PrintGrmSectionTable(spread, c, true, r);

    const std::vector<ReportText> title = Find("GRM TIME-DEPTH SECTION VELOCITY ANALYSIS");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].x, 4.75f, 1e-5f);
    EXPECT_EQ(At(kVel[1], kFirstRow), "  2200.0");
    EXPECT_EQ(At(kRef[0], kFirstRow), "    12.5");
    // A blank velocity or time-depth is printed as asterisks rather than left empty.
    EXPECT_EQ(At(kVel[1], kFirstRow - kH), "********");
    EXPECT_EQ(At(kRef[0], kFirstRow - kH), "********");
    EXPECT_TRUE(Find("AVERAGE").empty());

    KitRecordingStart();
    r = StartPage();
    PrintGrmSectionTable(spread, c, false, r);
    EXPECT_EQ(Find("GRM DEPTH SECTION VELOCITY ANALYSIS").size(), 1u);
    EXPECT_EQ(At(kRef[0], kFirstRow - kH), "     4.0");

    KitRecordingStart();
    // With no positions the table prints nothing at all.
    c.DDNP = 0;
    r = StartPage();
    PrintGrmSectionTable(spread, c, false, r);
    EXPECT_TRUE(Lines().empty());
}

} // namespace
