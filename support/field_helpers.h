// Reals, texts and logicals between the program's data and dialog fields and grid
// columns of the current dialog, with the blank convention: a real above 1e10 shows as
// an empty cell (or "Unknown"), and an empty cell reads back as 1e20.
#pragma once
#include <cstdint>
#include <string_view>

// Decimals chosen by magnitude; a blank shows "Unknown".
void PutRealField(int field, float value);
// Rows 1..n of a column with an edit descriptor such as "(F8.2)"; blank rows are cleared.
void PutGridColumn(int grid, int column, const float* values, int n, std::string_view format);
// The same in the column's own format.
void PutGridColumnPlain(int grid, int column, const float* values, int n);
// Each row with decimals chosen by its magnitude (PutGridCellAuto).
void PutGridColumnAuto(int grid, int column, const float* values, int n);
void PutGridCellAuto(int grid, int column, int row, float value);
// Rows 1..n; an empty cell gives 1e20.
void GetGridColumn(int grid, int column, float* values, int n);
void GetGridCell(int grid, int column, int row, float& value);
// fromEnd false: the leading rows holding a value; true: the last of rows 1..n holding
// one. 0 when none holds a value; for n < 1, 0 (from the start) or n (from the end).
int CountGridRows(int grid, int column, int n, bool fromEnd);
// text(1:n), or a single blank when n < 1.
void PutTextField(int field, std::string_view text, int n);
// Logicals (bit 0) to check boxes and back (-1 checked, 0 clear).
void PutCheckBox(int field, std::int32_t flag);
void GetCheckBox(int field, std::int32_t& flag);
