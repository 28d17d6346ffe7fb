// GRM Interpretation on the synthetic survey (500 m/s over 2000 m/s, the boundary 8 m
// below the stations), its layers assigned and its reciprocal times estimated.
#include "shell/grm_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "model/model_fixture.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_program.h"
#include "shown_messages.h"

#include "main_window_fixture.h"
#include "transcript_lines.h"

namespace {

class GrmCommand : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        std::vector<float> x;
        for (float v = -2.5f; v <= 122.5f; v += 5)
            x.push_back(v);
        const std::vector<float> stations(x.size(), 100);
        state.project.model = MakeLayeredModel(x, {Flat(x, 92)}, 500, {2000}, x, stations);
        RunCommand(state, kCmdEstimateLayerAssignments, 0);
        RunCommand(state, kCmdEstimateReciprocalTimes, 0);
        state.project.spread.saved = true;
        state.grm.velocityAnalysisMethod = 4; // one run, no composite section between
        KitTranscriptClear();
    }

    // The parameters accepted with the graphs off, then the review's answer.
    static std::vector<std::string> Answers(const std::string& review)
    {
        return {"button 1", "check 1039 0", "button 1", review};
    }

    std::vector<std::string> Lines(const std::string& prefix) const
    {
        return LinesStarting(KitTranscriptLines(), prefix);
    }
};

TEST_F(GrmCommand, WithoutReciprocalTimesItOnlySaysSo)
{
    state.project.spread.recipCubesInUse = false;
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please estimate reciprocal times first"});
    EXPECT_TRUE(Lines("dialog").empty());
    EXPECT_TRUE(state.project.spread.saved);
}

TEST_F(GrmCommand, ClosingTheWindowLeavesTheFlatLayerResultsInTheProject)
{
    TimeInterceptResults& r = state.project.timeIntercepts;
    state.project.composite.DDVALID = true; // made before: no longer counts
    std::vector<std::string> script = Answers("button 1");
    script.insert(script.end(), {"command 1", "button 2", "close", "button 1"});
    KitScriptQueue(script);
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_EQ(std::count(KitTranscriptLines().begin(), KitTranscriptLines().end(), "dialog 153 shown"), 1);
    // The missing-composite question, whose Cancel keeps the window.
    EXPECT_EQ(Lines("dialog 182 shown").size(), 2u);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_TRUE(r.ResultsValid);
    EXPECT_EQ(r.StationSpacing, state.project.spread.stationSpacing);
    ASSERT_EQ(r.NVFLAT.size(), 2u);
    ASSERT_GT(r.NVFLAT(1), 0);
    ASSERT_GT(r.NVFLAT(2), 0);
    for (int k = 1; k <= r.NVFLAT(1); ++k)
        EXPECT_NEAR(r.VELFLAT(k, 1), 500, 5) << k;
    for (int k = 1; k <= r.NVFLAT(2); ++k)
        EXPECT_NEAR(r.VELFLAT(k, 2), 2000, 40) << k;
    EXPECT_EQ(r.SegmentCount, 0);
    EXPECT_FALSE(state.project.composite.DDVALID);
    EXPECT_FALSE(state.project.spread.saved);

    // Cancel in the review of a second run gives the results up.
    KitTranscriptClear();
    KitScriptQueue(Answers("button 2"));
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_FALSE(r.ResultsValid);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(GrmCommand, TheGraphsWaitForTheUserAndClosingThemGivesOnlyTheRunUp)
{
    TimeInterceptResults& r = state.project.timeIntercepts;
    // Graphs on, waiting: End stops them at the first set, then review OK and Close.
    KitScriptQueue({"button 1", "check 1039 1", "check 1042 1", "button 1", "key 271", "button 1", "command 1",
                    "button 1"});
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_TRUE(r.ResultsValid);
    EXPECT_EQ(Lines("dialog 153 shown").size(), 1u);
    EXPECT_EQ(KitEventsQueued(), 0);

    // The close box during the graphs, confirmed: the run is given up before its review,
    // the earlier results stay and the program goes on.
    KitTranscriptClear();
    KitScriptQueue({"button 1", "button 1", "close", "button 1"});
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_TRUE(Lines("dialog 153 shown").empty());
    EXPECT_EQ(Lines("dialog 182 shown").size(), 1u);
    EXPECT_TRUE(r.ResultsValid);
    EXPECT_TRUE(state.running);
    EXPECT_EQ(Lines("exit").size(), 0u);
}

TEST_F(GrmCommand, TheKeyHintGoesAtTheFirstKeyInTheGrmWindow)
{
    state.project.composite.DDVALID = true;
    ShowKeyHintOnce(state);
    ASSERT_TRUE(state.hints.keyHintOpen);
    KitTranscriptClear();
    std::vector<std::string> script = Answers("button 1");
    script.insert(script.end(), {"key 120", "command 1", "button 1"});
    KitScriptQueue(script);
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_FALSE(state.hints.keyHintOpen);
    EXPECT_EQ(Lines("dialog 222 hidden").size(), 1u);
}

TEST_F(GrmCommand, CancelledParametersLeaveEverything)
{
    state.project.timeIntercepts.ResultsValid = true;
    state.grm.xyTable.Free();
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdGrmInterpretation, 0);
    EXPECT_TRUE(state.project.timeIntercepts.ResultsValid);
    EXPECT_TRUE(state.project.spread.saved);
    ASSERT_EQ(state.grm.xyTable.size(), static_cast<std::size_t>(state.project.spread.layerCount));
    EXPECT_EQ(state.grm.xyTable(1), 0);
}

} // namespace
