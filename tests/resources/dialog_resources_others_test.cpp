// The dialogs of the shell, the text imports and exports, the long runs and the GRM X-Y
// Analysis window: they build, and their ids, texts, states and ranges are the ones the
// program's routines address.
// Ids are written as numbers on purpose: these tests pin the values scripts use.
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_testing.h"
#include "dialog_field_cases.h"
#include "resources/dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class OtherDialogs : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        KitDialogsReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitDialogsReset(); }
};

const int kOurs[] = {224, 215, 212, 114, 134, 167, 209, 196, 223, 135, 150, 152, 192};

TEST_F(OtherDialogs, EachBuildsShowsAndUnloads)
{
    for (int id : kOurs) {
        WDialogLoad(id);
        WDialogSelect(id);
        WDialogShow(-1, -1, 0, 2);
        EXPECT_TRUE(KitDialogShown(id)) << "dialog " << id;
        WDialogHide();
        EXPECT_FALSE(KitDialogShown(id)) << "dialog " << id;
        WDialogUnload();
    }
}

// What a routine reads or shows, by dialog and field: the state and, where the field has
// one, its text as the program sees it.
const FieldCase kFields[] = {
    {224, 1381, 2, ""},
    {224, 1093, 2, ""},
    {224, 1382, 1, ""},
    {224, 1380, 1, "Browse..."},
    {224, 1379, 1, "Use new path for this file only"},
    {224, 1221, 1, "Use this path for All files"},
    {134, 1043, 2, ""},
    {134, 1046, 1, "Start Reading at Row:"},
    {134, 1048, 1, "Stop Reading at Row:"},
    {134, 1200, 1, "Mask"},
    {134, 1202, 1, "Exclude"},
    {134, 1314, 1, "Millisec"},
    {134, 1315, 1, "Seconds"},
    {134, 1194, 1, "1"},
    {134, 1199, 1, "4"},
    {167, 1043, 2, ""},
    {167, 1046, 1, "Start Reading at Row:"},
    {167, 1240, 1, "0"},
    {209, 1354, 1, "1"},
    {209, 1355, 1, "3"},
    {209, 1194, 1, "2"},
    {209, 1043, 2, ""},
    {196, 1315, 1, "Seconds"},
    {223, 1378, 1, "0.0000"},
    {223, 1377, 1, "0.0000"},
    {150, 1051, 1, nullptr},
    {150, 2, 1, "CANCEL"},
    {135, 1201, 1, nullptr},
    {135, 2, 1, "Cancel"},
    {152, 1017, 2, ""},
    {152, 1020, 2, ""},
    {152, 1019, 2, ""},
    {152, 1026, 2, ""},
    {152, 1027, 2, ""},
    {152, 2, 1, "CANCEL"},
    {192, 1216, 1, nullptr},
    {192, 1293, 1, nullptr},
    {192, 1294, 1, nullptr},
    {192, 1302, 1, ""},
    {192, 1301, 1, ""},
    {192, 1303, 1, ""},
    {192, 1304, 1, ""},
    {192, 1305, 1, ""},
    {192, 1, 1, "OK"},
    {192, 2, 1, "Cancel"},
};

TEST_F(OtherDialogs, FieldsHaveTheirStatesAndTexts)
{
    ExpectFieldCases(kFields);
}

TEST_F(OtherDialogs, RadioGroupsStartAtTheirFirstChoice)
{
    const struct {
        int dialog, field, position;
    } cases[] = {{224, 1379, 1}, {224, 1221, 1}, {134, 1200, 1}, {134, 1315, 1}, {196, 1314, 1}};
    for (const auto& c : cases) {
        WDialogLoad(c.dialog);
        int position = -1;
        WDialogGetRadioButton(c.field, position);
        EXPECT_EQ(position, c.position) << "dialog " << c.dialog << " field " << c.field;
        WDialogUnload();
    }
}

// Column choices stop at the words a 256-character line can hold; row limits at zero.
TEST_F(OtherDialogs, SpinRangesRefuseWhatNoFileCanMean)
{
    const struct {
        int dialog, field, lo, hi;
    } cases[] = {{134, 1194, 0, 128}, {134, 1199, 0, 128},        {167, 1335, 0, 128},
                 {209, 1355, 0, 128}, {134, 1047, 0, 2147483647}, {167, 1049, 0, 2147483647}};
    for (const auto& c : cases) {
        WDialogLoad(c.dialog);
        int value = -1;
        WDialogPutInteger(c.field, c.hi);
        WDialogGetInteger(c.field, value);
        EXPECT_EQ(value, c.hi) << "dialog " << c.dialog << " field " << c.field;
        WDialogPutInteger(c.field, c.lo - 1);
        WDialogGetInteger(c.field, value);
        EXPECT_EQ(value, c.hi) << "dialog " << c.dialog << " field " << c.field;
        if (c.hi < 2147483647) {
            WDialogPutInteger(c.field, c.hi + 1);
            WDialogGetInteger(c.field, value);
            EXPECT_EQ(value, c.hi) << "dialog " << c.dialog << " field " << c.field;
        }
        WDialogUnload();
    }
}

