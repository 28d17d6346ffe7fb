/*
 * Drives the trace output and input option dialogs with scripted user actions and checks the
 * values each dialog function writes back into its reference arguments. Each test queues a script
 * with KitScriptQueue before calling the dialog function, and the call plays that script. In these
 * scripts, ending with button 1 leaves status at 0 and ending with button 2 leaves it at -1. The
 * fixture resets the kit and registers the program's dialogs before each test, and resets the kit
 * again afterwards, so queued scripts and dialog contents do not carry over between tests. Dialogs
 * keep their state after the function returns, which lets Shown read what a dialog displayed.
 */
#include <gtest/gtest.h>

#include "dialogs/ascii_trace_output.h"
#include "dialogs/trace_output_params.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "tracefiles/read_trace_file.h"

using namespace TraceOutputField;

namespace {

class TraceOutputDialogs : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // The position checked in the radio group starting at first, in dialog.
    static int Shown(int dialog, int first)
    {
        // WDialogGetRadioButton works on whichever dialog is selected, so the select must come
        // first. Positions count from 1, and 0 means no button in the group is checked, as the
        // format 4 check below shows.
        WDialogSelect(dialog);
        int position = -1;
        WDialogGetRadioButton(first, position);
        return position;
    }
};

} // namespace

TEST_F(TraceOutputDialogs, SegyFloatIsAlwaysWrittenMostSignificantByteFirst)
{
    // Each case gives the format and byte order passed in, the script to play, and the status,
    // format, byte order and EBCDIC flag expected back.
    struct Case {
        int format;
        bool msb;
        std::vector<std::string> script;
        int status, formatAfter;
        bool msbAfter, ebcdicAfter;
    } cases[] = {
        // Format 0 shows float and MSB, and MsbFirst is set even after Cancel.
        {0, false, {"button 2"}, -1, 0, true, false},
        // Clicking LSB with float checked puts MSB back.
        {1, true, {"radio 1174", "button 1"}, 0, 1, true, false},
        {2, false, {"radio 1170", "radio 1174", "button 1"}, 0, 2, false, false},
        {2, false, {"radio 1169", "radio 1174", "button 1"}, 0, 1, true, false},
        {3, true, {"radio 1174", "radio 1173", "button 1"}, 0, 3, false, true},
        // A format above 3 checks none; OK without a choice stores 0.
        {4, false, {"button 1"}, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // status starts at 5, a value no case expects, so each passing check proves that the call
        // wrote it.
        int format = c.format, status = 5;
        bool msb = c.msb, ebcdic = false;
        KitScriptQueue(c.script);
        EditSEGYOutputParams(format, msb, ebcdic, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(format, c.formatAfter);
        EXPECT_EQ(msb, c.msbAfter);
        EXPECT_EQ(ebcdic, c.ebcdicAfter);
    }
    // After Cancel the radio groups still show what was put up. Format 0 checks the first float
    // button. The byte order group shows position 2 although msb was passed as false. EBCDIC true
    // shows position 1.
    int format = 0, status = 5;
    bool msb = false, ebcdic = true;
    KitScriptQueue({"button 2"});
    EditSEGYOutputParams(format, msb, ebcdic, status);
    EXPECT_EQ(Shown(kDlgSegyOutput, kFloat32), 1);
    EXPECT_EQ(Shown(kDlgSegyOutput, kLeastSignificantByteFirst), 2);
    EXPECT_EQ(Shown(kDlgSegyOutput, kEbcdic), 1);
    // A format of 4 leaves the float group with no button checked.
    format = 4;
    KitScriptQueue({"button 2"});
    EditSEGYOutputParams(format, msb, ebcdic, status);
    EXPECT_EQ(Shown(kDlgSegyOutput, kFloat32), 0);
}

TEST_F(TraceOutputDialogs, Seg2TakesTheChoicesAsMade)
{
    // Unlike the SEG-Y dialog, SEG-2 keeps a false byte order alongside the float format. The
    // Cancel below then leaves all three values from this OK.
    int format = 0, status = 5;
    bool msb = true, removeDelay = false;
    KitScriptQueue({"radio 1174", "check 1193 1", "button 1"});
    EditSEG2OutputParams(format, msb, removeDelay, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(format, 1);
    EXPECT_FALSE(msb); // float with LSB first is accepted
    EXPECT_TRUE(removeDelay);

    KitScriptQueue({"radio 1171", "radio 1175", "check 1193 0", "button 2"});
    EditSEG2OutputParams(format, msb, removeDelay, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(format, 1);
    EXPECT_FALSE(msb);
    EXPECT_TRUE(removeDelay);

    // A format of 9 comes back as 3 after an OK with no format clicked, whereas the SEG-Y dialog
    // returned 0 for its format 4.
    format = 9;
    KitScriptQueue({"check 1193 0", "button 1"});
    EditSEG2OutputParams(format, msb, removeDelay, status);
    EXPECT_EQ(format, 3);
    EXPECT_FALSE(removeDelay);
}

TEST_F(TraceOutputDialogs, AsciiLabelsShowAndComeBack)
{
    // Default options come back from an untouched OK with ColumnLabels set to 4.
    AsciiTraceOutputOptions options;
    int status = 5;
    KitScriptQueue({"button 1"});
    EditAsciiTraceOutput(options, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(options.ColumnLabels, 4);

    KitScriptQueue({"radio 1262", "check 1265 1", "check 1266 1", "button 1"});
    EditAsciiTraceOutput(options, status);
    EXPECT_EQ(options.ColumnLabels, 2);
    EXPECT_TRUE(options.TimeColumn && options.PositionRow);

    // Cancel keeps ColumnLabels and TimeColumn from the previous OK, while the dialog itself still
    // reads position 1 in the group starting at kNoBlankNames.
    KitScriptQueue({"radio 1261", "check 1265 0", "button 2"});
    EditAsciiTraceOutput(options, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(options.ColumnLabels, 2);
    EXPECT_TRUE(options.TimeColumn);
    EXPECT_EQ(Shown(kDlgAsciiFileCreation, kNoBlankNames), 1);
}

TEST_F(TraceOutputDialogs, InputOptionDialogsReadEveryFieldBack)
{
    // The scripted checks change three of the four flags and leave the first one, which goes in as
    // true and comes back true.
    bool msb = true, text = false, binary = true, trace = false;
    int status = 5;
    KitScriptQueue({"check 1179 1", "check 1180 0", "check 1182 1", "button 1"});
    AskNonCompliantSegyInput(msb, text, binary, trace, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(msb); // shown as position 2, read back as true
    EXPECT_TRUE(text);
    EXPECT_FALSE(binary);
    EXPECT_TRUE(trace);

    UserTraceLayout layout;
    // A sampleFormat of 7 comes back as 4 after the script's radio click, and every typed field,
    // including the negative real -2.5, is read into the layout.
    layout.sampleFormat = 7;
    KitScriptQueue({"field 1164 3200", "field 1165 240", "field 1166 24", "field 1167 1000", "field 1168 2",
                    "field 1176 -2.5", "field 1177 5", "radio 1175", "button 1"});
    AskUserTraceFormat(layout, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(layout.fileHeaderBytes, 3200);
    EXPECT_EQ(layout.traceHeaderBytes, 240);
    EXPECT_EQ(layout.traceCount, 24);
    EXPECT_EQ(layout.sampleCount, 1000);
    EXPECT_EQ(layout.firstTrace, 2);
    EXPECT_FLOAT_EQ(layout.firstPosition, -2.5f);
    EXPECT_FLOAT_EQ(layout.positionIncrement, 5.0f);
    EXPECT_EQ(layout.sampleFormat, 4); // shown as 8-bit
    EXPECT_TRUE(layout.msbFirst);
}

TEST_F(TraceOutputDialogs, MergeNamesFollowTheInputFormat)
{
    // Both input formats get the same script, and only the names text the dialog shows in
    // kNameFromTraceNumbers differs between them.
    for (int format : {kFormatSuspens, kFormatSeg2}) {
        std::string stem = "LINE";
        int merge = 1, status = 5;
        KitScriptQueue({"radio 1189", "field 1190 PROFILE", "button 1"});
        AskTraceMergeParams(stem, format, merge, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(stem, "PROFILE");
        EXPECT_EQ(merge, 2);
        WDialogSelect(kDlgTraceFileMerge);
        std::string names;
        WDialogGetString(kNameFromTraceNumbers, names);
        EXPECT_EQ(names, format == kFormatSuspens ? "H1, H1R, V1, H2, H2R, V2" : "Trc001, Trc002, ...");
    }
    // Cancelling with button 2 and with button 1192 both give status -1. Both leave the stem and
    // merge choice as passed, even though a radio click and a new name came first.
    for (const char* end : {"button 2", "button 1192"}) {
        std::string stem = "LINE";
        int merge = 1, status = 5;
        KitScriptQueue({"radio 1189", "field 1190 OTHER", end});
        AskTraceMergeParams(stem, kFormatSeg2, merge, status);
        EXPECT_EQ(status, -1) << end;
        EXPECT_EQ(stem, "LINE");
        EXPECT_EQ(merge, 1);
    }
}
