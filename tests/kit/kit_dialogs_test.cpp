/*
 * Checks the dialog layer against one example dialog that the fixture loads or shows: writing and
 * reading every kind of field, the values restored on each load, ranges, field states, and the
 * blank values that empty numeric fields read as. Put, Set and State calls are the program's side
 * and post no events. The KitDialogUser functions and script lines act as the user: each accepted
 * act posts a FieldChanged or PushButton event, in the order the acts happen. Get and Put calls
 * act on the dialog chosen by the last load or WDialogSelect. A modal show runs queued script
 * lines until a button ends it, while the other shows return at once.
 */
#include "dialog_test_fixture.h"
#include "kit/kit_grids.h"

#include <algorithm>
#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using DialogFields = DialogTest;

TEST_F(DialogFields, PutThenGetRoundTripsEveryKind)
{
    ShowExample();
    WDialogPutReal(kDelay, 12.5f);
    WDialogPutInteger(kStack, 8);
    WDialogPutRadioButton(kBoth);
    WDialogPutCheckBox(kNormalise, 1);
    WDialogPutTrackBar(kGain, 70);
    WDialogPutOption(kColour, 3);
    WDialogSetTab(kTabs, kPageDisplay);
    WDialogPutReal(kInterval, 0.25f);
    WDialogPutInteger(kTraces, 48);
    WDialogPutString(kNote, "line 3, hammer source");

    float real = 0;
    int whole = 0;
    std::string text;
    WDialogGetReal(kDelay, real);
    EXPECT_FLOAT_EQ(real, 12.5f);
    std::string shown;
    WDialogGetString(kDelay, shown);
    // Reading a real field as a string gives its formatted text: 12.5 shows as "12.500" with this
    // field's default three decimals.
    EXPECT_EQ(shown, "12.500");
    WDialogGetInteger(kStack, whole);
    EXPECT_EQ(whole, 8);
    // kBoth was put above, and the group read through kWiggle reports kBoth's 1-based position, 3.
    WDialogGetRadioButton(kWiggle, whole);
    EXPECT_EQ(whole, 3);
    WDialogGetCheckBox(kNormalise, whole);
    EXPECT_EQ(whole, 1);
    WDialogGetTrackBar(kGain, whole);
    EXPECT_EQ(whole, 70);
    WDialogGetOption(kColour, whole);
    EXPECT_EQ(whole, 3);
    WDialogGetTab(kTabs, whole);
    EXPECT_EQ(whole, kPageDisplay);
    WDialogGetReal(kInterval, real);
    EXPECT_FLOAT_EQ(real, 0.25f);
    WDialogGetInteger(kTraces, whole);
    EXPECT_EQ(whole, 48);
    WDialogGetString(kNote, text);
    EXPECT_EQ(text, "line 3, hammer source");
}

TEST_F(DialogFields, ResourceGivesInitialValuesAfterEveryLoad)
{
    ShowExample();
    WDialogPutCheckBox(kNormalise, 1);
    WDialogPutRadioButton(kArea);
    // Loading again restores the resource's values over the earlier puts: checkbox 0, radio
    // position 1, option 1 and the timing tab.
    WDialogLoad(kExample);
    int value = -1;
    WDialogGetCheckBox(kNormalise, value);
    EXPECT_EQ(value, 0);
    WDialogGetRadioButton(kBoth, value);
    EXPECT_EQ(value, 1);
    WDialogGetOption(kColour, value);
    EXPECT_EQ(value, 1);
    WDialogGetTab(kTabs, value);
    EXPECT_EQ(value, kPageTiming);
}

TEST_F(DialogFields, RealComesBackAsShown)
{
    // The program reads what the user sees: a value is only as precise as its field.
    WDialogLoad(kExample);
    WDialogPutReal(kDelay, 0.03125f);
    float value = 0;
    // The default three-decimal format stores 0.03125 as "0.031", so that is what is read back;
    // under "(1PE13.5)" it shows as 3.12500E-02 and reads back exactly.
    WDialogGetReal(kDelay, value);
    EXPECT_FLOAT_EQ(value, 0.031f);
    WDialogPutReal(kDelay, 0.03125f, "(1PE13.5)");
    WDialogGetReal(kDelay, value);
    EXPECT_FLOAT_EQ(value, 0.03125f);
}

