// The small dialogs of the shot window and the trace files: the trace range to remove,
// the SEG-Y sample-count positions and the pick-export questions.
#include <gtest/gtest.h>

#include "dialogs/nmo_correction.h"
#include "dialogs/pick_export_dialogs.h"
#include "dialogs/sample_count_dialog.h"
#include "dialogs/trace_prompts.h"
#include "dialogs/trace_range_prompt.h"
#include "kit/kit.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Resets the kit and registers the program's dialogs around each test, so dialogs and queued
// scripts start fresh.
class ShotDialogs : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Selects a dialog and reads one integer field from it. This works after the call has returned
    // because the kit keeps the dialog's last values until it is reset.
    static int IntegerIn(int dialog, int field)
    {
        WDialogSelect(dialog);
        int value = 0;
        WDialogGetInteger(field, value);
        return value;
    }
};

TEST_F(ShotDialogs, ANumberAboveTheIncrementIsRefusedAndAskedAgain)
{
    int first = 1;
    int last = 12;
    int number = 0;
    int increment = 1;
    int status = 99;
    // Fields 1236, 1235, 1240 and 1234 set the first trace, the last trace, the number and the
    // increment. The first OK asks for 3 with an increment of 2 and is refused with a message; the
    // second OK asks for 2 and is accepted.
    KitScriptQueue({"field 1236 2", "field 1235 9", "field 1240 3", "field 1234 2", "button 1", "field 1240 2",
                    "button 1"});
    AskTraceRangeToRemove(first, last, number, increment, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Number to remove must be less than or equal to trace increment"});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 9);
    EXPECT_EQ(number, 2) << "equal to the increment is accepted";
    EXPECT_EQ(increment, 2);

    // The 5 is refused against the increment of 2 and the dialog is then cancelled. Status is -1,
    // yet the number keeps the 5 read on the refused OK.
    KitScriptQueue({"field 1240 5", "button 1", "button 2"});
    AskTraceRangeToRemove(first, last, number, increment, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(number, 5) << "what a refused OK read back stays";
}

TEST_F(ShotDialogs, SampleCountLastBytesFollowTheFirstAndCancelKeepsThePositions)
{
    SampleCountPositions p;
    // Typing 101 as the binary header's first byte makes the dialog show 104 as the last byte, a
    // four-byte span. The Cancel still keeps the stored position of 63.
    KitScriptQueue({"field 1401 101", "button 2"});
    EXPECT_EQ(AskSampleCountPositions(p), -1);
    EXPECT_EQ(IntegerIn(kDlgSampleCountPosition, PickExportField::kSampleCountToByteBinary), 104);
    EXPECT_EQ(p.binaryHeader, 63);

    KitScriptQueue({"button 1"});
    EXPECT_EQ(AskSampleCountPositions(p), 0);
    EXPECT_EQ(p.binaryHeader, 63);
    EXPECT_EQ(p.traceHeader, 197);

    // The trace header's first byte of 181 gives a last byte of 184, and 181 is stored on OK.
    KitScriptQueue({"field 1403 181", "button 1"});
    EXPECT_EQ(AskSampleCountPositions(p), 0);
    EXPECT_EQ(p.traceHeader, 181);
    EXPECT_EQ(IntegerIn(kDlgSampleCountPosition, PickExportField::kSampleCountToByteTrace), 184);
}

TEST_F(ShotDialogs, DeadTracesAreLeftOutUntilAStringIsChosen)
{
    DeadTraceExport choice;
    int status = 99;
    KitScriptQueue({"button 1"});
    AskDeadTraceExport(choice, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(choice.mode, 1) << "mode 0 opens with Do Not Export checked";

    // Radio 1244 selects export as a string, mode 2. The typed string is longer than eight
    // characters and is cut to its first eight.
    KitScriptQueue({"radio 1244", "field 1245 MISSINGTRACE", "button 1"});
    AskDeadTraceExport(choice, status);
    EXPECT_EQ(choice.mode, 2);
    EXPECT_EQ(choice.text, "MISSINGT") << "cut to 8 characters";

    // Cancel discards the radio change, so the mode chosen by the previous OK stays.
    KitScriptQueue({"radio 1243", "button 2"});
    AskDeadTraceExport(choice, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(choice.mode, 2);
}

TEST_F(ShotDialogs, BreakPickFormatIsThePositionOfTheChoice)
{
    int format = 2;
    int status = 99;
    KitScriptQueue({"button 1"});
    AskBreakPickExportFormat(format, status);
    EXPECT_EQ(format, 2);
    // Choosing radio 1187 gives format 3. The first OK showed that an unchanged dialog returns the
    // format it was given.
    KitScriptQueue({"radio 1187", "button 1"});
    AskBreakPickExportFormat(format, status);
    EXPECT_EQ(format, 3);
    KitScriptQueue({"radio 1185", "button 2"});
    AskBreakPickExportFormat(format, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(format, 3);
}

TEST_F(ShotDialogs, RawHeaderWithAnUnknownFormatChecksNoneAndReadsEverythingBack)
{
    TraceRecord r;
    r.NSAMP = 500;
    r.NTRACE = 24;
    r.SAMPINT = 0.25f;
    r.DELAY = -10.0f;
    int start = 3;
    int format = 5;
    int status = 99;
    // Format 5 matches no radio, so none is checked and OK returns format 0. Field 1100 sets the
    // delay and field 1181 the start.
    KitScriptQueue({"field 1100 -5", "field 1181 7", "button 1"});
    AskRawShotHeader(r, start, format, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(format, 0) << "none checked";
    EXPECT_EQ(start, 7);
    EXPECT_FLOAT_EQ(r.DELAY, -5.0f);
    EXPECT_FLOAT_EQ(r.SAMPINT, 0.25f);
    EXPECT_EQ(r.NSAMP, 500);

    format = 2;
    // Cancel leaves the format, the delay and the start as they were, despite the radio and field
    // edits.
    KitScriptQueue({"radio 1171", "field 1100 -1", "button 2"});
    AskRawShotHeader(r, start, format, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(format, 2);
    EXPECT_FLOAT_EQ(r.DELAY, -5.0f);
}

TEST_F(ShotDialogs, WaveletTrainingShowsPercentagesAndOverwriteAnswersTheButton)
{
    // The nine weights are shown as percentages, so typing 50 into field 1151 stores 0.5. The
    // untouched weights pass through the percentage text and are only checked to within 1e-6.
    std::array<float, 9> v = {0.04f, 0.2f, 0.02f, 0.1f, 0.3f, 0.05f, 0.05f, 0.2f, 0.05f};
    int status = 99;
    KitScriptQueue({"field 1151 50", "button 1"});
    EditWaveletPickTraining(v, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    EXPECT_NEAR(v[0], 0.04f, 1e-6f);
    EXPECT_NEAR(v[5], 0.05f, 1e-6f);

    int answer = 0;
    // Pressing the yes-to-all button (1163) of the overwrite question sets the answer to
    // PromptField::kYesToAll.
    KitScriptQueue({"button 1163"});
    AskFileOverwrite("/data/shot1.sg2", answer);
    EXPECT_EQ(answer, PromptField::kYesToAll);
}

TEST_F(ShotDialogs, NmoCorrectionStoresItsThreeValuesOnOk)
{
    NmoParams nmo{10.0f, 1500.0f, 3.0f};
    int status = 99;
    // Cancel discards the velocity typed into field 1205.
    KitScriptQueue({"field 1205 2500", "button 2"});
    EditNmoCorrection(nmo, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(nmo.velocity, 1500.0f);
    // Field 1205 takes the velocity and field 1204 t0; the untouched depth keeps its 3.
    KitScriptQueue({"field 1205 2500", "field 1204 12", "button 1"});
    EditNmoCorrection(nmo, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(nmo.velocity, 2500.0f);
    EXPECT_FLOAT_EQ(nmo.t0, 12.0f);
    EXPECT_FLOAT_EQ(nmo.depth, 3.0f);
}

TEST_F(ShotDialogs, FileOrderButtonsReorderTheList)
{
    std::vector<std::string> names = {"c.sg2", "a.sg2", "b.sg2"};
    int status = 99;
    // Button 1286 reverses the list, turning c, a, b into b, a, c.
    KitScriptQueue({"button 1286", "button 1"});
    AskInputFileOrder(names, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"b.sg2", "a.sg2", "c.sg2"}));
    // Button 1306 sorts the list to a, b, c, and button 1308 then moves the first entry down,
    // giving b, a, c again.
    KitScriptQueue({"button 1306", "button 1308", "button 1"});
    AskInputFileOrder(names, status);
    EXPECT_EQ(names, (std::vector<std::string>{"b.sg2", "a.sg2", "c.sg2"})) << "sorted, the first moved down";
    // A reversal followed by Cancel leaves the names in their previous order.
    KitScriptQueue({"button 1286", "button 2"});
    AskInputFileOrder(names, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(names, (std::vector<std::string>{"b.sg2", "a.sg2", "c.sg2"}));
}

} // namespace
