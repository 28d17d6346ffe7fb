// File > Transfer Synthetic to Data on the synthetic survey: the refusal, the copy with
// and without noise, and what Cancel keeps.
#include "shell/transfer_synthetic.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "shell/command_table.h"

#include "main_window_fixture.h"

#include <cmath>

namespace {

// Command identifier of Transfer Synthetic to Data, run through the command table like a menu
// choice.
constexpr int kTransfer = 40151;

// Fixture: a loaded synthetic survey prepared for a transfer, with the picks copied before each
// test so later changes can be compared.
class TransferSynthetic : public LoadedSurveyTest {
  protected:
    // Synthetic times a forward model might give: the picks shifted by a known amount;
    // the results and the saved state of an interpreted, saved project.
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        Spread& spread = state.project.spread;
        // Each shot's synthetic times are marked computed (CALCFLAG 1) and set to the picks plus
        // 1.37 plus 0.01 per geophone, so geophone 3 gets TRTIMES + 1.40 and every synthetic time
        // differs from its pick.
        for (int k = 1; k <= spread.shotCount; ++k) {
            spread.CALCFLAG(k) = 1;
            SpreadShot& shot = spread.shots(k);
            for (int j = 1; j <= shot.pickCount; ++j)
                shot.SYNTIMES(j) = shot.TRTIMES(j) + 1.37f + 0.01f * static_cast<float>(j);
        }
        // The results to be lost: a valid composite section with four positions, one borehole,
        // three GRM grid points and no model display, the exact values ResultsKept checks.
        CompositeSection& composite = state.project.composite;
        composite.DDVALID = composite.DDPOS.Allocate(4);
        spread.NBH = 1;
        spread.BHPOS.Allocate(1);
        state.project.grid.NXGRM = 3;
        state.project.grid.XGRM.Allocate(3);
        state.settings.view.IModelDisplay = kModelNone;
        // Starts saved, so a test can see whether the transfer marks the project unsaved.
        spread.saved = true;
        original = Times(&SpreadShot::TRTIMES);
    }

    // Collects one times array from every shot, chosen by member pointer, in shot then geophone
    // order, so picks and synthetic times compare value for value.
    std::vector<float> Times(FArray<float> SpreadShot::*times) const
    {
        std::vector<float> v;
        const Spread& spread = state.project.spread;
        for (int k = 1; k <= spread.shotCount; ++k)
            for (int j = 1; j <= spread.shots(k).pickCount; ++j)
                v.push_back((spread.shots(k).*times)(j));
        return v;
    }

    // The answers are queued before the command runs, because its dialogs take them from the
    // script queue.
    void Transfer(const std::vector<std::string>& lines)
    {
        KitScriptQueue(lines);
        RunCommand(state, kTransfer, 0);
    }

    // True only while all four results set in SetUp are unchanged.
    bool ResultsKept() const
    {
        return state.project.composite.DDVALID && state.project.spread.NBH == 1 &&
               state.project.grid.NXGRM == 3 && state.settings.view.IModelDisplay == kModelNone;
    }

    std::vector<float> original;
};

} // namespace

TEST_F(TransferSynthetic, IsABuiltCommand)
{
    EXPECT_TRUE(CommandBuilt(kTransfer));
    EXPECT_EQ(KitMenuItemState(0, kTransfer, 1), 1) << "not greyed";
}

TEST_F(TransferSynthetic, RefusesWhileAnyShotsSyntheticTimesAreStale)
{
    // One stale shot (shot 3) is enough for a refusal, and the refusal leaves picks, results and
    // the saved flag alone.
    state.project.spread.CALCFLAG(3) = 0;
    Transfer({"button 1"});
    ASSERT_FALSE(KitTranscriptLines().empty());
    EXPECT_NE(KitTranscriptLines().back().find("Sythetic data not valid. Please do forward model"),
              std::string::npos);
    EXPECT_EQ(Times(&SpreadShot::TRTIMES), original);
    EXPECT_TRUE(ResultsKept());
    EXPECT_TRUE(state.project.spread.saved);
}

TEST_F(TransferSynthetic, NoNoiseCopiesTheSyntheticTimesExactly)
{
    // With zero noise the picks become the synthetic times bit for bit; the amount is asked for in
    // dialog 118.
    Transfer({"field 1062 0", "button 1"});
    EXPECT_EQ(state.MainStatus, 0);
    WDialogSelect(118);
    std::string prompt;
    WDialogGetString(1117, prompt);
    EXPECT_EQ(prompt, "Add random noise to Synthetic (ms)");
    EXPECT_EQ(Times(&SpreadShot::TRTIMES), Times(&SpreadShot::SYNTIMES));

    // The results of the old picks are gone; the picks changed, so the project is unsaved.
    const ProjectData& p = state.project;
    EXPECT_FALSE(p.composite.DDVALID);
    EXPECT_FALSE(p.composite.DDPOS.Allocated());
    EXPECT_EQ(p.spread.NBH, 0);
    EXPECT_FALSE(p.spread.BHPOS.Allocated());
    EXPECT_EQ(p.grid.NXGRM, 0);
    EXPECT_FALSE(p.grid.XGRM.Allocated());
    EXPECT_EQ(state.settings.view.IModelDisplay, 3);
    EXPECT_FALSE(p.spread.saved);
}

TEST_F(TransferSynthetic, NoiseScattersThePicksAndIsProposedAgain)
{
    Transfer({"field 1062 2", "button 1"});
    EXPECT_FLOAT_EQ(state.syntheticNoise, 2.0f);
    const std::vector<float> observed = Times(&SpreadShot::TRTIMES);
    const std::vector<float> synthetic = Times(&SpreadShot::SYNTIMES);
    // Mean and RMS of pick minus synthetic over all picks: with amplitude 2 the RMS should land
    // near 2 and the mean near 0, each within 0.6.
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - synthetic[i];
        sum += d;
        squares += d * d;
    }
    const double n = static_cast<double>(observed.size());
    EXPECT_NEAR(sum / n, 0.0, 0.6);
    EXPECT_NEAR(std::sqrt(squares / n), 2.0, 0.6);

    // The amplitude is kept for the run: OK alone adds noise of the same size again.
    Transfer({"button 1"});
    EXPECT_FLOAT_EQ(state.syntheticNoise, 2.0f);
    EXPECT_NE(Times(&SpreadShot::TRTIMES), observed) << "new deviates, not the same ones";
}

TEST_F(TransferSynthetic, CancelChangesNothing)
{
    // Typing 5 and then cancelling gives MainStatus -1, and the stored noise stays 0, so the typed
    // amount is not kept either.
    Transfer({"field 1062 5", "button 2"});
    EXPECT_EQ(state.MainStatus, -1);
    EXPECT_EQ(Times(&SpreadShot::TRTIMES), original);
    EXPECT_FLOAT_EQ(state.syntheticNoise, 0.0f);
    EXPECT_TRUE(ResultsKept());
    EXPECT_TRUE(state.project.spread.saved);
}
