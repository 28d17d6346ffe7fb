// Abbreviation matching of operation words ("LOAD", "SaveAs", "Read" ...): capital letters
// and every other non-lower-case character of a pattern are required, lower-case letters
// optional and of either case.
#pragma once
#include <span>
#include <string>
#include <string_view>

// Number of leading positions (up to n) at which a(k) equals b(k) upper-cased.
int CommonPrefixLen(std::string_view a, std::string_view b, int n);
// True when word(1:n) matches the abbreviation pattern(1:n).
bool MatchKeyword(std::string_view word, std::string_view pattern, int n);
// Turns a list of upper-case 10-character keywords into patterns for MatchKeyword: each
// keeps as capitals the shortest prefix that tells it apart from the others.
void AbbreviateKeywords(std::span<std::string> words, int n);
