// Survey planning and the edited plan, driven through their dialogs.
#include "dialogs/survey_planning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"
#include "survey/spread_storage.h"

namespace {

// The fixture fills the survey and stations with marker values (two shots, a project name, the
// saved flag, an elevation of 12), so ExpectUntouched can detect any change made by a refused or
// cancelled plan.
class SurveyPlanningTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
        // A survey and stations that a failed or cancelled plan must leave alone.
        int st = 0;
        AllocSpread(spread, 2, st);
        spread.shotCount = 2;
        spread.projectName = "LINE1";
        spread.saved = true;
        spread.unitCaption = "(ft)";
        spread.shots(1).shotInline = 7;
        model.NTOPO = 1;
        // Five entries hold the single station plus the four closing entries that follow the last
        // station.
        model.XTOPO.Allocate(5);
        model.ZTOPO.Allocate(5);
        model.ZTOPO(1) = 12;
    }
    void TearDown() override { KitTestReset(); }

    // The transcript is cleared first, so ShownMessages reports only this call's messages; the
    // result lands in status, and plan keeps the choices made in the dialog.
    void Plan(const std::vector<std::string>& script)
    {
        KitTranscriptClear();
        KitScriptQueue(script);
        PlanSurvey(spread, model, plan, columns, status);
    }
    void ExpectUntouched() const
    {
        EXPECT_EQ(spread.shotCount, 2);
        EXPECT_EQ(spread.projectName, "LINE1");
        EXPECT_TRUE(spread.saved);
        EXPECT_FLOAT_EQ(spread.shots(1).shotInline, 7);
        EXPECT_EQ(model.NTOPO, 1);
        EXPECT_FLOAT_EQ(model.ZTOPO(1), 12);
    }
    // Shots are indexed from 1, so this reads positions 1 to shotCount in order.
    std::vector<float> ShotPlaces() const
    {
        std::vector<float> x;
        for (int i = 1; i <= spread.shotCount; ++i)
            x.push_back(spread.shots(i).shotInline);
        return x;
    }
    // Only the first pickCount offsets are collected, so an unused slot past them (such as
    // OFFSETS(24) of an end shot) is checked separately.
    static std::vector<float> Offsets(const SpreadShot& shot)
    {
        std::vector<float> x;
        for (int g = 1; g <= shot.pickCount; ++g)
            x.push_back(shot.OFFSETS(g));
        return x;
    }
    // Both ends are included: Range(2, 24) gives 23 values.
    static std::vector<float> Range(int from, int to)
    {
        std::vector<float> x;
        for (int g = from; g <= to; ++g)
            x.push_back(static_cast<float>(g));
        return x;
    }

    Spread spread;
    LayeredModel model;
    SurveyPlan plan;
    ImportColumns columns;
    int status = 99;
};

