// The parameter dialogs and editors of the shot, GRM and main windows: they build, and the
// ids, texts, states, ranges, radio groups, grids and tab pages are the ones the program's
// routines address.
// Ids are written as numbers on purpose: these tests pin the values scripts use.
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "kit/kit_testing.h"
#include "dialog_field_cases.h"
#include "resources/dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class EditorDialogs : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        KitDialogsReset();
        RegisterProgramDialogs();
    }
    // TearDown resets the dialogs again, so tests that end without WDialogUnload (the shot key
    // hint, the radio group line, the tab pages and the snapshot) leave nothing loaded for the
    // next test.
    void TearDown() override { KitDialogsReset(); }

    // Used where a test needs the dialog shown, as typing through KitDialogUserField or
    // KitDialogUserCell does. Tests that only read states or put radios load and select without
    // showing.
    static void Open(int id)
    {
        WDialogLoad(id);
        WDialogSelect(id);
        WDialogShow(-1, -1, 0, 2);
    }
};

// Each id here goes through the full load, show, hide and unload cycle in
// EachBuildsShowsAndUnloads, so adding a dialog id to this list pins that its resource builds.
const int kDialogs[] = {101, 106, 107, 108, 111, 119, 120, 126, 138, 145, 116, 198, 123, 124,
                        125, 128, 129, 130, 131, 132, 133, 139, 153, 155, 160, 161, 163, 165,
                        169, 175, 176, 179, 180, 183, 185, 186, 187, 188, 193, 194, 195, 200,
                        203, 204, 205, 207, 211, 214, 217, 218, 220, 221, 225, 230, 253};

TEST_F(EditorDialogs, EachBuildsShowsAndUnloads)
{
    for (int id : kDialogs) {
        Open(id);
        EXPECT_TRUE(KitDialogShown(id)) << "dialog " << id;
        WDialogHide();
        EXPECT_FALSE(KitDialogShown(id)) << "dialog " << id;
        // Unloading before the next id makes each dialog load fresh rather than reuse the previous
        // one's state.
        WDialogUnload();
    }
}

// The shot key hint is shown under another identifier, owned by the shot window.
TEST_F(EditorDialogs, ShotKeyHintLoadsUnderItsOwnIdentifier)
{
    // Resource 203 is loaded under identifier 223. The select and the shown check then address
    // 223, so the dialog is reachable only by the new identifier.
    WDialogLoad(203, 223);
    WDialogSelect(223);
    WDialogShow(-1, -1, 0, 2);
    EXPECT_TRUE(KitDialogShown(223));
    EXPECT_EQ(KitDialogUserButton(2), 0);
}

// Each row is checked by ExpectFieldCases, which loads and unloads the dialog itself. A state of
// -1 pins that the field is absent: {116, 40058, -1} against {198, 40058, 1} says the same id
// exists in 198 only. Texts must match exactly, empty strings included, and nullptr skips the
// text.
const FieldCase kFields[] = {
    {101, 1001, 1, "Plot Vertical"},
    {101, 1006, 1, "AGC each Trace"},
    {101, 1222, 1, "Traces"},
    {101, 1225, 1, "Use Global Max of:"},
    {106, 1037, 1, "Repick Now"},
    {106, 1034, 1, "Use Power"},
    {106, 1028, 1, ""},
    {108, 2, 1, "CANCEL"},
    {108, 1050, 2, ""},
    {116, 1292, 1, "Clear Offlline"},
    {126, 1208, 1, ""},
    {119, 1146, 2, ""},
    {119, 1428, 1, "Ending"},
    {126, 1181, 1, "1"},
    {116, 1105, 2, nullptr},
    {116, 40058, -1, nullptr},
    {198, 40058, 1, "&Next Shot"},
    {198, 40059, 1, "&Previous Shot"},
    {124, 1173, 1, "EBCDIC"},
    {128, 1193, 1, "Shift Data to Remove Delay Time"},
    {217, 1262, 1, "Zero Fill: TRACE001, TRACE010..."},
    {132, 40128, 1, "Filter Traces"},
    {132, 1025, 1, ""},
    {132, 1029, 3, nullptr}, // the second band shows only in two-band mode
    {132, 1032, 3, nullptr},
    {139, 1, 1, "Next->"},
    {139, 1353, 1, "Trace Data from SEG-Y files"},
    {153, 1251, 1, "Revise Parameters"},
    {153, 1376, 2, nullptr},
    {155, 1375, 1, "m/s"},
    {155, 1308, -1, nullptr},
    {194, 1313, 2, nullptr},
    {160, 1257, 1, "Do not Use Surface Velocity"},
    {160, 1255, 1, "2"},
    {163, 1217, 2, "Last Spacing Repeated as Needed"},
    {163, 1214, 2, nullptr},
    {165, 1209, 1, "Create Geometry"},
    {186, 6, 1, "&Yes"},
    {186, 1162, 2, ""},
    {187, 1245, 1, "DEAD"},
    {205, 1330, 1, "Wavelet Pick"},
    {207, 1343, 1, "3"},
    {214, 1343, -1, nullptr},
    {218, 1369, 1, "Continue Editing"},
    {225, 1023, 1, "Factor is factor multiplied times right shot before subtract"},
    {230, 1401, 1, "63"},
    {230, 1402, 2, "66"},
    {253, 1322, 1, nullptr},
    {175, 1270, 1, ""},
    {175, 1275, 1, ""},
    {175, 1269, 1, ""},
    {175, 1092, 0, nullptr}, // cm fields wait for the unit choice
    {175, 1267, 1, "0.0"},
    {175, 1268, 1, "20000.0"},
    {175, 1262, 1, "90.0"},
    {175, 1090, 1, "Apply"},
};

