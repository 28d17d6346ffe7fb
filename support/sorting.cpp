// Stable bubble sorts with companion arrays.
#include "support/sorting.h"

#include "support/array_words.h"

#include <utility>

void BubbleSortKeys(float* key, void* c1, void* c2, void* c3, void* c4, int n, int narrays)
{
    if (narrays < 1)
        return;
    void* companions[4] = {c1, c2, c3, c4};
    // narrays 1 to 5 moves narrays - 1 companions; for example, 3 moves c1 and c2. Above 5 all
    // four are moved.
    const int ncompanions = narrays > 5 ? 4 : narrays - 1;
    // Each pass carries the largest remaining key to index last. A pass without swaps ends the
    // sort; n ≤ 1 runs no pass.
    for (int last = n - 1; last > 0; --last) {
        bool swapped = false;
        for (int i = 0; i < last; ++i) {
            // Written as a negated "greater than", so equal keys are never swapped. A NaN compares
            // false both ways and is never moved by its own comparisons.
            if (!(key[i] > key[i + 1]))
                continue;
            std::swap(key[i], key[i + 1]);
            for (int c = 0; c < ncompanions; ++c) {
                auto* words = static_cast<unsigned char*>(companions[c]);
                // Companions are stepped in 4-byte elements. Null pointers from SortReals and
                // SortWithIndex lie beyond ncompanions and are never touched.
                SwapWords(words + 4 * i, words + 4 * (i + 1));
            }
            swapped = true;
        }
        if (!swapped)
            break;
    }
}

void SortReals(float* values, int n)
{
    BubbleSortKeys(values, nullptr, nullptr, nullptr, nullptr, n, 1);
}

void SortWithIndex(float* values, std::int32_t* ints, int n)
{
    BubbleSortKeys(values, ints, nullptr, nullptr, nullptr, n, 2);
}
