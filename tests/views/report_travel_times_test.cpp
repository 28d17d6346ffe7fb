#include "report_test_fixture.h"

#include "spread_fixture.h"
#include "support/fortran_edit.h"
#include "survey/layered_model.h"
#include "views/report_travel_times.h"

namespace {

class ReportTravelTimes : public ReportTest {
  protected:
    // Flat-dipping topography: elevation 100 at 0 falling to 90 at 100.
    static LayeredModel Topography()
    {
        LayeredModel model;
        model.NTOPO = 2;
        model.XTOPO = Reals({0, 100, 1e11f, 1e11f, -1e11f, -1e11f});
        model.ZTOPO = Reals({100, 90, 90, -1e11f, -1e11f, 100});
        return model;
    }
};

// Heading lines of a block start one line below y0; the first row is four lines down.
constexpr float kFirstRow = 11.34f - 4 * ReportTest::kH;

TEST_F(ReportTravelTimes, SixShotsPrintTwoBlocksEachWithItsHeadings)
{
    std::vector<ShotSpec> shots;
    for (int k = 0; k < 6; ++k)
        shots.push_back({static_cast<float>(10 * k), {0, 10}, {1.0f + k, 2.0f + k}});
    const Spread spread = MakeSpread(shots);
    ReportState r = StartPage();
    PrintTravelTimeTable(spread, Topography(), r);

    const std::vector<ReportText> titles = Find("Observed Travel Times (msec)");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NEAR(titles[0].x, 4.75f, 1e-5f);
    EXPECT_EQ(Find("SHOT   5").size(), 1u);
    ASSERT_EQ(Find("SHOT   6").size(), 1u);
    EXPECT_NEAR(Find("SHOT   6")[0].x, 2.8f, 1e-5f) << "the second block starts at the first column";
    EXPECT_NEAR(Find("SHOT   6")[0].y, titles[1].y - kH, 1e-4f);
    // The second line shows the shot numbers (the fixture numbers them from 101).
    EXPECT_EQ(At(2.8f + 4, kFirstRow + kH), "    105");

    // First block, station 0: shot 1 stands there, shots 2-5 have a receiver there.
    const std::vector<ReportText> row = Row(kFirstRow);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0].text, "    0.00");
    EXPECT_EQ(row[1].text, "  100.00") << "elevation in metres with two decimals";
    EXPECT_EQ(row[2].text, "    SHOT");
    EXPECT_EQ(row[3].text, "    2.00");
    EXPECT_EQ(row[6].text, "    5.00");
    // Stations ascend: 0, 10, 20, 30, 40 in the first block.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(At(0.5f, kFirstRow - k * kH), EditFixed(10.0f * k, 8, 2)) << k;
}

TEST_F(ReportTravelTimes, CloseReceiversShareARowAndShotPointsKeepTheirElevation)
{
    // Shot 1 at 50 has receivers at 10 and 10.05 (one row, first pick shown) and one at
    // the shot point itself; shot 2 at 30 has no receiver there, so the row at 30 is a
    // shot point only.
    const Spread spread = MakeSpread({{50, {10, 10.05f, 50, 60}, {7.25f, 8.5f, 0.5f, 3}}, {30, {60}, {9}}});
    ReportState r = StartPage();
    PrintTravelTimeTable(spread, Topography(), r);

    EXPECT_EQ(At(0.5f, kFirstRow), "   10.00");
    EXPECT_EQ(At(2.8f, kFirstRow), "    7.25");
    EXPECT_EQ(At(0.5f, kFirstRow - kH), "   30.00") << "10.05 is no station of its own";
    EXPECT_EQ(At(3.8f, kFirstRow - kH), "    SHOT");
    EXPECT_EQ(At(1.55f, kFirstRow - kH), "   97.00") << "a row of shot points still shows its elevation";
    EXPECT_EQ(At(0.5f, kFirstRow - 2 * kH), "   50.00");
    EXPECT_EQ(At(2.8f, kFirstRow - 2 * kH), "    SHOT") << "the shot point wins over a receiver there";
    EXPECT_EQ(At(2.8f, kFirstRow - 3 * kH), "    3.00");
    EXPECT_EQ(At(3.8f, kFirstRow - 3 * kH), "    9.00");
    EXPECT_EQ(At(0.5f, kFirstRow - 4 * kH), "<none>") << "four stations only";
}

TEST_F(ReportTravelTimes, FeetSurveysShowElevationsWithOneDecimalAndBlankTimesAsStars)
{
    Spread spread = MakeSpread({{0, {10}, {1e20f}}});
    spread.unitCaption = "(ft)";
    ReportState r = StartPage();
    PrintTravelTimeTable(spread, Topography(), r);
    EXPECT_EQ(At(0.5f, kFirstRow + kH), "(ft)");
    EXPECT_EQ(At(1.55f, kFirstRow), "   100.0");
    EXPECT_EQ(At(0.5f, kFirstRow - kH), "   10.00");
    EXPECT_EQ(At(1.55f, kFirstRow - kH), "    99.0");
    EXPECT_EQ(At(2.8f, kFirstRow - kH), "********");
}

TEST_F(ReportTravelTimes, LongTablesRepeatTheirHeadingsOnEveryPage)
{
    std::vector<float> offsets;
    std::vector<float> times;
    for (int k = 1; k <= 60; ++k) {
        offsets.push_back(static_cast<float>(k));
        times.push_back(static_cast<float>(k) / 2);
    }
    const Spread spread = MakeSpread({{0, offsets, times}});
    ReportState r = StartPage();
    PrintTravelTimeTable(spread, LayeredModel{}, r);
    const std::vector<ReportText> titles = Find("Observed Travel Times (msec)");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1].page, 2);
    EXPECT_NEAR(titles[1].y, 11.34f - kH, 1e-3f);
    EXPECT_EQ(r.pageNumber, 2);
    // 61 stations, each printed once, with the elevation 0 of a model without topography.
    int stations = 0;
    for (const ReportText& t : Lines())
        stations += Near(t.x, 0.5f) && t.text.find('.') != std::string::npos ? 1 : 0;
    EXPECT_EQ(stations, 61);
    EXPECT_EQ(At(1.55f, kFirstRow), "    0.00");
}

} // namespace
