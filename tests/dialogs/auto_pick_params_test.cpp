// The automatic picking dialogs driven through scripted fields and buttons.
#include "dialogs/auto_pick_params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// The four records, repick and status live in the fixture, so each Edit in a test starts from what
// the previous Edit left. The repick-page test and the refusal loop rely on this.
class AutoPickParamsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Runs dialog 106 on the test's records.
    void Edit(const std::vector<std::string>& script)
    {
        KitScriptQueue(script);
        // The script is queued first, because the dialog call takes its actions from that queue.
        EditAutoPickParams(simple, hatherly, box, wavelet, repick, status);
    }

    SimplePickParams simple;
    HatherlyPickParams hatherly;
    BoxPickParams box;
    WaveletPickParams wavelet;
    // Neither output starts at a value any tested outcome uses, so one left unwritten fails the
    // checks.
    int repick = 99;
    int status = 99;
};

TEST_F(AutoPickParamsTest, OkStoresPercentagesAsFractionsAndAsksNoRepick)
{
    // Field 1036 picks the page in front. On OK, percentages are divided by 100: 4.3 becomes
    // 0.043, noise 2.5 becomes 0.025, and later picks 250 becomes 2.5. The box tolerance of 2.5 is
    // stored as typed, and untouched fields keep their starting values.
    Edit({"field 1025 4.3", "field 1036 104", "field 1028 2.5", "field 1036 109", "field 1060 250",
          "field 1036 105", "field 1033 4", "check 1034 0", "field 1039 2.5", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(repick, 0);
    EXPECT_FLOAT_EQ(simple.minimumIncrease, 0.043f);
    EXPECT_FLOAT_EQ(simple.spikeThreshold, 0.033f);
    EXPECT_FLOAT_EQ(simple.pulseWidth, 3.0f);
    EXPECT_FLOAT_EQ(hatherly.noise, 0.025f);
    EXPECT_FLOAT_EQ(wavelet.laterPickIncrease, 2.5f);
    EXPECT_FLOAT_EQ(wavelet.minimumAmplitude, 0.1f);
    EXPECT_EQ(box.steps, 4);
    EXPECT_FALSE(box.usePower);
    EXPECT_TRUE(box.useAverage);
    EXPECT_FLOAT_EQ(box.tolerance, 2.5f);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(AutoPickParamsTest, RepickNowNamesThePageInFrontWhichOpensNextTime)
{
    // Button 1037 ends with status 0 and repick set to the page in front: 103→1, 104→2, 105→3,
    // 109→4.
    Edit({"field 1036 105", "button 1037"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(repick, 3);
    Edit({"button 1037"});
    EXPECT_EQ(repick, 3) << "reopened on the box page";
    // OK reports repick 0 but still remembers page 109, so the next Repick Now without a page
    // choice gives 4.
    Edit({"field 1036 109", "button 1"});
    EXPECT_EQ(repick, 0);
    Edit({"button 1037"});
    EXPECT_EQ(repick, 4);
    Edit({"field 1036 104", "button 2"});
    Edit({"button 1037"});
    EXPECT_EQ(repick, 4) << "Cancel does not move the remembered page";
    Edit({"field 1036 103", "button 1037"});
    EXPECT_EQ(repick, 1);
}

TEST_F(AutoPickParamsTest, CancelKeepsEveryRecord)
{
    Edit({"field 1025 9", "field 1036 104", "field 1028 9", "field 1036 105", "field 1029 1", "check 1035 0",
          "field 1036 109", "field 1061 9", "button 2"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(repick, 0);
    EXPECT_FLOAT_EQ(simple.minimumIncrease, 0.043f);
    EXPECT_FLOAT_EQ(hatherly.noise, 0.0191f);
    EXPECT_FLOAT_EQ(box.periodMinimum, 7.0f);
    EXPECT_TRUE(box.useAverage);
    EXPECT_FLOAT_EQ(wavelet.sidelobeDifference, 0.05f);
}

TEST_F(AutoPickParamsTest, OutOfRangeAndEmptiedValuesAreRefusedOnTheirPage)
{
    // Each refusal brings the offending page to the front: "Repick Now" then names it.
    struct Case {
        std::string page, field, bad, good, message;
        int code;
    };
    // In each case, OK is refused with exactly one message, and the offending page comes back to
    // the front. The good value is then typed on that same page, and Repick Now reports that
    // page's code.
    const std::vector<Case> cases = {
        {"105", "1033", "0", "10", "Steps must not be below 1", 3},
        {"105", "1032", "-2", "10", "Number of Maxima to evaluate must not be below 1", 3},
        {"105", "1040", "-1", "1", "Cycles back must not be below 0", 3},
        {"105", "1029", "0", "7", "Period: Min must be above 0", 3},
        {"105", "1029", "20", "7", "The minimum period must not be above the maximum period", 3},
        {"105", "1039", "-5", "5", "Tolerance must not be below 0", 3},
        {"105", "1038", "120", "30", "Percent of Average must not be above 100", 3},
        {"103", "1027", "0", "3", "Width of Pulse (msec) must be above 0", 1},
        {"103", "1026", "\"\"", "3.3", "Please enter a value for Maximum Threshold for Spike (%)", 1},
        {"104", "1028", "-1", "1.91", "Noise as a percentage of trace max must not be below 0", 2},
        {"109", "1061", "101", "5", "Sidelobe differences (% of peak and trough) must not be above 100", 4},
        {"109", "1060", "-1", "400", "Later picks (% larger than last pick) must not be below 0", 4},
    };
    // Cleared each round so that the message check sees only this case's refusal.
    for (const Case& c : cases) {
        KitTranscriptClear();
        // The bad value is typed on its page, the user moves to another page and presses OK.
        Edit({"field 1036 " + c.page, "field " + c.field + " " + c.bad,
              "field 1036 " + (c.page == "103" ? std::string("104") : "103"), "button 1",
              "field " + c.field + " " + c.good, "button 1037"});
        EXPECT_EQ(status, 0) << c.field;
        EXPECT_EQ(repick, c.code) << c.field << ": the refusal's page stays in front";
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
    }
    // Records persist across cases: steps keeps the last good value of 10, and the two period
    // cases leave the minimum at 7.
    EXPECT_EQ(box.steps, 10);
    EXPECT_FLOAT_EQ(box.periodMinimum, 7.0f);
}

TEST_F(AutoPickParamsTest, TrainingRangesAreStoredAsFractionsAndFaultyOnesRefused)
{
    PickTrainingParams training;
    // Each refused OK keeps the dialog open, so the later script lines still reach it. Percent
    // entries are stored divided by 100 (0.5 → 0.005, 0.2 → 0.002), while the pulse width of 40
    // stays as typed.
    KitScriptQueue({"field 1043 0", "button 1", "field 1043 0.5", "field 1048 2", "button 1", "field 1048 40",
                    "field 1041 0.2", "button 1"});
    EditPickTraining(training, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownMessages(),
              (std::vector<std::string>{
                  "The increment of Minimum increase in amplitude must be above 0",
                  "The ending value of Width of Pulse must not be below its starting value"}));
    EXPECT_FLOAT_EQ(training.minimumIncrease[2], 0.002f);
    EXPECT_FLOAT_EQ(training.minimumIncrease[1], 0.06f);
    EXPECT_FLOAT_EQ(training.minimumIncrease[0], 0.005f);
    EXPECT_FLOAT_EQ(training.spikeThreshold[0], 0.006f);
    EXPECT_FLOAT_EQ(training.pulseWidth[1], 40.0f);

    // A cancelled call must leave the whole training record as it was.
    const PickTrainingParams before = training;
    KitScriptQueue({"field 1047 9", "button 2"});
    EditPickTraining(training, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(training.pulseWidth, before.pulseWidth);
}

TEST_F(AutoPickParamsTest, HatherlyTrainingStoresFractions)
{
    float start = 0.01f, end = 0.05f, inc = 0.005f;
    // Typed percentages are divided by 100 (2 → 0.02, 0.25 → 0.0025), and the untouched end of
    // 0.05 comes back unchanged.
    KitScriptQueue({"field 1066 2", "field 1068 0.25", "button 1"});
    EditHatherlyTraining(start, end, inc, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(start, 0.02f);
    EXPECT_FLOAT_EQ(end, 0.05f);
    EXPECT_FLOAT_EQ(inc, 0.0025f);
}

TEST_F(AutoPickParamsTest, BoxTrainingCountsItsParameterSetsAfterEveryChange)
{
    BoxPickParams start, end, inc;
    end.periodMinimum = 9.0f; // (9 - 7) / 1 + 1 = 3
    end.steps = 14;           // (14 - 10) / 2 + 1 = 3
    inc.periodMinimum = 1.0f;
    inc.periodMaximum = inc.tolerance = inc.thresholdOfAverage = inc.thresholdOfMaximum = 1.0f;
    inc.steps = 2;
    inc.maxima = inc.cyclesBack = 1;
    // The count is the product of (end - start) / inc + 1 over the rows. Period minimum (9-7)/1+1
    // = 3 times steps (14-10)/2+1 = 3 gives 9; rows where start equals end add a factor of 1.
    EXPECT_DOUBLE_EQ(BoxTrainingSets(start, end, inc), 9.0);
    end.usePower = false;
    // A flag that differs between start and end doubles the count, because both states are tried:
    // 9 becomes 18, and with Use Average also differing it becomes 36.
    EXPECT_DOUBLE_EQ(BoxTrainingSets(start, end, inc), 18.0);
    end.useAverage = false;
    end.cyclesBack = 7; // the cycles row does not count
    EXPECT_DOUBLE_EQ(BoxTrainingSets(start, end, inc), 36.0);
    end = start;

    // In the dialog: the ending tolerance 5 -> 8 (4 values), then Use Power differs.
    KitScriptQueue({"field 1420 8", "check 1426 0", "button 1"});
    EditBoxPickTraining(start, end, inc, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(end.tolerance, 8.0f);
    EXPECT_FALSE(end.usePower);
    // The dialog's fields stay readable after the call. Tolerance 5 to 8 in steps of 1 gives 4
    // values, times 2 for Use Power, which is the 8 shown.
    WDialogSelect(kDlgBoxPickTraining);
    float shown = 0.0f;
    WDialogGetReal(AutoPickField::kNumberOfPicksInTrainingSession, shown);
    EXPECT_FLOAT_EQ(shown, 8.0f);

    KitScriptQueue({"field 1420 20", "button 2"});
    EditBoxPickTraining(start, end, inc, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(end.tolerance, 8.0f);
}

} // namespace
