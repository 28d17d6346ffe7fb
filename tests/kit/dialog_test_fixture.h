// A dialog with one field of every kind, registered fresh for each test, and helpers to
// read the kit's queue.
#pragma once
#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_testing.h"

#include <gtest/gtest.h>
#include <vector>

// Ids of the example dialog: a shot's timing and display options, two tab pages.
enum ExampleIds {
    kExample = 9001,
    kPageTiming = 9002,
    kPageDisplay = 9003,
    kDelay = 1101,  // real, F9.3, 0..1000
    kStack = 1102,  // integer spin, 1..64
    kWiggle = 1103, // radio group of three
    kArea = 1104,
    kBoth = 1105,
    kNormalise = 1106, // check box
    kGain = 1107,      // track bar 0..100
    kTabs = 1108,
    kColour = 1109,    // drop-down
    kGeophones = 1110, // grid: integer, real, real
    kInterval = 1111,  // real on the timing page
    kNote = 1112,      // text on the display page
    kTraces = 1113,    // plain integer 1..9999
};

inline void RegisterExampleDialog()
{
    KitRegisterDialog({kPageTiming,
                       "Timing",
                       {RealField(kInterval, "Sample interval:", "(F8.4)").Unit("ms"),
                        IntegerField(kTraces, "Traces:").Range(1, 9999)}});
    KitRegisterDialog({kPageDisplay, "Display", {TextField(kNote, "Note:")}});
    GridColumnResource offset = Column(ColumnKind::Real, "Offset", 10, "(F9.2)");
    offset.ranged = true;
    offset.lo = -10000;
    offset.hi = 10000;
    KitRegisterDialog({kExample,
                       "Shot Options",
                       {RealField(kDelay, "Delay time:", "(F9.3)").Range(0, 1000).Unit("ms").Box("Recording"),
                        SpinField(kStack, "Stack count:", 1, 64).Value(1).Box("Recording"),
                        RadioButton(kWiggle, "Wiggle", 1).Box("Trace display"),
                        RadioButton(kArea, "Variable area").Box("Trace display"),
                        RadioButton(kBoth, "Wiggle and variable area").Box("Trace display"),
                        CheckBox(kNormalise, "Normalise traces").Box("Trace display"),
                        TrackBar(kGain, "Low gain", "High gain", 0, 100, 10, 1, 10).Box("Trace display"),
                        DropDownList(kColour, "Trace colour:", {"Black", "Blue", "Red"}),
                        TabControl(kTabs, {kPageTiming, kPageDisplay}),
                        GridField(kGeophones,
                                  {Column(ColumnKind::Integer, "Trace", 6),
                                   Column(ColumnKind::Real, "Position", 10, "(F9.2)"), offset},
                                  100, 12),
                        ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                       460});
}

struct Posted {
    int type = 0;
    EventRecord e;
};

// Takes every queued event without waiting.
inline std::vector<Posted> DrainEvents()
{
    std::vector<Posted> all;
    for (;;) {
        Posted p;
        WEventPeek(p.type, p.e);
        if (p.type == 0)
            return all;
        all.push_back(p);
    }
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        KitDialogsReset();
        WDialogBlankValues(9999999, 1.0e20f);
        RegisterExampleDialog();
        WEventTypeEnable(FieldChanged, true);
    }
    void TearDown() override
    {
        KitDialogsReset();
        WEventTypeEnable(FieldChanged, false);
        DrainEvents();
    }
    void ShowExample(int mode = 3)
    {
        WDialogLoad(kExample);
        WDialogShow(-1, -1, 0, mode);
    }
};
