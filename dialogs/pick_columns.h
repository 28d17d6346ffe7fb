// A shot's per-pick values as grid columns: rows 1..pickCount.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/farray.h"

// The first n values of a per-pick array (0 where the array is shorter).
template <typename T> std::vector<T> PickColumn(const FArray<T>& a, int n)
{
    std::vector<T> values(static_cast<std::size_t>(std::max(n, 0)), T{});
    for (int i = 1; i <= n && a.Contains(i); ++i)
        values[static_cast<std::size_t>(i) - 1] = a(i);
    return values;
}

// An integer field read over value; an emptied field leaves value as it was.
void GetIntegerField(int field, std::int32_t& value);

// The numbers 1..n into rows 1..n of a grid's column 1.
void PutRowNumbers(int grid, int n);

// Loads a pick editor's dialog with n rows in its grid, the shot number shown and the
// row numbers in column 1. False (the dialog unloaded, the user told) when the grid
// cannot hold n rows.
bool LoadPickGrid(int dialog, int grid, int n, int shotNumber, const char* editor);
