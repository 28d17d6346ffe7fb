// The Survey Planning menu: Create Survey, Edit Survey and Create Model.
#include "shell/survey_planning_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_display.h"

#include "main_window_fixture.h"

namespace {

// Dialog 157: a surface velocity, one refractor at 2000 m/s, 5 deep.
const std::vector<std::string> kRefractor = {"field 1217 500", "cell 1002 1 1 2000", "cell 1004 1 1 5",
                                             "button 1"};

// a is taken by value, so shared scripts such as kRefractor stay unchanged and can be joined
// again.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SurveyPlanningCommands : public LoadedSurveyTest {
  protected:
    // The title is set from the loaded LINE1 survey and the project is marked saved, so
    // ExpectAsLoaded can check that a cancelled command changed neither.
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        SetMainTitle(state);
        state.project.spread.saved = true;
    }
    void Run(int command, const std::vector<std::string>& script)
    {
        // Clearing the transcript first keeps one run's dialog lines out of the next; the script
        // is queued before the command reads it.
        KitTranscriptClear();
        KitScriptQueue(script);
        RunCommand(state, command, 0);
    }
    void ExpectAsLoaded(int shots)
    {
        // Checks the name, shot count, saved flag, loaded flag and title that a cancelled command
        // must leave as they were loaded.
        EXPECT_EQ(state.project.spread.projectName, "LINE1");
        EXPECT_EQ(state.project.spread.shotCount, shots);
        EXPECT_TRUE(state.project.spread.saved);
        EXPECT_TRUE(state.app.DataLoaded);
        EXPECT_EQ(KitWindowTitle(0), "Soldanet Seismic Refraction Interpretation [LINE1]");
    }
};

TEST_F(SurveyPlanningCommands, CancelInEitherDialogLeavesTheProject)
{
    const int shots = state.project.spread.shotCount;
    // Create Survey is cancelled in its first dialog, then again after OK in its second; Create
    // Model and Edit Survey are cancelled in their first dialog.
    Run(kCmdCreateSurvey, {"button 2"});
    ExpectAsLoaded(shots);
    Run(kCmdCreateSurvey, {"button 1", "button 2"});
    ExpectAsLoaded(shots);
    Run(kCmdCreateModel, {"button 2"});
    ExpectAsLoaded(shots);
    Run(kCmdEditSurvey, {"button 2"});
    ExpectAsLoaded(shots);
}

TEST_F(SurveyPlanningCommands, CreateSurveyGivesPlannedShotsWithSyntheticTimes)
{
    // Two OKs and the refractor dialog plan nine shots, mark the design unsaved and build the
    // model with its layers.
    Run(kCmdCreateSurvey, Then({"button 1", "button 1"}, kRefractor));
    const Spread& spread = state.project.spread;
    ASSERT_EQ(spread.shotCount, 9);
    EXPECT_EQ(KitWindowTitle(0), "Soldanet Seismic Refraction Interpretation [design *]");
    EXPECT_TRUE(state.app.DataLoaded);
    EXPECT_FALSE(spread.saved);
    EXPECT_TRUE(spread.layersMade);
    EXPECT_TRUE(state.PlannedModel);
    EXPECT_GT(state.project.model.NBOD, 0);
    for (int i = 1; i <= spread.shotCount; ++i) {
        const SpreadShot& shot = spread.shots(i);
        for (int g = 1; g <= shot.pickCount; ++g) {
            // Every planned pick gets a finite time equal to its synthetic time.
            EXPECT_LT(shot.TRTIMES(g), 1e10f) << i << " " << g;
            EXPECT_EQ(shot.TRTIMES(g), shot.SYNTIMES(g)) << i << " " << g;
        }
    }
    // The far shot at -12 reaches the first geophone later than the end shot beside it.
    EXPECT_GT(spread.shots(5).TRTIMES(1), spread.shots(3).TRTIMES(1));

    // Edit Survey moves the interior shots over the same model.
    const int bodies = state.project.model.NBOD;
    Run(kCmdEditSurvey, {"button 7", "button 1"}); // No to saving the planned survey
    ASSERT_EQ(spread.shotCount, 9);
    // Shot 7 moves to 6.5 while the body count stays the same, and its first pick gets a finite
    // time.
    EXPECT_FLOAT_EQ(spread.shots(7).shotInline, 6.5f);
    EXPECT_EQ(state.project.model.NBOD, bodies);
    EXPECT_LT(spread.shots(7).TRTIMES(1), 1e10f);
}

TEST_F(SurveyPlanningCommands, CreateModelKeepsTheSurvey)
{
    const int shots = state.project.spread.shotCount;
    // One OK and the refractor dialog build a model for the loaded shots, leaving the project
    // unsaved.
    Run(kCmdCreateModel, Then({"button 1"}, kRefractor));
    EXPECT_EQ(state.project.spread.shotCount, shots);
    EXPECT_GT(state.project.model.NBOD, 0);
    EXPECT_FALSE(state.project.spread.saved);
    EXPECT_TRUE(state.app.DataLoaded);
}

} // namespace
