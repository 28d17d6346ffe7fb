// Word-level array helpers.
#include "support/array_words.h"

#include <cstring>

// n counts 4-byte words, not bytes; n of 0 or less leaves the array alone.
void ClearArray(void* arr, int n)
{
    if (n > 0)
        std::memset(arr, 0, 4 * static_cast<std::size_t>(n));
}

void ClearBuffer(void* arr, int n)
{
    ClearArray(arr, n);
}

void CopyWords(void* dst, const void* src, int n)
{
    // memmove, so overlapping source and destination copy correctly.
    if (n > 0)
        std::memmove(dst, src, 4 * static_cast<std::size_t>(n));
}

void CopyWordsB(void* dst, const void* src, int n)
{
    CopyWords(dst, src, n);
}

void SwapWords(void* a, void* b)
{
    unsigned char t[4];
    std::memcpy(t, a, 4);
    // memmove lets a and b name the same word.
    std::memmove(a, b, 4);
    std::memcpy(b, t, 4);
}
