// Shifting and inserting within the first n elements of an array. A shift by s > 0 moves
// elements towards higher indices, s < 0 towards lower ones; vacated places get 0, false
// or a blank. s = 0 and |s| >= n change nothing.
#pragma once
#include <cstdint>

void ShiftShorts(std::int16_t* arr, int n, int s);
void ShiftInts(std::int32_t* arr, int n, int s);
void ShiftReals(float* arr, int n, int s);
void ShiftFlags(bool* arr, int n, int s);
void ShiftBytes(std::uint8_t* arr, int n, int s);
void ShiftChars(char* arr, int n, int s);

// Inserts value at position k (1-based): elements k..n-1 move up one place, element n
// is lost. Nothing happens when k < 1 or n < k.
void InsertReal(float* arr, int k, int n, float value);
void InsertInt(std::int32_t* arr, int k, int n, std::int32_t value);
void InsertFlag(bool* arr, int k, int n, bool value);
void InsertChar(char* arr, int k, int n, char value);