// An untouched trim field reads as 0; one the user empties reads as the blank value.
TEST_F(OtherDialogs, TrimDistancesReadAsShown)
{
    WDialogLoad(223);
    WDialogShow(-1, -1, 0, 2);
    ASSERT_EQ(KitDialogUserField(1377, ""), 0);
    float lower = -1, upper = -1;
    WDialogGetReal(1378, lower);
    WDialogGetReal(1377, upper);
    EXPECT_FLOAT_EQ(lower, 0.0f);
    EXPECT_GT(upper, 1e10f);
}

// The inversion writes its read-outs into read-only fields; errors show to a microsecond.
TEST_F(OtherDialogs, InversionReadOutsTakeProgramPuts)
{
    WDialogLoad(152);
    WDialogSelect(152);
    WDialogPutString(1017, "Starting Refraction Inversion");
    WDialogPutString(1020, "Iteration   1 of  10");
    WDialogPutReal(1019, 2.34567f);
    WDialogPutProgressBar(1018, 50);
    std::string status, iteration;
    WDialogGetString(1017, status);
    WDialogGetString(1020, iteration);
    EXPECT_EQ(status, "Starting Refraction Inversion");
    EXPECT_EQ(iteration, "Iteration   1 of  10");
    float rms = 0;
    WDialogGetReal(1019, rms);
    EXPECT_FLOAT_EQ(rms, 2.346f);
}

// The key hints are resource 215 under the identifier 222, which is also the resource of
// the Number of Layers dialog: the loaded dialog must be the hints, not that one.
TEST_F(OtherDialogs, KeyHintsLoadUnderAnotherIdentifier)
{
    WDialogLoad(215, 222);
    WDialogSelect(222);
    WDialogShow(-1, -1, 0, 2);
    EXPECT_TRUE(KitDialogShown(222));
    EXPECT_EQ(KitDialogFieldStateOf(1002), -1); // Number of Layers' spin
    EXPECT_EQ(KitDialogFieldStateOf(2), 1);
    WDialogHide();
    WDialogUnload();
}

// The X-Y rows show one decimal; a user's track-bar move reaches the GRM loop as a field
// change of that track bar, a program put does not.
TEST_F(OtherDialogs, XYAnalysisShowsOneDecimalAndReportsTrackBarMoves)
{
    WEventTypeEnable(FieldChanged, true); // as the X-Y Analysis window does
    WDialogLoad(192);
    WDialogSelect(192);
    WDialogShow(-1, -1, 0, 2);
    WDialogPutReal(1302, 18.75f);
    WDialogPutTrackBar(1216, 38);
    float shown = 0;
    WDialogGetReal(1302, shown);
    EXPECT_FLOAT_EQ(shown, 18.8f);
    int type = 0;
    EventRecord e;
    WEventPeek(type, e);
    EXPECT_NE(type, FieldChanged);

    ASSERT_EQ(KitDialogUserField(1293, "37"), 0);
    WEventPeek(type, e);
    EXPECT_EQ(type, FieldChanged);
    EXPECT_EQ(e.win, 192);
    EXPECT_EQ(e.value1, 1293);
    int position = 0;
    WDialogGetTrackBar(1293, position);
    EXPECT_EQ(position, 37);
}

// Writes the picture of the X-Y Analysis dialog; KESTRAIL_XY_DIALOG_SNAPSHOT names where to
// keep it (the docs picture).
TEST_F(OtherDialogs, XYAnalysisSnapshot)
{
    WDialogLoad(192);
    WDialogSelect(192);
    WDialogShow(-1, -1, 0, 2);
    const float spacing = 5.0f, xy = 1.5f, range = 3.0f, separation = 0.5f;
    WDialogPutTrackBar(1216, 15);
    WDialogPutTrackBar(1293, 30);
    WDialogPutTrackBar(1294, 5);
    WDialogPutReal(1302, xy * spacing);
    WDialogPutReal(1301, xy);
    WDialogPutReal(1303, range * spacing);
    WDialogPutReal(1304, range);
    WDialogPutReal(1305, separation);
    std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrail-xy-analysis.png";
    const char* keep = std::getenv("KESTRAIL_XY_DIALOG_SNAPSHOT");
    ASSERT_EQ(KitDialogSnapshot(keep ? keep : file.string()), 0);
    EXPECT_GT(std::filesystem::file_size(keep ? std::filesystem::path(keep) : file), 1000u);
}

} // namespace
