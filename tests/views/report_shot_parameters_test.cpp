/*
 * Tests PrintShotParameters, which prints a title, two heading lines and one row per shot. Each
 * row holds the shot's type, index, number, position, geophone range, depth, uphole time and pick
 * count. Rows start four lines below the page line at 11.34. After a page break the headings are
 * printed again. A spread without shots prints nothing and leaves the line position where it was.
 */
#include "report_test_fixture.h"

#include "spread_fixture.h"
#include "views/report_shot_parameters.h"

namespace {

class ReportShotParameters : public ReportTest {};

constexpr float kFirstRow = 11.34f - 4 * ReportTest::kH;

TEST_F(ReportShotParameters, OneRowPerShotUnderTheHeadings)
{
    // Shot 1 at -3.5 lies left of its receivers 0 to 20, and shot 2 at 15 lies among them; shot 2
    // lists its picks from 20 down to 0, yet its range prints as 0.0 to 20.0.
    Spread spread = MakeSpread({{-3.5f, {0, 10, 20}, {1, 2, 3}}, {15, {20, 0}, {1, 2}}});
    spread.shots(1).shotDepth = 1.25f;
    spread.shots(1).upholeTime = 0.75f;
    spread.shots(2).shotNumber = 7;
    ReportState r = StartPage();
    PrintShotParameters(spread, r);

    EXPECT_EQ(At(4.75f, 11.34f - kH), "REFRACTION SHOT PARAMETERS");
    EXPECT_EQ(At(4.625f, 11.34f - 2 * kH), "GEOPHONE RANGE");
    EXPECT_EQ(At(4.625f, 11.34f - 3 * kH), "(m)");
    EXPECT_EQ(At(7.25f, 11.34f - 3 * kH), "Pts");

    struct Cell {
        float x;
        const char* first;
        const char* second;
    };
    const Cell cells[] = {
        {0.5f, "Left Off-End  ", "Interior      "},
        {1.45f, "  1", "  2"},
        {2.5f, "  101   ", "    7   "},
        {3.5f, "    -3.5", "    15.0"},
        {4.25f, "     0.0", "     0.0"},
        {5.0f, "    20.0", "    20.0"},
        {5.75f, "     1.3", "     0.0"},
        {6.5f, "     0.8", "     0.0"},
        {7.25f, "  3", "  2"},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(At(c.x, kFirstRow), c.first) << c.x;
        EXPECT_EQ(At(c.x, kFirstRow - kH), c.second) << c.x;
    }
}

TEST_F(ReportShotParameters, ShotWithoutPicksHasBlankTypeAndRange)
{
    // Such a shot has no first or last receiver to read.
    const Spread spread = MakeSpread({{40, {}, {}}});
    ReportState r = StartPage();
    PrintShotParameters(spread, r);
    const std::vector<ReportText> row = Row(kFirstRow);
    // The type and both ends of the range are left out, so nine cells become six, and the pick
    // count prints as 0.
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0].text, "  1");
    EXPECT_EQ(At(0.5f, kFirstRow), "<none>");
    EXPECT_EQ(At(4.25f, kFirstRow), "<none>");
    EXPECT_EQ(At(5.0f, kFirstRow), "<none>");
    EXPECT_EQ(At(7.25f, kFirstRow), "  0");
}

TEST_F(ReportShotParameters, HeadingsReturnOnThePageTheTableRunsOnto)
{
    // 45 single-pick shots run past the first page.
    std::vector<ShotSpec> shots(45, ShotSpec{0, {5}, {1}});
    const Spread spread = MakeSpread(shots);
    ReportState r = StartPage();
    PrintShotParameters(spread, r);
    const std::vector<ReportText> titles = Find("REFRACTION SHOT PARAMETERS");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1].page, 2);
    EXPECT_EQ(Find(" 45").size(), 1u);
    EXPECT_EQ(Find(" 45")[0].page, 2);
}

TEST_F(ReportShotParameters, NoShotsNoTable)
{
    const Spread spread = MakeSpread({});
    ReportState r = StartPage();
    PrintShotParameters(spread, r);
    EXPECT_TRUE(Lines().empty());
    EXPECT_NEAR(r.y, 11.34f, 1e-6f);
}

} // namespace
