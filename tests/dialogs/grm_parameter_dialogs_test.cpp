// The GRM parameter dialogs and the segment fitting report driven through their dialogs.
#include "dialogs/grm_parameter_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/segment_fit_errors.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Fixture for EditGRMParameters. Each test starts from a reset kit with the program's dialogs
// registered, and from a two-row X-Y table holding 1.5 and 3.0, so the grid tests have known rows
// to edit and compare.
class GrmParameterDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The reset comes before registering, so no dialog state, transcript or queued script from
        // an earlier test carries over into this one.
        KitTestReset();
        RegisterProgramDialogs();
        params.xyCount = 2;
        // The table is allocated before it is indexed; rows are addressed from 1, so the two
        // values sit at indices 1 and 2.
        params.xyTable.Allocate(2);
        params.xyTable(1) = 1.5f;
        params.xyTable(2) = 3.0f;
    }
    void TearDown() override { KitTestReset(); }

    // Runs one whole edit. It clears the transcript so WasShown sees only this call's dialogs,
    // queues the scripted events, then calls EditGRMParameters on the fixture's params, unit and
    // status. The default ranges are empty, which keeps the plain interpretation dialog, as
    // RangesShowOnlyWhenAllThreeAreNonEmpty checks.
    void Edit(const std::vector<std::string>& script, const SegmentLengthRanges& ranges = {})
    {
        KitTranscriptClear();
        KitScriptQueue(script);
        EditGRMParameters(params, ranges, unit, status);
    }
    // True if any transcript line since the last clear is exactly "dialog N shown" for the given
    // dialog.
    static bool WasShown(int dialog)
    {
        const std::vector<std::string>& lines = KitTranscriptLines();
        return std::find(lines.begin(), lines.end(), "dialog " + std::to_string(dialog) + " shown") !=
               lines.end();
    }

    GRMParameters params; // the settings' defaults: TIFIT, VELMAX, MINTI, ISHIFT 0
    // The unit caption passed in. Under "(ft)" the fast-segment unit shows "ft/s"; under "(yd)" it
    // shows "m/s".
    std::string unit = "(m)";
    // 99 is neither 0 nor -1, so each status assertion proves that the call wrote the value.
    int status = 99;
};