TEST_F(EditorDialogs, FieldsHaveTheirTextsAndStates)
{
    ExpectFieldCases(kFields);
}

// Typing outside a field's range is refused; inside it is taken.
struct RangeCase {
    int dialog;
    int field;
    // Typed into the shown dialog, this must come back as -1 from KitDialogUserField. The value
    // taken must come back as 0. For {101, 1015, "200", "2.5"}, typing 200 is refused and 2.5 is
    // accepted.
    const char* refused;
    const char* taken;
};

// Each row pins one value outside the field's range and one inside it; the bounds themselves are
// not checked.
const RangeCase kRanges[] = {
    {101, 1015, "200", "2.5"}, {101, 1161, "2", "0.5"},  {101, 1017, "0.5", "30"},  {101, 1226, "0", "1000"},
    {116, 1099, "0", "0.5"},   {116, 1101, "-1", "1.5"}, {155, 1032, "1001", "3"},  {155, 1035, "2", "8"},
    {160, 1255, "1", "3"},     {175, 1081, "501", "10"}, {175, 1241, "101", "50"},  {175, 1262, "4", "90"},
    {207, 1343, "2", "24"},    {207, 1345, "0", "2"},    {225, 1389, "2.5", "1.0"}, {230, 1401, "398", "101"},
    {133, 1142, "101", "50"},  {123, 1166, "0", "12"},   {126, 1106, "1", "500"},   {138, 1205, "0", "1500"},
};

TEST_F(EditorDialogs, RangesAreEnforced)
{
    for (const RangeCase& c : kRanges) {
        Open(c.dialog);
        EXPECT_EQ(KitDialogUserField(c.field, c.refused), -1)
            << "dialog " << c.dialog << " field " << c.field;
        EXPECT_EQ(KitDialogUserField(c.field, c.taken), 0) << "dialog " << c.dialog << " field " << c.field;
        WDialogUnload();
    }
}

// Each radio sits at its position in its own group; checking it leaves other groups alone.
struct RadioCase {
    int dialog;
    int radio;
    int position;
    int other;         // a radio of another group of the dialog (the radio itself when one group)
    int otherPosition; // its position
};

// Where other equals radio, the dialog's row has a single group, and the test puts the same button
// twice.
const RadioCase kRadios[] = {
    {101, 1006, 3, 1010, 2}, {101, 1011, 3, 1024, 2}, {101, 1222, 2, 1005, 2}, {124, 1178, 2, 1175, 2},
    {124, 1171, 3, 1173, 1}, {128, 1170, 2, 1174, 1}, {123, 1172, 4, 1175, 2}, {139, 1353, 6, 1128, 2},
    {160, 1257, 4, 1228, 2}, {160, 1233, 3, 1230, 3}, {169, 1352, 3, 1337, 2}, {217, 1264, 4, 1264, 4},
    {155, 1219, 2, 1219, 2}, {204, 1320, 4, 1320, 4}, {205, 1330, 4, 1330, 4}, {163, 1212, 3, 1212, 3},
    {207, 1351, 2, 1351, 2}, {218, 1369, 2, 1372, 2}, {187, 1244, 2, 1244, 2}, {129, 1187, 3, 1187, 3},
    {175, 1118, 2, 1118, 2}, {125, 1184, 2, 1184, 2}, {130, 1189, 2, 1189, 2}, {126, 1171, 3, 1171, 3},
};

TEST_F(EditorDialogs, RadioGroupsHoldTheirButtons)
{
    for (const RadioCase& c : kRadios) {
        WDialogLoad(c.dialog);
        WDialogSelect(c.dialog);
        // The other radio is put first, then c.radio. If both shared a group, putting c.radio
        // would move that group's choice and the read at the second check would not give
        // otherPosition.
        WDialogPutRadioButton(c.other);
        WDialogPutRadioButton(c.radio);
        int position = 0;
        WDialogGetRadioButton(c.radio, position);
        EXPECT_EQ(position, c.position) << "dialog " << c.dialog << " radio " << c.radio;
        WDialogGetRadioButton(c.other, position); // a group of its own keeps its choice
        EXPECT_EQ(position, c.otherPosition) << "dialog " << c.dialog << " radio " << c.other;
        WDialogUnload();
    }
}