TEST_F(SurveyPlanningTest, TheInitialPlan)
{
    Plan({"button 1"});
    ASSERT_EQ(status, 0);
    // The default plan has 24 geophones 1 apart from 1 to 24: end shots at 1 and 24, far shots 6
    // and 12 beyond each end (-6, 30, -12, 36), and three interior shots at 5.5, 11.5 and 17.5.
    EXPECT_EQ(ShotPlaces(), (std::vector<float>{1, 24, -6, 30, -12, 36, 5.5f, 11.5f, 17.5f}));
    EXPECT_EQ(spread.projectName, "design *");
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.unitCaption, "(ft)") << "header fields outside the plan stay";
    EXPECT_EQ(spread.pickCapacity, 24);
    EXPECT_FLOAT_EQ(spread.stationSpacing, 1);
    EXPECT_FLOAT_EQ(spread.lineStart, 1);
    EXPECT_FLOAT_EQ(spread.lineEnd, 24);

    // The end shots stand on the end geophones, which leave their lists.
    const SpreadShot& first = spread.shots(1);
    // Geophone 1 is under this shot, so 23 picks remain with offsets 2 to 24; MapLoc gives pick 1
    // geophone 2 and pick 23 geophone 24, and the unused 24th slot holds 0.
    EXPECT_EQ(first.pickCount, 23);
    EXPECT_EQ(Offsets(first), Range(2, 24));
    EXPECT_EQ(first.OFFSETS(24), 0);
    EXPECT_EQ(first.MapLoc(1), 2);
    EXPECT_EQ(first.MapLoc(23), 24);
    EXPECT_EQ(first.MapLoc(24), 0);
    EXPECT_EQ(spread.shots(2).pickCount, 23);
    EXPECT_EQ(Offsets(spread.shots(2)), Range(1, 23));
    for (int i = 3; i <= 9; ++i) {
        const SpreadShot& shot = spread.shots(i);
        EXPECT_EQ(Offsets(shot), Range(1, 24)) << i;
        EXPECT_EQ(shot.MapLoc(24), 24);
        EXPECT_EQ(shot.shotNumber, i);
        EXPECT_EQ(shot.traceKind, kTraceNone);
        EXPECT_FLOAT_EQ(shot.plannedSpacing, 1);
        EXPECT_FLOAT_EQ(shot.plannedLength, 24);
        EXPECT_FLOAT_EQ(shot.shotElevation, 0);
        EXPECT_FLOAT_EQ(shot.GEOLOCZ(12), 0);
        EXPECT_FLOAT_EQ(shot.fileShotInline, shot.shotInline);
        EXPECT_EQ(spread.CALCFLAG(i), 0);
        // A value above 1e10 here marks a blank travel time.
        EXPECT_GT(shot.TRTIMES(1), 1e10f) << "no times until the synthetic survey";
    }
    // A flat line from the first to the last geophone, closed.
    ASSERT_EQ(model.NTOPO, 2);
    EXPECT_FLOAT_EQ(model.XTOPO(1), 1);
    EXPECT_FLOAT_EQ(model.XTOPO(2), 24);
    EXPECT_FLOAT_EQ(model.ZTOPO(2), 0);
    // After the two stations come the closing entries: a position of 1e11, and an elevation in the
    // fourth slot equal to the first station's, 0.
    EXPECT_FLOAT_EQ(model.XTOPO(3), 1e11f);
    EXPECT_FLOAT_EQ(model.ZTOPO(6), 0);
    EXPECT_GT(model.XEAST(1), 1e10f);
}

TEST_F(SurveyPlanningTest, ShotKindsAndTheirPlaces)
{
    const struct {
        std::vector<std::string> script;
        std::vector<float> places;
        int firstPicks;
    } cases[] = {
        // End shots half a spacing outside the line keep every geophone.
        {{"check 1348 0", "check 1344 0", "check 1347 0"}, {0.5f, 24.5f}, 24},
        // The replace box alone does nothing.
        {{"check 1342 0", "check 1347 0", "field 1345 1"}, {-6, 30}, 24},
        // One interior shot half a unit before the middle.
        {{"check 1342 0", "check 1344 0", "field 1349 1"}, {11.5f}, 24},
        // A wider spacing and far shots measured from 0.
        {{"field 1213 2.5", "field 1343 4", "check 1347 0", "field 1346 3"}, {2.5f, 10, -3, 13, -6, 16}, 3},
    };
    for (const auto& c : cases) {
        // The plan is reset on every row because it keeps the previous row's choices; the survey
        // itself is replaced by each plan.
        plan = SurveyPlan();
        std::vector<std::string> script = c.script;
        script.push_back("button 1");
        Plan(script);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(ShotPlaces(), c.places) << c.script.front();
        EXPECT_EQ(spread.shots(1).pickCount, c.firstPicks) << c.script.front();
    }
}

TEST_F(SurveyPlanningTest, NoShotsOrCancelLeaveTheSurvey)
{
    // Every shot kind is cleared, so OK is refused with a message and status -1, while the plan
    // still records the cleared choices and the 30 geophones.
    Plan({"check 1342 0", "check 1344 0", "check 1347 0", "field 1343 30", "button 1"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"No shots selected"});
    ExpectUntouched();
    EXPECT_FALSE(plan.EndShots) << "the plan keeps what was chosen";
    EXPECT_EQ(plan.GeophoneCount, 30);

    plan = SurveyPlan();
    // A cancel stores nothing in the plan either: the fresh plan's 24 geophones and its topography
    // choice remain.
    Plan({"field 1343 40", "radio 1350", "button 2"});
    EXPECT_EQ(status, -1);
    ExpectUntouched();
    EXPECT_EQ(plan.GeophoneCount, 24);
    EXPECT_FALSE(plan.PlanImportTopography);
}