TEST_F(DialogFields, EmptyNumericFieldsReadAsTheBlankValues)
{
    WDialogLoad(kExample);
    WDialogPutString(kDelay, "");
    WDialogPutString(kTraces, "");
    float real = 0;
    int whole = 0;
    WDialogGetReal(kDelay, real);
    WDialogGetInteger(kTraces, whole);
    // Empty fields read as the blank values, 1.0e20 and 9999999, until WDialogBlankValues replaces
    // them; its integer comes first and its real second.
    EXPECT_FLOAT_EQ(real, 1.0e20f);
    EXPECT_EQ(whole, 9999999);
    WDialogBlankValues(200000000, 5.0e19f);
    WDialogGetReal(kDelay, real);
    WDialogGetInteger(kTraces, whole);
    EXPECT_FLOAT_EQ(real, 5.0e19f);
    EXPECT_EQ(whole, 200000000);
}

TEST_F(DialogFields, OutOfRangeIntegerIsRefused)
{
    ShowExample();
    WDialogPutInteger(kStack, 5);
    WDialogPutInteger(kStack, 65); // above the spin's range
    int value = 0;
    WDialogGetInteger(kStack, value);
    // The refused put of 65 left the earlier 5 in place, and the refused 0 below likewise keeps
    // 10.
    EXPECT_EQ(value, 5);
    WDialogPutInteger(kTraces, 10);
    WDialogPutInteger(kTraces, 0); // below the plain field's range
    WDialogGetInteger(kTraces, value);
    EXPECT_EQ(value, 10);

    // A range set at run time narrows what the user may type.
    WDialogRangeInteger(kStack, 1, 4);
    // User input returns -1 when refused and 0 when stored, so "4" becomes the field's value under
    // the narrowed range 1 to 4.
    EXPECT_EQ(KitDialogUserField(kStack, "5"), -1);
    EXPECT_EQ(KitDialogUserField(kStack, "4"), 0);
    WDialogGetInteger(kStack, value);
    EXPECT_EQ(value, 4);
    // Besides text that is not a number, the real field refuses 1000.5, which lies outside the
    // range it has.
    EXPECT_EQ(KitDialogUserField(kDelay, "1000.5"), -1);
    EXPECT_EQ(KitDialogUserField(kDelay, "ten"), -1);
    EXPECT_EQ(KitDialogUserField(kDelay, "2.5"), 0);
}

TEST_F(DialogFields, RadioGroupReportsNoneAndChecksOnlyOne)
{
    WDialogLoad(kExample);
    int position = -1;
    WDialogGetRadioButton(kArea, position); // any member names the group
    EXPECT_EQ(position, 1);
    WDialogPutRadioButton(kArea);
    WDialogGetRadioButton(kWiggle, position);
    EXPECT_EQ(position, 2);
    int checked = 0;
    WDialogGetCheckBox(kWiggle, checked);
    EXPECT_EQ(checked, 0);
}

TEST_F(DialogFields, StatesDecideWhatTheUserMayDo)
{
    ShowExample();
    struct StateCase {
        int state;
        int accepted;
    };
    // Only state 1 lets the user type into the field. States 0, 2 and 3 refuse the input with -1,
    // and each state reads back as it was set.
    for (StateCase c : {StateCase{0, -1}, StateCase{1, 0}, StateCase{2, -1}, StateCase{3, -1}}) {
        WDialogFieldState(kDelay, c.state);
        EXPECT_EQ(KitDialogFieldStateOf(kDelay), c.state);
        EXPECT_EQ(KitDialogUserField(kDelay, "3.0"), c.accepted) << "state " << c.state;
    }
    WDialogFieldState(kArea, 0);
    EXPECT_EQ(KitDialogUserRadio(kArea), -1);
    // An id that names no field reports state -1.
    EXPECT_EQ(KitDialogFieldStateOf(4242), -1);
}

TEST_F(DialogFields, LabelsTakeTextsAndTitleChanges)
{
    WDialogLoad(kExample);
    WDialogPutString(kNormalise, "Normalise each trace");
    std::string text;
    WDialogGetString(kNormalise, text);
    EXPECT_EQ(text, "Normalise each trace");
    WDialogTitle("Shot 12 Options");
    WDialogSelect(4242); // nothing loaded under it: calls do nothing
    WDialogPutString(kNormalise, "x");
    WDialogSelect(kExample);
    WDialogGetString(kNormalise, text);
    // The text survives because the put made while 4242 was selected reached no dialog.
    EXPECT_EQ(text, "Normalise each trace");
}

using DialogEvents = DialogTest;

