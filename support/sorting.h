// Ascending bubble sorts that swap only when an element is strictly greater than its
// successor, so equal keys keep their order (stable).
#pragma once
#include <cstdint>

void SortReals(float* values, int n);
// Moves one integer array with the keys.
void SortWithIndex(float* values, std::int32_t* ints, int n);
// Sorts by key and moves up to four companion arrays of 4-byte elements with it.
// narrays (1 to 5) counts the key array: 3 moves c1 and c2; below 1 nothing is sorted.
void BubbleSortKeys(float* key, void* c1, void* c2, void* c3, void* c4, int n, int narrays);