TEST_F(SurveyPlanningTest, AHugePlanOrAnEmptySpacingIsRefused)
{
    // With INT_MAX geophones the message reports the default 9 shots and the plan is refused
    // before the survey changes.
    Plan({"field 1343 2147483647", "button 1"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{"The planned survey is too large: 9 shots of 2147483647 geophones"});
    ExpectUntouched();

    KitTranscriptClear();
    // The first OK shows the message and leaves the dialog open; button 2 then cancels it.
    Plan({"field 1213 \"\"", "button 1", "button 2"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please enter a value for the geophone spacing"});
    ExpectUntouched();
}

TEST_F(SurveyPlanningTest, ImportedTopographyAndItsWaysOut)
{
    // The file dialog cancelled: planned without stations, every elevation 0.
    KitQueueAnswer("file", "cancel");
    Plan({"radio 1350", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(plan.PlanImportTopography);
    EXPECT_EQ(model.NTOPO, 0);
    EXPECT_FLOAT_EQ(spread.shots(3).shotElevation, 0);

    // The column dialog cancelled: the survey and the stations as they were.
    SetUp();
    const std::string file =
        std::string(KESTRAIL_TESTDATA) + "/refrapy/field_example_02/field_example_02_topography.txt";
    KitQueueAnswer("file", file);
    Plan({"radio 1350", "button 1", "button 2"});
    EXPECT_EQ(status, -1);
    ExpectUntouched();

    // The real file: interpolated inside its stations, the end elevation outside them.
    columns.xTopoColumn = 1;
    columns.zTopoColumn = 2;
    KitQueueAnswer("file", file);
    Plan({"button 1", "button 1"});
    ASSERT_EQ(status, 0);
    EXPECT_GT(model.NTOPO, 2);
    // Values from the example file, compared within a tolerance because they are interpolated.
    EXPECT_NEAR(spread.shots(3).GEOLOCZ(1), 606.2584f, 1e-3);
    EXPECT_NEAR(spread.shots(3).shotElevation, 606.457f, 1e-4);
    EXPECT_NEAR(spread.shots(5).shotElevation, 606.457f, 1e-4);
}

TEST_F(SurveyPlanningTest, EditedPlanMovesInteriorShotsAndKeepsTheStations)
{
    int st = 0;
    KitScriptQueue({"button 1"});
    EditSurveyPlan(spread, model, plan, st);
    ASSERT_EQ(st, 0);
    // Editing moves the interior shots to 6.5, 12.5 and 18.5, one unit later than the initial
    // plan's, while the end and far shots stay.
    EXPECT_EQ(ShotPlaces(), (std::vector<float>{1, 24, -6, 30, -12, 36, 6.5f, 12.5f, 18.5f}));
    EXPECT_FLOAT_EQ(spread.lineEnd, 24) << "the line ends at the last geophone";
    EXPECT_FLOAT_EQ(spread.shots(4).plannedLength, 24);
    EXPECT_EQ(model.NTOPO, 1);
    // With the single station at elevation 12, every shot, the far ones included, gets 12.
    EXPECT_FLOAT_EQ(spread.shots(4).shotElevation, 12) << "elevations from the stations as they are";

    // A spacing the survey scan left blank plans the initial line.
    plan.GeophoneSpacing = 1e20f;
    plan.GeophoneCount = 60;
    KitScriptQueue({"check 1344 0", "check 1347 0", "button 1"});
    EditSurveyPlan(spread, model, plan, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(ShotPlaces(), (std::vector<float>{1, 24}));
    EXPECT_EQ(spread.pickCapacity, 24);

    // Clearing the last shot kind leaves no shots: status -1, and the survey keeps the two shots
    // from the previous edit.
    KitScriptQueue({"check 1342 0", "button 1"});
    EditSurveyPlan(spread, model, plan, st);
    EXPECT_EQ(st, -1);
    EXPECT_EQ(spread.shotCount, 2);
}

} // namespace
