// Clearing, copying and exchanging 4-byte words of any element type.
#pragma once

// Sets n 4-byte elements to 0 (two names, one operation).
void ClearArray(void* arr, int n);
void ClearBuffer(void* arr, int n);
// Copies n 4-byte elements (two names, one operation).
void CopyWords(void* dst, const void* src, int n);
void CopyWordsB(void* dst, const void* src, int n);
// Exchanges two 4-byte values.
void SwapWords(void* a, void* b);