TEST_F(GrmParameterDialogsTest, OutOfRangeValuesOpenAsTheirDefaults)
{
    // Two OK presses: the first closes the method options and the second closes the parameters,
    // because Cancel in the options never reaches the parameters. The defaulted TIFIT, VELMAX,
    // MINTI and ISHIFT come back as 5.5, 15000, 4 and 2.
    Edit({"button 1", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.TIFIT, 5.5f);
    EXPECT_FLOAT_EQ(params.VELMAX, 15000.0f);
    EXPECT_EQ(params.MINTI, 4);
    EXPECT_EQ(params.ISHIFT, 2);
    EXPECT_FLOAT_EQ(params.DAFIT, 4.5f) << "valid values stay";
    EXPECT_EQ(params.MINDA, 3);
    EXPECT_EQ(params.velocityAnalysisMethod, 1) << "a method below 1 shows the full GRM analysis";

    // MINDA 0 and 101 return as 3, and VELMAX 99 and 500001 return as 15000. The edges 1, 100 and
    // 100, 500000 stay, so the accepted ranges at opening are 1..100 and 100..500000.
    const struct {
        int minda;
        float velmax;
        int mindaAfter;
        float velmaxAfter;
    } cases[] = {{0, 99, 3, 15000}, {101, 500001, 3, 15000}, {100, 500000, 100, 500000}, {1, 100, 1, 100}};
    for (const auto& c : cases) {
        params.MINDA = c.minda;
        params.VELMAX = c.velmax;
        Edit({"button 1", "button 1"});
        // Streaming the input value into the message names the case that failed.
        EXPECT_EQ(params.MINDA, c.mindaAfter) << c.minda;
        EXPECT_FLOAT_EQ(params.VELMAX, c.velmaxAfter) << c.velmax;
    }
}

TEST_F(GrmParameterDialogsTest, ALargeCountIsKeptUntilTheNextOpening)
{
    // Typing 150 into field 1032 comes back as MINDA 150, above the 100 accepted at opening. Field
    // 1035 given 1001 leaves MINVA at 8.
    Edit({"button 1", "field 1032 150", "field 1035 1001", "button 1"});
    EXPECT_EQ(params.MINDA, 150);
    EXPECT_EQ(params.MINVA, 8) << "the spin stops at 1000";
    // Reopening checks the range again, so the stored 150 falls back to 3.
    Edit({"button 1", "button 1"});
    EXPECT_EQ(params.MINDA, 3);
}

TEST_F(GrmParameterDialogsTest, EditedParametersAreReadBack)
{
    // Set before the edit, so the parameters dialog shows ft/s in its fast-segment unit field.
    unit = "(ft)";
    Edit({"button 1", "field 1033 2.5", "field 1243 3.5", "field 1037 6.5", "field 1242 7", "check 1373 1",
          "field 1374 9000", "check 1039 0", "field 1040 100", "check 1042 1", "radio 1218", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.DAFIT, 2.5f);
    EXPECT_FLOAT_EQ(params.TIFIT, 3.5f);
    EXPECT_FLOAT_EQ(params.VAFIT, 6.5f);
    EXPECT_EQ(params.MINTI, 7);
    EXPECT_TRUE(params.LIGNV);
    EXPECT_FLOAT_EQ(params.VELMAX, 9000);
    EXPECT_FALSE(params.LPLOT);
    EXPECT_FLOAT_EQ(params.PLOTTIME, 100);
    EXPECT_TRUE(params.LWAIT);
    EXPECT_EQ(params.ISHIFT, 1);

    std::string shown;
    // After the call returns, the dialog's fields still hold what they last showed, so selecting
    // the dialog reads that value back.
    WDialogSelect(kDlgGrmInterpretation);
    WDialogGetString(GrmParameterField::kFastSegmentUnit, shown);
    EXPECT_EQ(shown, "ft/s");
    unit = "(yd)";
    Edit({"button 1", "button 1"});
    WDialogSelect(kDlgGrmInterpretation);
    WDialogGetString(GrmParameterField::kFastSegmentUnit, shown);
    EXPECT_EQ(shown, "m/s");
}

TEST_F(GrmParameterDialogsTest, CancelInEitherDialogLeavesTheRecord)
{
    const GRMParameters before = params;
    // Radio 1319 followed by Cancel in the options dialog gives status -1. The parameters dialog
    // never appears, and the method stays as it was.
    Edit({"radio 1319", "button 2"});
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(WasShown(kDlgGrmInterpretation)) << "Cancel in the options skips the parameters";
    EXPECT_EQ(params.velocityAnalysisMethod, before.velocityAnalysisMethod);

    // OK in the options and Cancel in the parameters drops both the radio choice and the field
    // edit. TIFIT also keeps its default-constructed value instead of the 5.5 shown at opening.
    Edit({"radio 1319", "button 1", "field 1032 9", "button 2"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(params.velocityAnalysisMethod, before.velocityAnalysisMethod);
    EXPECT_EQ(params.MINDA, before.MINDA);
    EXPECT_FLOAT_EQ(params.TIFIT, before.TIFIT) << "no replacement is kept after Cancel";
}

TEST_F(GrmParameterDialogsTest, XYGridIsEditableOnlyUnderConstantXY)
{
    // Method 2 enables the grid at opening.
    params.velocityAnalysisMethod = 2;
    // Cell edits are column, row, value: column 2, row 1 takes 7.5 because method 2 opens with the
    // grid enabled.
    Edit({"cell 1318 2 1 7.5", "button 1", "button 1"});
    EXPECT_EQ(params.velocityAnalysisMethod, 2);
    EXPECT_FLOAT_EQ(params.xyTable(1), 7.5f);

    // Other methods disable it until the constant X-Y method is chosen, and again after.
    params.velocityAnalysisMethod = 3;
    // Under method 3 the first edit is ignored. Radio 1317 enables the grid, so row 2 takes 4.0.
    // Radio 1320 disables it again, so row 1 keeps 7.5, and the method ends as 4.
    Edit({"cell 1318 2 1 1.0", "radio 1317", "cell 1318 2 2 4.0", "radio 1320", "cell 1318 2 1 2.0",
          "button 1", "button 1"});
    EXPECT_EQ(params.velocityAnalysisMethod, 4);
    EXPECT_FLOAT_EQ(params.xyTable(1), 7.5f);
    EXPECT_FLOAT_EQ(params.xyTable(2), 4.0f);

    // An emptied X-Y value is refused while it would be used.
    Edit({"radio 1317", "cell 1318 2 2 \"\"", "button 1", "cell 1318 2 2 5.0", "button 1", "button 1"});
    // The OK with row 2 emptied is refused with one message and the dialog stays open. The second
    // OK then takes 5.0, and the final OK closes the parameters.
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.xyTable(2), 5.0f);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please enter a value for XY Value in row 2"});
}

TEST_F(GrmParameterDialogsTest, AnEmptiedFitIsRefused)
{
    // Emptying field 1243 refuses the OK and shows one message. Typing 2.0 is then accepted and
    // comes back as TIFIT.
    Edit({"button 1", "field 1243 \"\"", "button 1", "field 1243 2.0", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.TIFIT, 2.0f);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please enter a value for the Time-Intercept fits"});
}

TEST_F(GrmParameterDialogsTest, RangesShowOnlyWhenAllThreeAreNonEmpty)
{
    // Empty ranges keep the plain dialog.
    Edit({"button 1", "button 1"});
    EXPECT_TRUE(WasShown(kDlgGrmInterpretation));
    EXPECT_FALSE(WasShown(kDlgGrmInterpretationWithRanges));

    // The second range is {2, 2}, so its max is not above its min, and the plain dialog is used.
    Edit({"button 1", "button 1"}, {{3, 9}, {2, 2}, {4, 20}});
    EXPECT_TRUE(WasShown(kDlgGrmInterpretation)) << "one range without max above min";

    // All three ranges have a max above their min, so the ranges dialog opens. The second range's
    // max of 6 fills the time-intercept "available to" field, and that field's state reads 2.
    Edit({"button 1", "button 1"}, {{3, 9}, {2, 6}, {4, 20}});
    EXPECT_TRUE(WasShown(kDlgGrmInterpretationWithRanges));
    WDialogSelect(kDlgGrmInterpretationWithRanges);
    int value = 0;
    WDialogGetInteger(GrmParameterField::kTimeInterceptsAvailableTo, value);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(KitDialogFieldStateOf(GrmParameterField::kTimeInterceptsAvailableTo), 2);
}

TEST_F(GrmParameterDialogsTest, FitReportEndsWithOkCancelOrARevision)
{
    SegmentFitStatistics statistics;
    // Each group takes eight values in brace order; the refracted group's sixth value, 30, appears
    // in the revision case below.
    statistics.directArrival = {0.1f, 2.5f, 1.0f, 1.2f, 3, 12, 10, 2};
    statistics.timeIntercept = {0.2f, 3.5f, 1.5f, 1.7f, 2, 8, 6, 1};
    statistics.refracted = {0.3f, 4.5f, 2.0f, 2.2f, 8, 30, 14, 3};
    statistics.discardedHighVelocity = 4;
    bool revise = true;

    // Button 1 is OK: status 0, and no revision is asked for.
    KitScriptQueue({"button 1"});
    ShowSegmentFitErrors(params, statistics, unit, status, revise);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(revise);
    KitScriptQueue({"button 2"});
    ShowSegmentFitErrors(params, statistics, unit, status, revise);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(revise);

    // Revise runs the parameters with the report's length ranges, and reports their status.
    KitTranscriptClear();
    // Button 1251 asks for a revision. The GRM dialogs then run: OK in the options, MINDA set to
    // 5, then OK. The status comes from those dialogs, the ranges dialog shows 30 as the
    // velocity-analysis max, and the report is closed on return.
    KitScriptQueue({"button 1251", "button 1", "field 1032 5", "button 1"});
    ShowSegmentFitErrors(params, statistics, unit, status, revise);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(revise);
    EXPECT_EQ(params.MINDA, 5);
    EXPECT_TRUE(WasShown(kDlgGrmInterpretationWithRanges));
    WDialogSelect(kDlgGrmInterpretationWithRanges);
    int value = 0;
    WDialogGetInteger(GrmParameterField::kVelocityAnalysisAvailableTo, value);
    EXPECT_EQ(value, 30);
    EXPECT_FALSE(KitDialogShown(kDlgVelocitySegmentFittingErrors));

    // A revision followed by Cancel in the options gives -1. Revise stays true, and MINDA keeps
    // the 5 from before.
    KitScriptQueue({"button 1251", "button 2"});
    ShowSegmentFitErrors(params, statistics, unit, status, revise);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(revise);
    EXPECT_EQ(params.MINDA, 5);
}

} // namespace
