/*
 * Checks grid fields of the fixture's example dialog. It covers scripted user edits, each of which
 * must post exactly one FieldChanged event with its cell packed, and whole-column puts and gets
 * with blank cells. It also covers the row limit, read-only and ranged columns, columns built from
 * a template, and moving the current cell without an event.
 */
#include "dialog_test_fixture.h"
#include "kit/kit_grids.h"

namespace {

using Grids = DialogTest;

TEST_F(Grids, ScriptedCellEditArrivesWithItsCellPacked)
{
    ShowExample();
    // Events left over from showing the dialog are drained first, so only the edit's own event is
    // counted.
    DrainEvents();
    ASSERT_EQ(KitDialogUserCell(kGeophones, 3, 7, "-12.5"), 0);
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, FieldChanged);
    // value2 names the grid, and value3 holds column and row packed together, which WGridCellSplit
    // takes apart.
    EXPECT_EQ(events[0].e.value2, kGeophones);
    int column = 0, row = 0;
    WGridCellSplit(events[0].e.value3, column, row);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 7);
    float value = 0;
    WGridGetCellReal(kGeophones, 3, 7, value);
    EXPECT_FLOAT_EQ(value, -12.5f);
}

TEST_F(Grids, ColumnsRoundTripWithBlanksAsEmptyCells)
{
    WDialogLoad(kExample);
    WGridRows(kGeophones, 4);
    const int traces[] = {1, 2, 3, 4};
    const float positions[] = {0.0f, 2.5f, 5.0f, 7.5f};
    WGridPutInteger(kGeophones, 1, traces, 4);
    WGridPutReal(kGeophones, 2, positions, 4);
    // A per-cell format given here overrides the column's own, so 1.234 shows as "1.2".
    WGridPutCellReal(kGeophones, 3, 1, 1.234f, "(F8.1)");
    WGridClearCell(kGeophones, 2, 3);

    int readTraces[4] = {};
    float readPositions[4] = {};
    WGridGetInteger(kGeophones, 1, readTraces, 4);
    WGridGetReal(kGeophones, 2, readPositions, 4);
    EXPECT_EQ(readTraces[3], 4);
    EXPECT_FLOAT_EQ(readPositions[1], 2.5f);
    EXPECT_FLOAT_EQ(readPositions[2], 1.0e20f); // cleared: the blank value
    // WInfoGridCell with 1 gives 0 for an empty cell and 1 for a filled one; column 3 row 2 was
    // never written.
    EXPECT_EQ(WInfoGridCell(kGeophones, 2, 3, 1), 0);
    EXPECT_EQ(WInfoGridCell(kGeophones, 2, 4, 1), 1);
    EXPECT_EQ(WInfoGridCell(kGeophones, 3, 2, 1), 0);
    std::string shown;
    WGridGetCellString(kGeophones, 3, 1, shown);
    EXPECT_EQ(shown, "1.2");
    WGridGetCellString(kGeophones, 2, 2, shown);
    EXPECT_EQ(shown, "2.50"); // the column's own format
    int blank = 0;
    WGridGetCellInteger(kGeophones, 1, 4 + 1, blank); // outside the rows: unchanged
    EXPECT_EQ(blank, 0);
}

TEST_F(Grids, RowsStopAtTheGridsMaximumAndSaySo)
{
    WDialogLoad(kExample);
    // Asking for 500 rows returns -1 but leaves the grid at its maximum of 100. Row 100 then takes
    // a value and row 101 does not.
    EXPECT_EQ(WGridRows(kGeophones, 500), -1) << "more rows than the grid may hold";
    WGridPutCellInteger(kGeophones, 1, 100, 7);
    WGridPutCellInteger(kGeophones, 1, 101, 8);
    int value = 0;
    WGridGetCellInteger(kGeophones, 1, 100, value);
    EXPECT_EQ(value, 7);
    value = 0;
    WGridGetCellInteger(kGeophones, 1, 101, value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(WGridRows(kGeophones, 100), 0);
    EXPECT_EQ(WGridRows(kGeophones + 1, 5), -1) << "no such grid";

    // A whole column longer than the grid tells the caller that rows were left out.
    std::vector<float> column(101, 2.5f);
    std::vector<int> numbers(101, 3);
    // Counts up to the grid's 100 rows succeed, 101 returns -1 for the left-out row, and a count
    // of 0 returns 0.
    EXPECT_EQ(WGridPutReal(kGeophones, 2, column.data(), 100), 0);
    EXPECT_EQ(WGridPutReal(kGeophones, 2, column.data(), 101), -1);
    EXPECT_EQ(WGridPutInteger(kGeophones, 1, numbers.data(), 101), -1);
    EXPECT_EQ(WGridGetReal(kGeophones, 2, column.data(), 100), 0);
    EXPECT_EQ(WGridGetReal(kGeophones, 2, column.data(), 101), -1);
    EXPECT_EQ(WGridGetInteger(kGeophones, 1, numbers.data(), 101), -1);
    EXPECT_EQ(WGridGetInteger(kGeophones, 9, numbers.data(), 1), -1) << "no such column";
    EXPECT_EQ(WGridPutReal(kGeophones, 2, column.data(), 0), 0);
}

TEST_F(Grids, ReadOnlyColumnsAndRangesRefuseTheUser)
{
    ShowExample();
    // State 2 makes column 1 refuse the user's entries, and state 1 lets them in again.
    WGridStateColumn(kGeophones, 1, 2);
    EXPECT_EQ(KitDialogUserCell(kGeophones, 1, 1, "5"), -1);
    WGridStateColumn(kGeophones, 1, 1);
    EXPECT_EQ(KitDialogUserCell(kGeophones, 1, 1, "5"), 0);
    EXPECT_EQ(KitDialogUserCell(kGeophones, 1, 1, "5.5"), -1);   // integer column
    EXPECT_EQ(KitDialogUserCell(kGeophones, 3, 1, "20000"), -1); // outside -10000..10000
    WGridRangeColumn(kGeophones, 2, 0, 100);
    EXPECT_EQ(KitDialogUserCell(kGeophones, 2, 1, "101"), -1);
    EXPECT_EQ(KitDialogUserCell(kGeophones, 2, 1, ""), 0);   // clearing is allowed
    EXPECT_EQ(KitDialogUserCell(kGeophones, 4, 1, "1"), -1); // no column 4
}

TEST_F(Grids, ColumnsFromTemplate)
{
    WDialogLoad(kExample);
    const int templateColumns[] = {1, 2, 3, 2, 3}; // trace, then position and offset twice
    // Column 5 is built from template column 3, so the value 3.25 written to it shows as "3.25".
    WGridColumns(kGeophones, 5, templateColumns);
    WGridRows(kGeophones, 2);
    WGridPutCellReal(kGeophones, 5, 2, 3.25f);
    std::string shown;
    WGridGetCellString(kGeophones, 5, 2, shown);
    EXPECT_EQ(shown, "3.25");
    ShowExample();
    EXPECT_EQ(KitDialogUserCell(kGeophones, 4, 2, "1.5"), -1); // reloaded: 3 columns again
}

TEST_F(Grids, SetCellMovesTheCurrentCellWithoutAnEvent)
{
    ShowExample();
    DrainEvents();
    WGridSetCell(kGeophones, 2, 5);
    // WGridSetCell moves the current cell from the program side, so no event is queued for it.
    EXPECT_TRUE(DrainEvents().empty());
}

} // namespace
