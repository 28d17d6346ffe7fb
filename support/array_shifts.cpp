// One shift and one insert for every element type.
#include "support/array_shifts.h"

#include <algorithm>

namespace {

// For example n = 5, s = 2 moves elements 1..3 to 3..5 (1-based) and fills 1..2; a shift of n or
// more in either direction leaves the array untouched.
template <typename T> void Shift(T* arr, int n, int s, T fill)
{
    if (n < 1 || s == 0 || s >= n || -s >= n)
        return;
    if (s > 0) {
        // Backward, because the destination overlaps the source on its right.
        std::move_backward(arr, arr + n - s, arr + n);
        std::fill(arr, arr + s, fill);
    } else {
        // Negative s: n = 5, s = -2 moves elements 3..5 to 1..3 and fills 4..5.
        std::move(arr - s, arr + n, arr);
        std::fill(arr + n + s, arr + n, fill);
    }
}

template <typename T> void Insert(T* arr, int k, int n, T value)
{
    if (k < 1 || n < k)
        return;
    // With k = n the moved range is empty and only the last element is replaced.
    std::move_backward(arr + k - 1, arr + n - 1, arr + n);
    arr[k - 1] = value;
}

} // namespace

void ShiftShorts(std::int16_t* arr, int n, int s)
{
    Shift<std::int16_t>(arr, n, s, 0);
}
void ShiftInts(std::int32_t* arr, int n, int s)
{
    Shift<std::int32_t>(arr, n, s, 0);
}
void ShiftReals(float* arr, int n, int s)
{
    Shift<float>(arr, n, s, 0.0f);
}
void ShiftFlags(bool* arr, int n, int s)
{
    Shift<bool>(arr, n, s, false);
}
void ShiftBytes(std::uint8_t* arr, int n, int s)
{
    Shift<std::uint8_t>(arr, n, s, 0);
}
void ShiftChars(char* arr, int n, int s)
{
    // Characters are filled with a blank, not 0.
    Shift<char>(arr, n, s, ' ');
}

void InsertReal(float* arr, int k, int n, float value)
{
    Insert(arr, k, n, value);
}
void InsertInt(std::int32_t* arr, int k, int n, std::int32_t value)
{
    Insert(arr, k, n, value);
}
void InsertFlag(bool* arr, int k, int n, bool value)
{
    Insert(arr, k, n, value);
}
void InsertChar(char* arr, int k, int n, char value)
{
    Insert(arr, k, n, value);
}
