// Grid fields of the current dialog: columns and cells addressed 1-based.
#pragma once
#include <string>
#include <vector>

// Number of rows. 0, or -1 when there is no such grid or rows exceeds the grid's maximum:
// the grid then holds its maximum, and the caller must not count on the rows beyond it.
int WGridRows(int grid, int rows);
// n columns, column c made like column templateColumns[c] of the grid's resource.
void WGridColumns(int grid, int n, const int* templateColumns);
// 1 editable, 2 read-only, for one column.
void WGridStateColumn(int grid, int column, int state);
void WGridRangeColumn(int grid, int column, double lo, double hi);

// Whole columns, rows 1..n; an empty format means the column's own. 0, or -1 when the
// grid lacks the column or some of the rows (nothing is put into or read from those).
int WGridPutInteger(int grid, int column, const int* values, int n);
int WGridPutReal(int grid, int column, const float* values, int n, const std::string& format = "");
int WGridGetInteger(int grid, int column, int* values, int n);
int WGridGetReal(int grid, int column, float* values, int n);

void WGridPutCellInteger(int grid, int column, int row, int value);
void WGridGetCellInteger(int grid, int column, int row, int& value);
void WGridPutCellReal(int grid, int column, int row, float value, const std::string& format = "");
void WGridGetCellReal(int grid, int column, int row, float& value);
void WGridPutCellString(int grid, int column, int row, const std::string& text);
void WGridGetCellString(int grid, int column, int row, std::string& text);
void WGridPutCellCheckBox(int grid, int column, int row, int state);
void WGridGetCellCheckBox(int grid, int column, int row, int& state);
// Drop-down cells: 1-based position in the column's list.
void WGridPutCellOption(int grid, int column, int row, int position);
void WGridGetCellOption(int grid, int column, int row, int& position);
void WGridClearCell(int grid, int column, int row);

// code 1: 1 when the cell holds a value, else 0.
int WInfoGridCell(int grid, int column, int row, int code);
// Makes a cell the current one.
void WGridSetCell(int grid, int column, int row);
// Unpacks column x 262144 + row, the cell of a field-changed event.
void WGridCellSplit(int packed, int& column, int& row);

// Hosts the current dialog (a grid editor such as the Time Depth grid) as the whole client
// area of a child window, below that window's own menu and toolbar; the window's canvas
// waits hidden behind it. The dialog counts as shown: its cells raise field-changed events
// under the dialog's id, and the window's menu commands arrive as usual. Unloading the
// dialog gives the canvas back; unload it before closing the window (a window closed
// first hands the dialog back hidden from sight, still to be unloaded). 0, or -1 when
// there is no current dialog, no such child window, or the window hosts one already.
int WGridWindow(int window);