TEST_F(DialogEvents, ProgramPutsRaiseNoFieldChange)
{
    ShowExample();
    // Draining first throws away whatever the show posted, so only the calls below are counted.
    DrainEvents();
    WDialogPutReal(kDelay, 3.0f);
    WDialogPutInteger(kStack, 2);
    WDialogPutRadioButton(kArea);
    WDialogPutCheckBox(kNormalise, 1);
    WDialogPutTrackBar(kGain, 30);
    WDialogPutOption(kColour, 2);
    WDialogSetTab(kTabs, kPageDisplay);
    WDialogSetField(kStack);
    WDialogFieldState(kGain, 0);
    EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(DialogEvents, UserActsArriveAsFieldChangedInOneOrder)
{
    ShowExample();
    DrainEvents();
    ASSERT_EQ(KitDialogUserField(kDelay, "4.5"), 0);
    ASSERT_EQ(KitDialogUserCheck(kNormalise, 1), 0);
    ASSERT_EQ(KitDialogUserField(kGain, "40"), 0);
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 3u);
    const int fields[] = {kDelay, kNormalise, kGain};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, FieldChanged);
        EXPECT_EQ(events[i].e.win, kExample);
        EXPECT_EQ(events[i].e.value1, fields[i]); // the field changed
        EXPECT_EQ(events[i].e.value2, fields[i]); // the field the user is in
    }
    float delay = 0;
    WDialogGetReal(kDelay, delay);
    EXPECT_FLOAT_EQ(delay, 4.5f);

    // While the program has field changes switched off, nothing is reported.
    WEventTypeEnable(FieldChanged, false);
    ASSERT_EQ(KitDialogUserRadio(kBoth), 0);
    EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(DialogEvents, EscapeAndCloseMeanCancelAndKeepTheDialog)
{
    ShowExample(2);
    DrainEvents();
    // Key 27 posts PushButton 2 and key 13 posts PushButton 1, in that order, and neither one
    // hides the dialog.
    ASSERT_EQ(KitDialogUserKey(27), 0);
    ASSERT_EQ(KitDialogUserKey(13), 0);
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PushButton);
    EXPECT_EQ(events[0].e.win, kExample);
    EXPECT_EQ(events[0].e.value1, 2);
    EXPECT_EQ(events[1].type, PushButton);
    EXPECT_EQ(events[1].e.value1, 1);
    EXPECT_TRUE(KitDialogShown(kExample)); // the program decides when it goes
}

TEST_F(DialogEvents, SemiModelessButtonArrivesWhileMainWindowEventsFlow)
{
    ShowExample(3); // returns at once
    EXPECT_TRUE(KitDialogShown(kExample));
    DrainEvents();
    EventRecord redraw;
    redraw.win = 0;
    // The Expose is posted before the user's button, and WEventWait hands both back in posted
    // order while the dialog stays shown.
    KitPostEvent(Expose, redraw);
    ASSERT_EQ(KitDialogUserButton(2), 0);
    int type = 0;
    EventRecord e;
    WEventWait(type, e);
    EXPECT_EQ(type, Expose);
    EXPECT_EQ(e.win, 0);
    WEventWait(type, e);
    EXPECT_EQ(type, PushButton);
    EXPECT_EQ(e.win, kExample);
    EXPECT_EQ(e.value1, 2);
}

TEST_F(DialogEvents, ModalDialogReadsItsExitFromTheQueue)
{
    KitTranscriptClear();
    EventRecord earlier;
    earlier.win = 0;
    earlier.value1 = 40018;
    KitPostEvent(MenuSelect, earlier); // queued before the dialog: kept for after it
    // While the modal show waits, the script fills field 1101 (kDelay) with 2.5, and then button 1
    // ends the show. That button is what WDialogQuery(1) reports, and the dialog is hidden
    // afterwards. Of all the queued events, only the MenuSelect posted earlier is left.
    KitScriptQueue({"field 1101 2.5", "button 1"});
    WDialogLoad(kExample);
    WDialogShow(-1, -1, 0, 1);
    EXPECT_EQ(WDialogQuery(1), 1);
    EXPECT_FALSE(KitDialogShown(kExample));
    float value = 0;
    WDialogGetReal(kDelay, value);
    EXPECT_FLOAT_EQ(value, 2.5f);
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MenuSelect);
    EXPECT_EQ(events[0].e.value1, 40018);
    const std::vector<std::string>& lines = KitTranscriptLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dialog 9001 shown"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dialog 9001 hidden"), lines.end());
}

TEST_F(DialogEvents, ModalCloseBoxAnswersCancel)
{
    KitScriptQueue({"button 2"});
    WDialogLoad(kExample);
    WDialogShow(-1, -1, 0, 1);
    // Button 2, the close box, ends the modal show with 2 as its answer.
    EXPECT_EQ(WDialogQuery(1), 2);
}

