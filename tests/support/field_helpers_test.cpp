/*
 * Tests the helpers that put values into a dialog's fields and grid cells and read them back, on a
 * dialog that is registered and loaded again for each test. Real values pick their shown decimals
 * from their size, 1e20 stands for a blank value, and check boxes turn logicals into -1 or 0. The
 * fixture's Field and Cell read the shown text back through the kit's get calls, so each test
 * compares the text as the user would see it.
 */
#include "support/field_helpers.h"

#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "kit/kit_testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// kDialog is the dialog resource; the others are control ids inside it. Id 1 is taken by the OK
// button.
enum { kDialog = 9301, kValue = 1001, kNote = 1002, kShown = 1003, kTable = 1004 };

class FieldHelpers : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Resetting the kit here and in TearDown keeps dialogs and field texts from one test out
        // of the next.
        KitTestReset();
        KitRegisterDialog(
            {kDialog,
             "Layer Velocities",
             {RealField(kValue, "Velocity:"), TextField(kNote, "Note:"), CheckBox(kShown, "Show layer"),
              GridField(kTable,
                        {Column(ColumnKind::Real, "Depth", 10, "(F9.2)"),
                         Column(ColumnKind::Real, "Velocity", 10, "(F9.1)")},
                        5, 20),
              ButtonField(1, "OK").Default()}});
        // The put and get calls that follow act on the loaded dialog, so it has to be loaded
        // before any of them.
        WDialogLoad(kDialog);
    }
    void TearDown() override { KitTestReset(); }

    static std::string Field(int id)
    {
        std::string text;
        WDialogGetString(id, text);
        return text;
    }
    static std::string Cell(int column, int row)
    {
        std::string text;
        WGridGetCellString(kTable, column, row, text);
        return text;
    }
};

} // namespace

TEST_F(FieldHelpers, RealFieldsTakeTheirDecimalsFromTheMagnitude)
{
    // 1e20 shows as "Unknown". Below 1000 each step down in size adds a decimal: 999.5 has two, 10
    // three, 1 four, 0.1 five. 0.05 switches to exponent form, and -2e12 is too wide for the
    // field, so it shows asterisks.
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{1e20f, "Unknown"}, {0, "0."},          {123456, "123456."},  {12345, "12345."},
                 {1000, "1000.0"},   {999.5f, "999.50"}, {10, "10.000"},       {1, "1.0000"},
                 {0.1f, "0.10000"},  {0.05f, "5.0E-02"}, {-2e12f, "*********"}};
    for (const Case& c : cases) {
        PutRealField(kValue, c.value);
        EXPECT_EQ(Field(kValue), c.shown) << c.value;
    }
}

TEST_F(FieldHelpers, GridCellsTakeTheNextLowerFormatOnAThreshold)
{
    // In a grid cell a value that sits exactly on a threshold takes the format of the range below
    // it. 1000 gets two decimals like 999.5, while 1000.5 gets one; 10000 still gets one, and
    // 20000 gets none. 0.1 already switches to exponent form.
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{1000, "1000.00"}, {1000.5f, "1000.5"}, {10000, "10000.0"}, {20000, "20000."},
                 {0, "0."},         {0.1f, "1.0E-01"},   {0.5f, "0.50000"}};
    for (const Case& c : cases) {
        PutGridCellAuto(kTable, 1, 1, c.value);
        EXPECT_EQ(Cell(1, 1), c.shown) << c.value;
    }
}

TEST_F(FieldHelpers, BlankValuesLeaveEmptyCellsAndReadBackAsBlank)
{
    const float values[] = {1.5f, 1e20f, 3.25f};
    // The 1e20 in the middle leaves row 2 empty, and reading an empty cell back gives 1e20 again.
    PutGridColumn(kTable, 1, values, 3, "(F8.2)");
    EXPECT_EQ(Cell(1, 1), "1.50");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 3), "3.25");

    float back[3] = {};
    GetGridColumn(kTable, 1, back, 3);
    EXPECT_FLOAT_EQ(back[0], 1.5f);
    EXPECT_EQ(back[1], 1e20f);
    EXPECT_FLOAT_EQ(back[2], 3.25f);

    const float whole[] = {1, 2};
    // The plain variant uses the column's registered format, F9.1, so 2 reads back as "2.0".
    PutGridColumnPlain(kTable, 2, whole, 2);
    EXPECT_EQ(Cell(2, 2), "2.0") << "the column's own format";

    const float mixed[] = {1e20f, 2000.5f};
    PutGridColumnAuto(kTable, 2, mixed, 2);
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(2, 2), "2000.5");
    float one = 0;
    GetGridCell(kTable, 2, 1, one);
    EXPECT_EQ(one, 1e20f);
}

TEST_F(FieldHelpers, CountGridRowsFromEitherEnd)
{
    // Rows 3 and 5 are blank. Counting from the top stops at the first blank, after 2 rows;
    // counting from the end gives 4, the last filled row. Column 2 is empty, so both counts are 0.
    // A count of 0 gives 0, and a negative count comes back unchanged.
    const float values[] = {1, 2, 1e20f, 4, 1e20f};
    PutGridColumn(kTable, 1, values, 5, "(F8.1)");
    EXPECT_EQ(CountGridRows(kTable, 1, 5, false), 2);
    EXPECT_EQ(CountGridRows(kTable, 1, 5, true), 4);
    EXPECT_EQ(CountGridRows(kTable, 2, 5, false), 0);
    EXPECT_EQ(CountGridRows(kTable, 2, 5, true), 0);
    EXPECT_EQ(CountGridRows(kTable, 1, 0, false), 0);
    EXPECT_EQ(CountGridRows(kTable, 1, -3, true), -3);
}

TEST_F(FieldHelpers, TextsAndCheckBoxes)
{
    // Only the first 11 characters are put, which drops the trailing blanks here. A length of 0
    // leaves a single blank in the field.
    PutTextField(kNote, "Refractor 2   ", 11);
    EXPECT_EQ(Field(kNote), "Refractor 2");
    PutTextField(kNote, "ignored", 0);
    EXPECT_EQ(Field(kNote), " ");

    std::int32_t flag = 0;
    // Only the low bit of the logical counts: -1 and 1 tick the box and read back as -1, while 0
    // and 2 clear it and read back as 0.
    for (std::int32_t logical : {-1, 1, 0, 2}) {
        PutCheckBox(kShown, logical);
        GetCheckBox(kShown, flag);
        EXPECT_EQ(flag, (logical & 1) ? -1 : 0) << "logical " << logical;
    }
}
