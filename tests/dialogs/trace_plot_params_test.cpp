/*
 * Drives EditTracePlotParams through scripted clicks and checks how a TRPARMS record is shown in
 * the trace plotting dialog and read back into it. The third argument is the maximum the dialog
 * shows and stores when the record has no fixed maximum of its own. Radio and Real read the
 * dialog's state after the call has returned. The fixture resets the kit around each test, so
 * scripts and dialog contents do not carry over.
 */
#include <gtest/gtest.h>

#include "dialogs/trace_plot_params.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

using namespace TracePlotField;

namespace {

class TracePlotParams : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    static int Radio(int first)
    {
        WDialogSelect(kDlgTracePlotting);
        int position = -1;
        WDialogGetRadioButton(first, position);
        return position;
    }
    static float Real(int field)
    {
        WDialogSelect(kDlgTracePlotting);
        float value = -1;
        WDialogGetReal(field, value);
        return value;
    }
};

} // namespace

TEST_F(TracePlotParams, ShowsTheRecordAndReadsItBack)
{
    TRPARMS p;
    // gainMethod 0 is shown at position 1 of the kGlobalMax group and read back as 1. An agcWindow
    // of 0.3 is shown as 30, so the field holds the window times 100.
    p.gainMethod = 0;
    // A timeLines of 7 comes back as 3 from an untouched OK, and a byPosition of -1 is checked
    // only in its low bit.
    p.timeLines = 7;
    p.agcWindow = 0.3f;
    p.byPosition = -1;
    p.vertical = 0;
    int status = 5;
    KitScriptQueue({"button 1"});
    EditTracePlotParams(p, status, 1250.0f);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Radio(kGlobalMax), 1);
    EXPECT_FLOAT_EQ(Real(kAgcWindowLength), 30.0f);
    EXPECT_EQ(p.gainMethod, 1);
    EXPECT_EQ(p.timeLines, 3);
    EXPECT_FLOAT_EQ(p.agcWindow, 0.3f);
    EXPECT_EQ(p.byPosition & 1, 1);
    EXPECT_EQ(p.vertical, 0);
    EXPECT_EQ(p.variableArea & 1, 1);
    // Without a fixed maximum the shown default becomes the stored one; the switch stays off.
    EXPECT_EQ(p.fixedMaximum, 0);
    EXPECT_FLOAT_EQ(p.maximum, 1250.0f);

    // With the fixed-maximum switch checked, the typed 99 is stored and shown in place of the 7.0
    // passed in. The AGC field's 45 is stored as 0.45, divided by 100.
    KitScriptQueue({"check 1001 1", "check 1225 1", "field 1226 99", "radio 1006", "radio 1023",
                    "field 1017 45", "field 1015 1.5", "field 1016 3", "button 1"});
    EditTracePlotParams(p, status, 7.0f);
    EXPECT_EQ(p.vertical & 1, 1);
    EXPECT_EQ(p.fixedMaximum & 1, 1);
    EXPECT_FLOAT_EQ(p.maximum, 99.0f);
    EXPECT_EQ(p.gainMethod, 3);
    EXPECT_EQ(p.byPosition, 0);
    EXPECT_FLOAT_EQ(p.agcWindow, 0.45f);
    EXPECT_FLOAT_EQ(p.overlap, 1.5f);
    EXPECT_FLOAT_EQ(p.clip, 3.0f);
    EXPECT_FLOAT_EQ(Real(kGlobalMaxValue), 99.0f); // fixed: its own maximum shown
}

TEST_F(TracePlotParams, TheTraceRangeComesBackOnlyInOrder)
{
    struct Case {
        const char* first;
        const char* last;
        int firstAfter, lastAfter;
    } cases[] = {{"field 1223 5", "field 1224 5", 5, 5},
                 {"field 1223 9", "field 1224 5", 0, 0},
                 {"field 1223 2", "field 1224 12", 2, 12}};
    // A first trace above the last one stores 0 for both ends, while equal or ascending values are
    // kept as typed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        TRPARMS p;
        int status = 5;
        KitScriptQueue({"radio 1222", c.first, c.last, "button 1"});
        EditTracePlotParams(p, status, 1.0f);
        EXPECT_EQ(p.firstTrace, c.firstAfter);
        EXPECT_EQ(p.lastTrace, c.lastAfter);
    }
    // A stored range of 3 to 8 puts the kAllTraces group at position 2, and choosing its first
    // button clears both ends to 0.
    TRPARMS p;
    p.firstTrace = 3;
    p.lastTrace = 8;
    int status = 5;
    KitScriptQueue({"button 2"});
    EditTracePlotParams(p, status, 1.0f);
    EXPECT_EQ(Radio(kAllTraces), 2);
    EXPECT_EQ(status, -1);
    KitScriptQueue({"radio 1221", "button 1"});
    EditTracePlotParams(p, status, 1.0f);
    EXPECT_EQ(p.firstTrace, 0);
    EXPECT_EQ(p.lastTrace, 0);

    // Cancel leaves everything.
    TRPARMS q;
    KitScriptQueue({"radio 1006", "field 1017 50", "check 1002 0", "button 2"});
    EditTracePlotParams(q, status, 1.0f);
    EXPECT_EQ(status, -1);
    // q is compared with a fresh TRPARMS, so these checks hold whatever the defaults are.
    EXPECT_EQ(q.gainMethod, TRPARMS{}.gainMethod);
    EXPECT_FLOAT_EQ(q.agcWindow, TRPARMS{}.agcWindow);
    EXPECT_EQ(q.variableArea, TRPARMS{}.variableArea);
}