TEST_F(DialogEvents, ScriptLinesActOnTheShownDialog)
{
    ShowExample();
    DrainEvents();
    std::string error;
    // Script lines name fields by their numeric ids. Each accepted line posts one event, which
    // gives four here, and the refused lines post none.
    EXPECT_EQ(KitScriptRun("radio 1104", error), 0) << error;
    EXPECT_EQ(KitScriptRun("check 1106 1", error), 0) << error;
    EXPECT_EQ(KitScriptRun("field 1109 2", error), 0) << error;
    EXPECT_EQ(KitScriptRun("cell 1110 2 3 125.5", error), 0) << error;
    EXPECT_EQ(KitScriptRun("field 1102 99", error), -1); // outside 1..64
    EXPECT_EQ(error, "field 1102 refused the value");
    // A check value of 2 is refused, and so is a button id the dialog does not have.
    EXPECT_EQ(KitScriptRun("check 1106 2", error), -1);
    EXPECT_EQ(KitScriptRun("button 4242", error), -1);
    int value = 0;
    WDialogGetRadioButton(kWiggle, value);
    EXPECT_EQ(value, 2);
    WDialogGetOption(kColour, value);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(DrainEvents().size(), 4u);
}

// A field line with no dialog on show names that, not a refused value: a loaded dialog
// that was never shown, or one hidden again, is not open.
TEST_F(DialogEvents, FieldLineWithoutAShownDialogSaysNoDialogIsOpen)
{
    std::string error;
    WDialogLoad(kExample);
    // A dialog that is only loaded counts as not open, and so does one hidden again; either way
    // the script gives this message.
    EXPECT_EQ(KitScriptRun("field 1101 2.5", error), -1);
    EXPECT_EQ(error, "no dialog is open for field 1101");
    ShowExample();
    WDialogHide();
    EXPECT_EQ(KitScriptRun("field 1102 4", error), -1);
    EXPECT_EQ(error, "no dialog is open for field 1102");
    ShowExample();
    EXPECT_EQ(KitScriptRun("field 1102 4", error), 0) << error;
}

TEST_F(DialogEvents, ScriptEmptiesAFieldOrCellWithTwoQuotes)
{
    ShowExample();
    WDialogPutReal(kDelay, 12.5f);
    WGridPutCellReal(kGeophones, 2, 3, 7.0f);
    std::string error;
    // Two quotes empty the field and the cell. The field then reads as the real blank value, 1e20,
    // and WInfoGridCell with 1 reports 0 for the cell.
    EXPECT_EQ(KitScriptRun("field 1101 \"\"", error), 0) << error;
    EXPECT_EQ(KitScriptRun("cell 1110 2 3 \"\"", error), 0) << error;
    float real = 0;
    WDialogGetReal(kDelay, real);
    EXPECT_EQ(real, 1e20f);
    EXPECT_EQ(WInfoGridCell(kGeophones, 2, 3, 1), 0);
}

TEST_F(DialogEvents, DialogPositionIsReported)
{
    WDialogLoad(kExample);
    WDialogShow(40, 60, 0, 2);
    // Queries 6 and 7 report the x and y that were given to WDialogShow.
    EXPECT_EQ(WDialogQuery(6), 40);
    EXPECT_EQ(WDialogQuery(7), 60);
    // KitSetCommonDialogAnswer sets the value that query 4 returns.
    KitSetCommonDialogAnswer(1);
    EXPECT_EQ(WDialogQuery(4), 1);
    WDialogHide();
    EXPECT_FALSE(KitDialogShown(kExample));
    WDialogUnload();
    float value = -1;
    WDialogGetReal(kDelay, value); // unloaded: nothing to read
    // The read leaves the variable at -1, since no dialog is loaded to answer it.
    EXPECT_FLOAT_EQ(value, -1);
}

TEST_F(DialogEvents, SnapshotShowsTheDialog)
{
    ShowExample(2);
    WDialogPutReal(kDelay, 12.5f);
    WDialogPutInteger(kStack, 4);
    WDialogPutTrackBar(kGain, 60);
    const int traces[] = {1, 2, 3, 4, 5, 6};
    const float positions[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
    WDialogSelect(kExample);
    WGridPutInteger(kGeophones, 1, traces, 6);
    WGridPutReal(kGeophones, 2, positions, 6);
    std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrail-dialog-example.png";
    // KESTRAIL_DIALOG_SNAPSHOT names where to keep a copy (the docs picture).
    const char* keep = std::getenv("KESTRAIL_DIALOG_SNAPSHOT");
    // The image is written to the path in the variable when it is set, and to the temp file
    // otherwise; the size check only requires more than 1000 bytes.
    ASSERT_EQ(KitDialogSnapshot(keep ? keep : file.string()), 0);
    EXPECT_GT(std::filesystem::file_size(keep ? std::filesystem::path(keep) : file), 1000u);
}

} // namespace