// Radios that belong together must not share a group with the next run of radios.
TEST_F(EditorDialogs, TraceGainAndTimingLinesAreSeparateGroups)
{
    // Four radios are put, one per group. Each group is then read back through a different member
    // of it: 1009 reads 3 after 1011 was put, matching the kRadios row {101, 1011, 3}. Any two
    // groups merged would make a later put overwrite an earlier one.
    WDialogLoad(101);
    WDialogSelect(101);
    WDialogPutRadioButton(1005);
    WDialogPutRadioButton(1011);
    WDialogPutRadioButton(1023);
    WDialogPutRadioButton(1222);
    int gain = 0, lines = 0, position = 0, traces = 0;
    WDialogGetRadioButton(1004, gain);
    WDialogGetRadioButton(1009, lines);
    WDialogGetRadioButton(1024, position);
    WDialogGetRadioButton(1221, traces);
    EXPECT_EQ(gain, 2);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(traces, 2);
}

// A grid's last-column kind picks which put call PutCell uses, so the value written matches the
// cell type.
enum class Cell { Real, Integer, Option, Text, Check };

struct GridCase {
    int dialog;
    int grid;
    int columns;
    int maxRows;
    Cell last; // kind of the last column
};

const GridCase kGrids[] = {
    {116, 1107, 4, 10000, Cell::Real}, {198, 1107, 4, 10000, Cell::Real},    {163, 1214, 2, 60, Cell::Real},
    {165, 1238, 5, 10000, Cell::Real}, {200, 1238, 5, 10000, Cell::Integer}, {220, 1368, 3, 50000, Cell::Real},
    {211, 1368, 5, 50000, Cell::Real},  {204, 1318, 2, 100, Cell::Real},      {161, 1237, 4, 50000, Cell::Real},
    {253, 1326, 1, 10, Cell::Option},  {221, 1304, 1, 1000, Cell::Text},     {145, 1028, 3, 50, Cell::Check},
};

// The values are fixed because the grid test only asks whether a cell took a value, not what it
// holds.
void PutCell(const GridCase& c, int column, int row)
{
    switch (c.last) {
    case Cell::Real:
        WGridPutCellReal(c.grid, column, row, 12.5f);
        break;
    case Cell::Integer:
        WGridPutCellInteger(c.grid, column, row, 1);
        break;
    case Cell::Option:
        WGridPutCellOption(c.grid, column, row, 2);
        break;
    case Cell::Text:
        WGridPutCellString(c.grid, column, row, "SHOT01.SG2");
        break;
    case Cell::Check:
        WGridPutCellCheckBox(c.grid, column, row, 1);
        break;
    }
}

TEST_F(EditorDialogs, GridsHaveTheirColumnsAndRows)
{
    for (const GridCase& c : kGrids) {
        WDialogLoad(c.dialog);
        WDialogSelect(c.dialog);
        // Asking for one row more than maxRows lets the test probe the row past the limit. For
        // {163, 1214, 2, 60}: cell (2, 60) reports 1, while (3, 1) and (2, 61) report 0.
        WGridRows(c.grid, c.maxRows + 1); // more than the grid may hold
        PutCell(c, c.columns, c.maxRows);
        EXPECT_EQ(WInfoGridCell(c.grid, c.columns, c.maxRows, 1), 1) << "dialog " << c.dialog;
        PutCell(c, c.columns + 1, 1);
        EXPECT_EQ(WInfoGridCell(c.grid, c.columns + 1, 1, 1), 0) << "dialog " << c.dialog;
        PutCell(c, c.columns, c.maxRows + 1);
        EXPECT_EQ(WInfoGridCell(c.grid, c.columns, c.maxRows + 1, 1), 0) << "dialog " << c.dialog;
        WDialogUnload();
    }
}

// Row numbers and station positions are the editors' own; the user edits the rest.
TEST_F(EditorDialogs, NumberColumnsAreReadOnly)
{
    // Each row is {dialog, grid, editable column}. The grid gets 3 rows so that row 2 exists.
    // Column 1 must refuse "7" with -1, while the listed column must take "1" with 0.
    const int grids[][3] = {{116, 1107, 2}, {165, 1238, 2}, {200, 1238, 5}, {161, 1237, 3}, {220, 1368, 2}};
    for (const auto& g : grids) {
        Open(g[0]);
        WGridRows(g[1], 3);
        EXPECT_EQ(KitDialogUserCell(g[1], 1, 2, "7"), -1) << "dialog " << g[0];
        EXPECT_EQ(KitDialogUserCell(g[1], g[2], 2, "1"), 0) << "dialog " << g[0];
        WDialogUnload();
    }
}

