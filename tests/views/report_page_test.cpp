/*
 * Tests the geometry of a report page. After BeginReportPage the table font is 0.264 high, and the
 * base font is 0.48. A page holds 42 lines from 11.34 down to 0.516. A break writes the footer,
 * then a header with the cut name and the right-aligned page number, and a page number too wide
 * for its field prints as asterisks.
 */
#include "report_test_fixture.h"

#include "spread_fixture.h"

namespace {

class ReportPage : public ReportTest {};

TEST_F(ReportPage, TableFontAndPageUnitsGiveTheDocumentedLineHeight)
{
    BeginReportPage();
    EXPECT_NEAR(ReportCharHeight(), kH, 1e-5f);
    SetReportBaseFont();
    EXPECT_NEAR(ReportCharHeight(), 0.48f, 1e-5f);
}

TEST_F(ReportPage, PageHoldsFortyTwoLinesBetweenHeaderAndFooter)
{
    const Spread spread = MakeSpread({}, "RIDGE ROAD LINE 4");
    ReportState r = StartPage(11.34f, "Bassmoor Council   ");
    std::vector<float> positions = {r.y};
    bool broke = false;
    while (true) {
        // Sets broke on the line that no longer fits, so the loop collects only the lines of the
        // first page: 11.34 - 41 x 0.264 = 0.516.
        ReportNewLine(spread, r, ReportCharHeight(), broke);
        if (broke)
            break;
        positions.push_back(r.y);
    }
    ASSERT_EQ(positions.size(), 42u);
    EXPECT_NEAR(positions.back(), 0.516f, 1e-3f);

    // The break: footer on the old page, header and first line on the new one.
    EXPECT_EQ(r.pageNumber, 2);
    EXPECT_NEAR(r.y, 11.34f, 1e-3f);
    const std::vector<ReportText> footer = Find("Prepared for Bassmoor Council");
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_NEAR(footer[0].y, 0.1452f, 1e-4f);
    EXPECT_NEAR(footer[0].x, 0.0f, 1e-6f);
    EXPECT_EQ(footer[0].justify, 0);
    EXPECT_EQ(At(0, 11.736f), "RIDGE ROAD LINE 4");
    const std::vector<ReportText> number = Find("Page  2");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_NEAR(number[0].x, 7.2f, 1e-5f);
    EXPECT_NEAR(number[0].y, 11.736f, 1e-4f);
    EXPECT_EQ(number[0].justify, 2);
    EXPECT_EQ(number[0].page, 2);
}

TEST_F(ReportPage, HeaderCutsTheNameAndOverflowsThePageNumber)
{
    const Spread spread = MakeSpread({}, "NORTH QUARRY EXTENSION LINE 12");
    ReportState r = StartPage();
    // Page 100 has three digits, one more than the field holds, so it prints "Page **".
    r.pageNumber = 99;
    ReportPageBreak(spread, r, ReportCharHeight());
    EXPECT_EQ(r.pageNumber, 100);
    EXPECT_EQ(At(0, 11.736f), "NORTH QUARRY EXTENSION L");
    EXPECT_EQ(At(7.2f, 11.736f), "Page **");
    // With an empty client name the footer still carries "Prepared for ".
    EXPECT_EQ(Find("Prepared for ").size(), 1u) << "an empty client name leaves the words alone";
}

} // namespace
