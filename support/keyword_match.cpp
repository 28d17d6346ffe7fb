// The one abbreviation matcher of the program's operation words.
#include "support/keyword_match.h"

#include "support/fixed_text.h"
#include "support/text_edit.h"

#include <algorithm>
#include <vector>

int CommonPrefixLen(std::string_view a, std::string_view b, int n)
{
    int k = 0;
    while (k < n && CharAt(a, k + 1) == ToUpperChar(CharAt(b, k + 1)))
        ++k;
    return k;
}

bool MatchKeyword(std::string_view word, std::string_view pattern, int n)
{
    for (int i = 1; i <= n; ++i) {
        const char p = CharAt(pattern, i);
        const char w = CharAt(word, i);
        if (IsLowerChar(p)) {
            if (w == ' ')
                return true; // the rest of the pattern is optional
            if (ToLowerChar(w) != p)
                return false;
        } else if (w != p) {
            return false;
        }
    }
    return true;
}

void AbbreviateKeywords(std::span<std::string> words, int n)
{
    constexpr int kWordLength = 10;
    const int count = std::min(n, static_cast<int>(words.size()));
    std::vector<int> keep(static_cast<std::size_t>(std::max(count, 0)), 1);
    // All prefixes first, so that lowering one word does not change another's.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (j != i)
                keep[i] = std::max(keep[i], 1 + CommonPrefixLen(words[i], words[j], kWordLength));
    for (int i = 0; i < count; ++i)
        if (keep[i] < kWordLength)
            LowerCaseRange(words[i], keep[i] + 1, kWordLength);
}