// Tab pages: the first page shown, switching, and page fields read through the dialog.
TEST_F(EditorDialogs, TabPagesOpenOnTheirFirstPage)
{
    // Each row is {dialog, tab control, first page shown, page switched to}. Dialogs 175, 180 and
    // 195 share tab control 1089 and first page 171.
    const int tabs[][4] = {
        {106, 1036, 103, 105}, {175, 1089, 171, 173}, {180, 1089, 171, 184}, {195, 1089, 171, 170}};
    for (const auto& t : tabs) {
        Open(t[0]);
        int page = 0;
        WDialogGetTab(t[1], page);
        EXPECT_EQ(page, t[2]) << "dialog " << t[0];
        WDialogSetTab(t[1], t[3]);
        WDialogGetTab(t[1], page);
        EXPECT_EQ(page, t[3]) << "dialog " << t[0];
        WDialogUnload();
    }
    // Dialog 106 is loaded again after the loop, and fields 1025 and 1034 are set and read by the
    // dialog's id with no page selected. Each value must round-trip, 0.6 and 1.
    WDialogLoad(106);
    WDialogSelect(106);
    WDialogPutReal(1025, 0.6f, "(F7.2)");
    float value = 0;
    WDialogGetReal(1025, value);
    EXPECT_FLOAT_EQ(value, 0.6f);
    WDialogPutCheckBox(1034, 1);
    int on = 0;
    WDialogGetCheckBox(1034, on);
    EXPECT_EQ(on, 1);
}

// Which fill settings each View Properties dialog carries below its pages.
TEST_F(EditorDialogs, ViewPropertiesCarryTheirOwnFillSettings)
{
    // Each flag says whether the dialog has that field. has() counts any state of 0 or more as
    // present, since absent fields report -1, as the -1 rows of kFields show.
    struct Below {
        int dialog;
        bool range, reverse, thickness, arc, apply;
    };
    const Below cases[] = {{175, true, true, true, true, true},     {176, true, true, true, true, true},
                           {179, true, true, true, true, true},     {180, false, false, false, true, true},
                           {183, true, false, true, true, true},    {185, false, false, false, true, true},
                           {195, false, false, false, false, false}};
    for (const Below& c : cases) {
        WDialogLoad(c.dialog);
        WDialogSelect(c.dialog);
        auto has = [](int field) { return KitDialogFieldStateOf(field) >= 0; };
        EXPECT_EQ(has(1267) && has(1268), c.range) << c.dialog;
        EXPECT_EQ(has(1286), c.reverse) << c.dialog;
        EXPECT_EQ(has(1241), c.thickness) << c.dialog;
        EXPECT_EQ(has(1262), c.arc) << c.dialog;
        EXPECT_EQ(has(1090), c.apply) << c.dialog;
        // Fields 1116, 1118 and 1256 must be present in every View Properties dialog listed,
        // whatever the flags say.
        EXPECT_TRUE(has(1116) && has(1118) && has(1256)) << c.dialog;
        WDialogUnload();
    }
}

TEST_F(EditorDialogs, ViewPropertiesSnapshot)
{
    // The dialog is filled with fixed values before the snapshot so the picture is the same on
    // every run.
    Open(175);
    WDialogPutString(1269, "Distance (m)");
    WDialogPutReal(1260, 0.0f, "(F11.1)");
    WDialogPutReal(1261, 10.0f, "(F11.1)");
    WDialogPutInteger(1112, 12);
    WDialogPutInteger(1113, 1);
    WDialogPutReal(1100, 0.15f);
    WDialogPutReal(1101, 0.381f);
    WDialogPutReal(1102, 0.1f);
    WDialogPutReal(1103, 0.254f);
    WDialogPutReal(1267, 300.0f);
    WDialogPutReal(1268, 6000.0f);
    std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrail-view-properties.png";
    // KESTRAIL_VIEW_PROPERTIES_SNAPSHOT names where to keep a copy (the docs picture).
    const char* keep = std::getenv("KESTRAIL_VIEW_PROPERTIES_SNAPSHOT");
    // If the environment variable is set, the snapshot is written there instead of the temp file.
    // The size check reads the same path.
    ASSERT_EQ(KitDialogSnapshot(keep ? keep : file.string()), 0);
    // A file over 1000 bytes rules out an empty or near-empty image passing only because the
    // return code was 0.
    EXPECT_GT(std::filesystem::file_size(keep ? std::filesystem::path(keep) : file), 1000u);
}

} // namespace
