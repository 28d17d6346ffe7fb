// SEG-2 file and trace descriptor strings: keyword, then blank-separated values.
#include "tracefiles/seg2_strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "support/fortran_edit.h"
#include "support/number_text.h"
#include "support/text_search.h"
#include "support/text_words.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/seg2_line.h"

namespace {

// Words and rest-of-string values are cut to this many characters; KeywordIs pads a word to one
// past it, so a keyword of up to 31 characters can still match a short word.
constexpr int kWordLength = 30;

} // namespace

// Walks one string word by word as the descriptor strings are laid out, in place: every
// value of every trace string comes through here.
class Seg2Words {
  public:
    // Only the view is kept, so the text must outlive this object and every view NextView or Rest
    // returns, since those point into it.
    explicit Seg2Words(std::string_view text) : text_(text) {}

    // The next word, cut to 30 characters; empty when none is left. Blank-padded to 30
    // it is the word NextWord gives; the readers of values and texts take it either way.
    std::string_view NextView()
    {
        const std::size_t n = text_.size();
        // Leading blanks of any count are skipped, so a run of blanks between values counts as one
        // separator.
        std::size_t start = pos_;
        while (start < n && text_[start] == ' ')
            ++start;
        // With nothing but blanks left, the view is empty and pos_ does not move.
        if (start >= n)
            return {};
        const std::size_t end = BlankAtOrAfter(start);
        // pos_ moves to the word's true end even when the returned view is cut to 30, so an
        // over-long word is consumed whole and the next call starts after it.
        pos_ = end; // the blank after the word, or the end
        return text_.substr(start, std::min<std::size_t>(end - start, kWordLength));
    }

    // The characters from the current position to the end, cut to 30; false when the
    // position is past the end.
    bool Rest(std::string_view& rest) const
    {
        // Only one blank is stepped over, so a value after two blanks comes back with a leading
        // blank. pos_ is not moved, so Rest reads from just after the last word NextView gave.
        std::size_t from = pos_;
        if (from < text_.size() && text_[from] == ' ')
            ++from; // the blank that ended the previous word
        if (from >= text_.size())
            return false;
        // substr clamps the count at the end of the text, so a short rest comes back whole.
        rest = text_.substr(from, kWordLength);
        return true;
    }

  private:
    // The first blank at or after from, or the end; eight characters at a time, the first
    // character in the lowest byte.
    static_assert(std::endian::native == std::endian::little);
    // Example: in "AB CDEFGH" searched from 0, the blank is byte 2. Its marker is bit 23,
    // countr_zero gives 23, and 23 / 8 gives 2.
    std::size_t BlankAtOrAfter(std::size_t from) const
    {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        const std::size_t n = text_.size();
        // The blanks of the eight characters from at on, each as its byte's high bit (no
        // carry crosses a byte, so each bit tells of its own byte alone).
        auto blanks = [&](std::size_t at) {
            constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            std::uint64_t w;
            std::memcpy(&w, text_.data() + at, sizeof w);
            const std::uint64_t x = w ^ (kOnes * ' '); // blanks become zero bytes
            // For each byte, (x & 0x7F) + 0x7F sets the high bit when the low seven bits are not
            // all zero, and OR x adds x's own high bit. So only a zero byte keeps its high bit
            // clear, and the ~ of the result leaves 0x80 in exactly those bytes. No byte sum
            // exceeds 0xFE, so nothing carries.
            return ~(((x & kLow7) + kLow7) | x | kLow7);
        };
        // Only whole eight-byte windows that lie inside the text are loaded.
        for (; from + 8 <= n; from += 8)
            if (const std::uint64_t found = blanks(from); found != 0)
                return from + static_cast<std::size_t>(std::countr_zero(found) / 8);
        // The loop ended with from + 8 > n, so from - last is 1 to 7 and the shift stays under 64.
        // Example: n = 13, from = 8 gives last = 5; the mask drops bytes 5 to 7 and keeps
        // characters 8 to 12.
        if (from < n && n >= 8) {
            // The last eight characters, those before from left out.
            const std::size_t last = n - 8;
            const std::uint64_t found = blanks(last) & (~std::uint64_t{0} << (8 * (from - last)));
            return found != 0 ? last + static_cast<std::size_t>(std::countr_zero(found) / 8) : n;
        }
        // Texts shorter than eight characters are scanned one character at a time.
        while (from < n && text_[from] != ' ')
            ++from;
        return from;
    }

    std::string_view text_;
    // Where the next NextView starts looking, just past the last word read; Rest also starts here.
    std::size_t pos_ = 0;
};

namespace {

// The first word begins with the keyword; a keyword ending in a blank must be the
// whole word.
bool KeywordIs(std::string_view word, std::string_view keyword)
{
    // The word as if blank-padded to one past the longest word; compared in place, as every
    // string of a file meets this test for each keyword before its own.
    const std::size_t padded = std::max<std::size_t>(word.size(), kWordLength + 1);
    // An empty keyword never matches. Since padded is at least 31, a keyword longer than 31 can
    // match only a word at least as long as itself.
    if (keyword.empty() || keyword.size() > padded)
        return false;
    // The prefix test means COMPANY also matches COMPANY_NAME.
    if (keyword.size() <= word.size())
        return word.substr(0, keyword.size()) == keyword;
    // Past the word's end, the keyword must have blanks. SKEW matches "SKEW " because position 4
    // reads as a blank. SKEWED took the prefix path above and failed there.
    for (std::size_t j = 0; j < keyword.size(); ++j)
        if ((j < word.size() ? word[j] : ' ') != keyword[j])
            return false;
    return true;
}

template <std::size_t N> void StoreText(FixedText<N>& field, std::string_view value, std::int32_t& length)
{
    SetFixedText(field, value);
    // The length is measured over the whole N-character field after the store, not over value.
    length = TrimLen(std::string_view(field.data(), N), static_cast<int>(N));
}

template <std::size_t N> void Underscores(FixedText<N>& field, int n)
{
    // Underscores turn to blanks only in the first n characters, and never past N; later
    // characters keep theirs.
    for (int k = 0; k < n && k < static_cast<int>(N); ++k)
        if (field[static_cast<std::size_t>(k)] == '_')
            field[static_cast<std::size_t>(k)] = ' ';
}

} // namespace

// Reads the values of one trace string, stopping at the first bad value, which it gives
// to the caller.
class Seg2Values {
  public:
    // keyword is the string's first word, quoted when a value is reported bad. When bad is null, a
    // failure is only noted, not described.
    Seg2Values(Seg2Words& words, std::string_view keyword, Seg2BadValue* bad)
        : words_(words), keyword_(keyword), bad_(bad)
    {
    }

    // ReadRealText returns zero on success here. On a bad word, Real returns false, and the
    // table's && chains then read no further values. The word is consumed either way.
    bool Real(float& value)
    {
        const std::string_view word = words_.NextView();
        if (!ReadRealText(word, value, kWordLength))
            return true;
        Report(word);
        return false;
    }

    // Works like Real, with ReadIntText.
    bool Int(std::int32_t& value)
    {
        const std::string_view word = words_.NextView();
        if (!ReadIntText(word, value, kWordLength))
            return true;
        Report(word);
        return false;
    }

    bool Bad() const { return failed_; }
    // Fatal holds only when MakeFatal was called before the read that failed.
    bool Fatal() const { return failed_ && fatalKind_; }
    void MakeFatal() { fatalKind_ = true; }

  private:
    // Fills bad, when given, with the keyword cut to the length TrimLen gives. The fatal flag is
    // copied as it stands at this moment, which is why MakeFatal must come first.
    void Report(std::string_view word)
    {
        failed_ = true;
        if (!bad_)
            return;
        bad_->keyword = keyword_.substr(0, static_cast<std::size_t>(TrimLen(keyword_, static_cast<int>(keyword_.size()))));
        bad_->word = word;
        bad_->fatal = fatalKind_;
    }

    Seg2Words& words_;
    std::string_view keyword_;
    Seg2BadValue* bad_;
    bool fatalKind_ = false;
    bool failed_ = false;
};

namespace {

// A filter pair: the first value at its column when given, the second 11 columns on
// when given as well. False when the first is not given.
bool PutPair(Seg2Line& l, int column, float first, float second, bool positiveOnly)
{
    // positiveOnly decides what counts as given. A band-reject value of -5 counts as absent, while
    // an alias slope of -5 counts as present.
    auto given = [positiveOnly](float v) { return positiveOnly ? v > 0.0f : v != 0.0f; };
    if (!given(first))
        return false;
    l.Put(column, Seg2Fixed(first, 10, 1));
    // The second value is written only after a first one, 11 columns further on.
    if (given(second))
        l.Put(column + 11, Seg2Fixed(second, 10, 1));
    return true;
}

using Record = TraceRecord;
using Words = Seg2Words;
using Values = Seg2Values;
using State = Seg2TraceState;

// Read into nothing: values that have no place in the record.
void Ignore(Record&, Words&, Values&, State&) {}

// Each entry has a name, the match that FindKeyword compares a string's first word with, a reader
// for trace s.i, and a writer that returns false when there is nothing to write. FindKeyword takes
// the first entry in table order whose match begins the word, so SHOT_SEQUENCE_NUMBER must stay
// ahead of SHOT_SEQUENCE, which also begins it. A trailing blank in a match, as in "SKEW ",
// demands the whole word. Entries with an empty name and no writer are only read.
constexpr Seg2TraceKeyword kTraceKeywords[] = {
    {"ALIAS_FILTER", "ALIAS_FILTER",
     [](Record& r, Words&, Values& v, State& s) {
         // The slope is read only after a good frequency.
         if (v.Real(r.ALIASFREQ(s.i)))
             v.Real(r.ALIASSLOPE(s.i));
     },
     [](const Record& r, State& s, Seg2Line& l) {
         return PutPair(l, 14, r.ALIASFREQ(s.i), r.ALIASSLOPE(s.i), false);
     }},
    {"AMPLITUDE_RECOVERY", "AMPLITUDE_RECOVERY",
     [](Record& r, Words& w, Values&, State& s) {
         const std::string_view word = w.NextView();
         // NONE gives 1, SPHERICAL 2 and AGC 3. Any other word gives 0, which the writer leaves
         // out.
         r.IAMPREC(s.i) = word.starts_with("NONE")        ? 1
                          : word.starts_with("AGC")       ? 3
                          : word.starts_with("SPHERICAL") ? 2
                                                          : 0;
     },
     [](const Record& r, State& s, Seg2Line& l) {
         const std::int32_t code = r.IAMPREC(s.i);
         if (code < 1)
             return false;
         // A code above 3 is written as NONE, the same as 1.
         l.Put(20, code == 2 ? "SPHERICAL" : code == 3 ? "AGC" : "NONE");
         return true;
     }},
    {"BAND_REJECT_FILTER", "BAND_REJECT_FILTER",
     [](Record& r, Words&, Values& v, State& s) {
         // Reading stops at the first bad value, and only the first two of the four values are
         // written back.
         v.Real(r.BANDREJ1(s.i)) && v.Real(r.BANDREJ2(s.i)) && v.Real(r.BANDREJ3(s.i)) && v.Real(r.BANDREJ4(s.i));
     },
     [](const Record& r, State& s, Seg2Line& l) {
         return PutPair(l, 30, r.BANDREJ1(s.i), r.BANDREJ2(s.i), true);
     }},
    {"CDP_NUMBER", "CDP_NUMBER",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         // The value is read as a real and truncated, so 12.9 stores 12. A bad value leaves the
         // old number.
         if (v.Real(a))
             r.ICDPNUM(s.i) = TruncToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ICDPNUM(s.i) < 1)
             return false;
         l.Put(12, Seg2Int6(r.ICDPNUM(s.i)));
         return true;
     }},
    {"CDP_TRACE", "CDP_TRACE",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.ICDPTRC(s.i) = TruncToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ICDPTRC(s.i) < 1)
             return false;
         l.Put(11, Seg2Int6(r.ICDPTRC(s.i)));
         return true;
     }},
    {"CHANNEL_NUMBER", "CHANNEL_NUMBER",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.ICHANNEL(s.i) = TruncToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         // A channel below 1 is written as the trace index instead, so this string is written for
         // every trace.
         l.Put(16, Seg2Int6(r.ICHANNEL(s.i) < 1 ? s.i : r.ICHANNEL(s.i)));
         return true;
     }},
    {"DATUM", "DATUM", [](Record& r, Words&, Values& v, State& s) { v.Real(r.DATUM(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.DATUM(s.i) <= 0.0f)
             return false;
         l.Put(7, Seg2Fixed(r.DATUM(s.i), 10, 1));
         return true;
     }},
    {"DELAY", "DELAY",
     [](Record& r, Words&, Values& v, State&) {
         float a = 0.0f;
         // Seconds in the file become milliseconds in the record, so 0.01 becomes 10. DELAY is
         // record-wide, so the last trace read sets it.
         if (v.Real(a))
             r.DELAY = a * 1000.0f;
     },
     [](const Record& r, State& s, Seg2Line& l) {
         // With removeDelay, zero is written, and the samples to drop are left in s.shift. For
         // example, 10 ms at 0.25 ms per sample gives 40. With no positive interval, the shift is
         // 0.
         if (s.removeDelay) {
             l.Put(7, Seg2Fixed(0.0, 10, 5));
             s.shift = r.SAMPINT > 0.0f ? NintToInt32(r.DELAY / r.SAMPINT) : 0;
         } else {
             l.Put(7, Seg2Seconds(r.DELAY / 1000.0));
             s.shift = 0;
         }
         return true;
     }},
    {"DESCALING_FACTOR", "DESCALING_FACTOR", [](Record& r, Words&, Values& v, State& s) { v.Real(r.DESCALE(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         // The factor is folded and scaled as Seg2WrittenDescale does it. A factor that is not
         // positive, or is NaN, is left out.
         const double factor = Seg2WrittenDescale(r.DESCALE(s.i), s.integerFull, s.peak);
         if (!(factor > 0.0))
             return false;
         // Calibration factors are small (1e-5 is common): exponent form keeps them, with
         // the nine digits a float needs to come back unchanged.
         l.Put(18, EditExponent(factor, 16, 8, 1));
         return true;
     }},
    {"DIGITAL_BAND_REJECT_FILTER", "DIGITAL_BAND_REJECT_FILTER",
     [](Record& r, Words&, Values& v, State& s) {
         v.Real(r.DBANDREJ1(s.i)) && v.Real(r.DBANDREJ2(s.i)) && v.Real(r.DBANDREJ3(s.i)) &&
             v.Real(r.DBANDREJ4(s.i));
     },
     [](const Record& r, State& s, Seg2Line& l) {
         return PutPair(l, 28, r.DBANDREJ1(s.i), r.DBANDREJ2(s.i), true);
     }},
    {"DIGITAL_HIGH_CUT_FILTER", "DIGITAL_HIGH_CUT_FILTER",
     [](Record& r, Words&, Values& v, State& s) { v.Real(r.DHICUT1(s.i)) && v.Real(r.DHICUT2(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         return PutPair(l, 25, r.DHICUT1(s.i), r.DHICUT2(s.i), false);
     }},
    {"DIGITAL_LOW_CUT_FILTER", "DIGITAL_LOW_CUT_FILTER",
     [](Record& r, Words&, Values& v, State& s) { v.Real(r.DLOCUT1(s.i)) && v.Real(r.DLOCUT2(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         return PutPair(l, 24, r.DLOCUT1(s.i), r.DLOCUT2(s.i), false);
     }},
    {"END_OF_GROUP", "END_OF_GROUP",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.IENDGRP(s.i) = TruncToInt32(a) == 0 ? 0 : 1;
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IENDGRP(s.i) == 0)
             return false;
         l.Put(14, Seg2Int6(r.IENDGRP(s.i)));
         return true;
     }},
    {"FIXED_GAIN", "FIXED_GAIN",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.IFXGAIN(s.i) = TruncToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IFXGAIN(s.i) == 0)
             return false;
         l.Put(12, Seg2Int6(r.IFXGAIN(s.i)));
         return true;
     }},
    {"HIGH_CUT_FILTER", "HIGH_CUT_FILTER",
     [](Record& r, Words&, Values& v, State& s) {
         if (v.Real(r.HICUTF1(s.i))) {
             // The rounded integer is kept beside the real value. The writer prefers it, and
             // writes the real pair only when the integer is 0, so the slope is then dropped.
             r.IHICUT(s.i) = NintToInt16(r.HICUTF1(s.i));
             v.Real(r.HICUTF2(s.i));
         }
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IHICUT(s.i) == 0)
             return PutPair(l, 17, r.HICUTF1(s.i), r.HICUTF2(s.i), false);
         l.Put(17, Seg2Int6(r.IHICUT(s.i)));
         return true;
     }},
    {"LINE_ID", "LINE_ID",
     [](Record& r, Words& w, Values&, State& s) {
         float a = 0.0f;
         // This value is read directly, not through Values, so a bad line ID neither stops the
         // string, nor is reported, nor fails it.
         if (!ReadRealText(w.NextView(), a, kWordLength))
             r.ILINEID(s.i) = NintToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ILINEID(s.i) <= 0)
             return false;
         l.Put(9, Seg2Int6(r.ILINEID(s.i)));
         return true;
     }},
    {"LOW_CUT_FILTER", "LOW_CUT_FILTER",
     [](Record& r, Words&, Values& v, State& s) {
         if (v.Real(r.LOCUTF1(s.i))) {
             r.ILOCUT(s.i) = NintToInt16(r.LOCUTF1(s.i));
             v.Real(r.LOCUTF2(s.i));
         }
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ILOCUT(s.i) == 0)
             return PutPair(l, 16, r.LOCUTF1(s.i), r.LOCUTF2(s.i), false);
         l.Put(16, Seg2Int6(r.ILOCUT(s.i)));
         return true;
     }},
    {"NOTCH_FREQUENCY", "NOTCH_FREQ",
     [](Record& r, Words&, Values& v, State& s) {
         // As with the cut filters, the writer prefers the rounded integer and writes the real
         // only when the integer is 0.
         if (v.Real(r.NOTCHF(s.i)))
             r.INOTCH(s.i) = NintToInt16(r.NOTCHF(s.i));
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.INOTCH(s.i) == 0 && r.NOTCHF(s.i) == 0.0f)
             return false;
         l.Put(17, r.INOTCH(s.i) != 0 ? Seg2Int6(r.INOTCH(s.i)) : Seg2Fixed(r.NOTCHF(s.i), 10, 1));
         return true;
     }},
    {"POLARITY", "POLARITY",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.IPOLAR(s.i) = TruncToInt32(a) < 0 ? -1 : 1;
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IPOLAR(s.i) != 1 && r.IPOLAR(s.i) != -1)
             return false;
         l.Put(10, Seg2Int6(r.IPOLAR(s.i)));
         return true;
     }},
    {"RECEIVER_STATION_NUMBER", "RECEIVER_STATION",
     [](Record& r, Words&, Values& v, State& s) { v.Int(r.IRCVSTN(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IRCVSTN(s.i) == 0)
             return false;
         l.Put(25, Seg2Int6(r.IRCVSTN(s.i)));
         return true;
     }},
    {"RECEIVER_LOCATION", "RECEIVER_LOCATION",
     [](Record& r, Words&, Values& v, State& s) {
         // A bad receiver location fails the string as well as stopping it.
         v.MakeFatal();
         if (v.Real(r.GEOLOC(s.i))) {
             // The record-wide SHOTX, from the last SOURCE_LOCATION read, is used here.
             // SOURCE_LOCATION also recomputes GOFF from GEOLOC, so the offset reflects whichever
             // of the two strings comes last.
             r.GOFF(s.i) = r.GEOLOC(s.i) - r.SHOTX;
             // The flag is set once X reads, even if Y or the elevation then fails.
             s.receiverPositions = true;
             v.Real(r.GEOLOCY(s.i)) && v.Real(r.GEOELE(s.i));
         }
     },
     [](const Record& r, State& s, Seg2Line& l) {
         l.Put(19, Seg2Position(r.GEOLOC(s.i)));
         l.PutAfter(Seg2Fixed(r.GEOLOCY(s.i), 10, 5));
         l.PutAfter(Seg2Position(r.GEOELE(s.i)));
         return true;
     }},
    {"SAMPLE_INTERVAL", "SAMPLE_INTERVAL",
     [](Record& r, Words&, Values& v, State&) {
         // MakeFatal is called before the read, so a bad interval fails the string.
         v.MakeFatal();
         float a = 0.0f;
         // For example, 0.00025 s becomes 0.25 ms.
         if (v.Real(a))
             r.SAMPINT = a * 1000.0f;
     },
     [](const Record& r, State&, Seg2Line& l) {
         l.Put(17, Seg2IntervalSeconds(r.SAMPINT));
         return true;
     }},
    {"SHOT_SEQUENCE_NUMBER", "SHOT_SEQUENCE_NUMBER", [](Record& r, Words&, Values& v, State&) { v.Int(r.SHOTNUM); },
     [](const Record& r, State&, Seg2Line& l) {
         if (r.SHOTNUM <= 0)
             return false;
         l.Put(22, Seg2Int6(r.SHOTNUM));
         return true;
     }},
    {"SKEW", "SKEW ", [](Record& r, Words&, Values& v, State& s) { v.Real(r.SKEW(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.SKEW(s.i) == 0.0f)
             return false;
         l.Put(6, Seg2Fixed(r.SKEW(s.i), 10, 5));
         return true;
     }},
    {"SHOT_SEQUENCE", "SHOT_SEQUENCE", [](Record& r, Words&, Values& v, State& s) { v.Int(r.ISHOTSEQ(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ISHOTSEQ(s.i) == 0)
             return false;
         l.Put(15, Seg2Int6(r.ISHOTSEQ(s.i)));
         return true;
     }},
    {"SOURCE_LOCATION", "SOURCE_LOCATION",
     [](Record& r, Words&, Values& v, State& s) {
         v.MakeFatal();
         float a = 0.0f;
         if (v.Real(a)) {
             // Each coordinate is stored for this trace and also as the record-wide shot position.
             // Y is read only after a good X, and the elevation only after a good Y.
             r.SHOTLOCX(s.i) = a;
             r.SHOTX = a;
             r.GOFF(s.i) = r.GEOLOC(s.i) - a;
             if (v.Real(a)) {
                 r.SHOTLOCY(s.i) = a;
                 r.SHOTY = a;
                 v.Real(r.SRCELEV(s.i));
             }
         }
     },
     [](const Record& r, State& s, Seg2Line& l) {
         l.Put(17, Seg2Position(r.SHOTLOCX(s.i)));
         l.PutAfter(Seg2Position(r.SHOTLOCY(s.i)));
         l.PutAfter(Seg2Position(r.SHOTELEV));
         // A fourth value of zero follows the three coordinates.
         l.PutAfter(Seg2Fixed(0.0, 10, 5));
         return true;
     }},
    {"SOURCE_STATION_NUMBER", "SOURCE_STATION", [](Record& r, Words&, Values& v, State& s) { v.Int(r.ISRCSTN(s.i)); },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.ISRCSTN(s.i) == 0)
             return false;
         l.Put(23, Seg2Int6(r.ISRCSTN(s.i)));
         return true;
     }},
    {"STACK", "STACK",
     [](Record& r, Words&, Values& v, State& s) {
         float a = 0.0f;
         if (v.Real(a))
             r.IVSTACK(s.i) = NintToInt32(a);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         if (r.IVSTACK(s.i) == 0)
             return false;
         l.Put(7, Seg2Int6(r.IVSTACK(s.i)));
         return true;
     }},
    {"TRACE_TYPE", "TRACE_TYPE",
     [](Record& r, Words& w, Values&, State& s) {
         const std::string_view word = w.NextView();
         // LRADAR is record-wide, so the last TRACE_TYPE string read sets it for every trace. Any
         // word containing RADAR counts.
         r.LRADAR = word.find("RADAR") != std::string_view::npos ? kTrue32 : kFalse32;
         SetFixedText(r.TRACETYPE(s.i), word);
     },
     [](const Record& r, State& s, Seg2Line& l) {
         // A dead trace is written as DEAD whatever LRADAR says.
         l.Put(12, IsTrue32(r.LDEAD(s.i)) ? "DEAD" : IsTrue32(r.LRADAR) ? "RADAR_DATA" : "SEISMIC_DATA");
         return true;
     }},
    {"STATIC_CORRECTION", "STATIC_CORREC",
     [](Record& r, Words&, Values& v, State& s) {
         v.Real(r.STATIC1(s.i)) && v.Real(r.STATIC2(s.i)) && v.Real(r.STATIC3(s.i));
     },
     [](const Record& r, State& s, Seg2Line& l) {
         // The string is left out only when all three statics are zero.
         if (r.STATIC1(s.i) == 0.0f && r.STATIC2(s.i) == 0.0f && r.STATIC3(s.i) == 0.0f)
             return false;
         l.Put(19, Seg2Seconds(r.STATIC1(s.i)));
         l.PutAfter(Seg2Seconds(r.STATIC2(s.i)));
         l.PutAfter(Seg2Seconds(r.STATIC3(s.i)));
         return true;
     }},
    {"FIRST_BREAK_(SECONDS)", "FIRST_BREAK", [](Record&, Words&, Values& v, State& s) { v.Real(s.firstBreak); },
     [](const Record& r, State& s, Seg2Line& l) {
         // The reader stores the pick in the state, in seconds, for the caller; the writer uses
         // IBPICK instead, which counts samples.
         if (r.IBPICK(s.i) <= 0)
             return false;
         // For example, IBPICK 40 at SAMPINT 0.25 ms with DELAY 10 ms gives 20 ms, which is
         // written as 0.02 seconds.
         l.Put(23, Seg2Seconds((r.IBPICK(s.i) * r.SAMPINT + r.DELAY) / 1000.0));
         return true;
     }},
    // Read only.
    {"", "RAW_RECORD ",
     [](Record& r, Words& w, Values&, State&) {
         std::int32_t n = 0;
         // A good integer replaces the record-wide SHOTNUM, as SHOT_SEQUENCE_NUMBER does. A bad
         // one is skipped without a report.
         if (!ReadIntText(w.NextView(), n, kWordLength))
             r.SHOTNUM = n;
     },
     nullptr},
    {"", "RECEIVER ", Ignore, nullptr},
    {"", "RECEIVER_GEOM", Ignore, nullptr},
    {"", "RECEIVER_SPEC", Ignore, nullptr},
    {"", "SOURCE ",
     [](Record& r, Words& w, Values&, State& s) {
         std::string_view value;
         // This takes the rest of the string, up to 30 characters with blanks, not just the next
         // word. Its underscores then turn to blanks.
         w.Rest(value);
         SetFixedText(r.SOURCE(s.i), value);
         Underscores(r.SOURCE(s.i), kWordLength);
     },
     nullptr},
};

} // namespace

// -inf gives false. NaN also gives false, because it compares false with 0.
bool Seg2FoldsSign(float descale)
{
    return descale < 0.0f && std::isfinite(descale);
}

double Seg2WrittenDescale(float descale, double integerFull, double peak)
{
    // A folded sign is dropped, so -2 gives 2. Otherwise the factor is kept as it is, so -inf
    // stays negative.
    const double magnitude = Seg2FoldsSign(descale) ? -static_cast<double>(descale) : descale;
    // Without a positive integerFull and a positive peak, the magnitude is returned as it is.
    if (integerFull <= 0.0 || !(peak > 0.0))
        return magnitude;
    // A magnitude that is not positive counts as 1. For example, magnitude 1e-5, peak 1000 and
    // integerFull 32767 give about 3.05e-7.
    return (magnitude > 0.0 ? magnitude : 1.0) * peak / integerFull;
}

std::span<const Seg2TraceKeyword> Seg2TraceKeywords()
{
    // The span covers the whole table, read-only entries included.
    return kTraceKeywords;
}

namespace {

// The first eight characters of a text, blank-padded, as one number.
std::uint64_t FirstEight(std::string_view text)
{
    // On this little-endian build, the first character lands in the lowest byte, as the masks and
    // Group rely on. Text shorter than eight characters is blank-padded.
    std::array<char, 8> bytes;
    if (text.size() >= bytes.size()) {
        std::memcpy(bytes.data(), text.data(), bytes.size());
    } else {
        bytes.fill(' ');
        std::copy(text.begin(), text.end(), bytes.begin());
    }
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The entries of the table grouped by the low five bits of their match's first two
// letters (a letter's case and a few other characters fall together, which only adds an
// entry to compare), in the table's order within a group. A word is an entry's when its
// first eight characters, blank-padded, agree with the match's over the characters the
// match has, and so do the rest: eight at a time where the word is as long as the match,
// the last eight overlapping those before (a word shorter than a match that goes on has
// only blanks to agree with, and is compared so).
struct KeywordIndex {
    // The count is worked out from the table at compile time: enough eight-character pieces for
    // the longest match.
    static constexpr std::size_t kPieces = [] {
        std::size_t longest = 0;
        for (const Seg2TraceKeyword& k : kTraceKeywords)
            longest = std::max(longest, k.match.size());
        return (longest + 7) / 8;
    }();
    struct Entry {
        std::uint64_t head = 0; // the first eight characters, zeros past the match's end
        std::uint64_t mask = 0; // ones over the characters the match has of them
        std::array<std::size_t, kPieces> at{};   // where each further eight lie
        std::array<std::uint64_t, kPieces> piece{};
        // How many of at and piece are in use; none for a match of eight characters or fewer.
        std::size_t pieces = 0;
        const Seg2TraceKeyword* keyword = nullptr;
    };
    // One group for each pair of five-bit values.
    static constexpr std::size_t kGroups = 32 * 32;
    // Sorted by group, so that from can mark where each group's run begins.
    std::vector<Entry> entries;
    std::array<std::uint8_t, kGroups + 1> from{}; // group g: entries from[g] .. from[g + 1]

    static std::size_t Group(std::uint64_t head)
    {
        // 'S' (0x53) and 'A' (0x41) give 19 * 32 + 1 = 609, and so do "sa" and "Sa".
        return (head & 31) * 32 + ((head >> 8) & 31);
    }

    // The table is walked once per group, so the entries end up sorted by group and keep table
    // order inside each group.
    KeywordIndex()
    {
        // from holds entry indices as bytes, so the table must stay under 256 entries.
        static_assert(std::size(kTraceKeywords) < 256);
        for (std::size_t g = 0; g < kGroups; ++g) {
            from[g] = static_cast<std::uint8_t>(entries.size());
            for (const Seg2TraceKeyword& k : kTraceKeywords) {
                if (k.match.empty() || Group(FirstEight(k.match)) != g)
                    continue;
                Entry e;
                e.keyword = &k;
                // Because the first characters sit in the lowest bytes, setting the low bytes
                // covers exactly the match's first characters.
                std::memset(&e.mask, 0xFF, std::min<std::size_t>(k.match.size(), 8));
                e.head = FirstEight(k.match) & e.mask;
                for (std::size_t at = 8; at < k.match.size(); at += 8) {
                    // The last piece is pulled back so that it ends at the match's end.
                    // SAMPLE_INTERVAL, 15 characters, has its one piece at 7, INTERVAL, which
                    // overlaps the head by one character.
                    e.at[e.pieces] = std::min(at, k.match.size() - 8);
                    e.piece[e.pieces] = FirstEight(k.match.substr(e.at[e.pieces]));
                    ++e.pieces;
                }
                entries.push_back(e);
            }
        }
        // A sentinel, so that from[g + 1] closes the last group.
        from[kGroups] = static_cast<std::uint8_t>(entries.size());
    }

    __attribute__((always_inline)) const Seg2TraceKeyword* Find(std::string_view word) const
    {
        // A word shorter than eight characters is padded with blanks, so a match ending in a blank
        // can agree with it.
        const std::uint64_t head = FirstEight(word);
        const std::size_t g = Group(head);
        for (std::size_t i = from[g]; i < from[g + 1]; ++i) {
            const Entry& e = entries[i];
            // This cheap test comes first. For matches of eight characters or fewer it decides the
            // match alone.
            if ((head & e.mask) != e.head)
                continue;
            const std::string_view match = e.keyword->match;
            // A shorter word cannot be read eight at a time at the match's offsets without passing
            // its end, so KeywordIs compares it with blank padding instead.
            if (word.size() < match.size()) {
                if (KeywordIs(word, match))
                    return e.keyword;
                continue;
            }
            bool same = true;
            for (std::size_t p = 0; p < e.pieces && same; ++p) {
                std::uint64_t piece;
                // Each at plus eight is at most the match's length, which here is no more than the
                // word's length.
                std::memcpy(&piece, word.data() + e.at[p], sizeof piece);
                same = piece == e.piece[p];
            }
            if (same)
                return e.keyword;
        }
        return nullptr;
    }
};

// Built once at start-up: every trace string of a file is looked up in it.
const KeywordIndex kKeywordIndex;

// The first entry whose match begins the word blank-padded, as KeywordIs tells.
const Seg2TraceKeyword* FindKeyword(std::string_view word)
{
    // An empty word, from an empty or all-blank string, never matches.
    return word.empty() ? nullptr : kKeywordIndex.Find(word);
}

} // namespace

const Seg2TraceKeyword* FindSeg2TraceKeyword(std::string_view word)
{
    return FindKeyword(word);
}

namespace {

// Returns true when the string ended in a bad value.
bool ParseTrace(TraceRecord& rec, Seg2Words& words, std::string_view key, Seg2TraceState& state,
                bool& failed, Seg2BadValue* bad)
{
    Seg2Values v(words, key, bad);
    // An unknown keyword reads nothing, so the string is neither bad nor failed.
    if (const Seg2TraceKeyword* k = FindKeyword(key))
        k->read(rec, words, v, state);
    // A bad value counts as failed only when its reader called MakeFatal first.
    failed = v.Fatal();
    return v.Bad();
}

} // namespace

void ParseSeg2FileString(std::string_view text, TraceRecord& rec, bool& failed)
{
    // Nothing below sets failed, so it is only ever cleared here.
    failed = false;
    Seg2Words words(text);
    const std::string_view key = words.NextView();
    std::string_view value;
    // SEG2LEN is indexed with the one-based kSeg2 constants, hence the - 1 on each.
    auto& len = rec.SEG2LEN;

    // KeywordIs tests a prefix, so a first word such as COMPANY_NAME is taken as COMPANY. The
    // first test in this order that matches wins.
    if (KeywordIs(key, "ACQUISITION_DATE")) {
        // Dates, times and TRACE_SORT keep one word. The free-text keywords take Rest instead: up
        // to 30 characters, blanks included.
        StoreText(rec.ACQUISITION_DATE, words.NextView(), len[kSeg2AcquisitionDate - 1]);
    } else if (KeywordIs(key, "ACQUISITION_TIME")) {
        StoreText(rec.ACQUISITION_TIME, words.NextView(), len[kSeg2AcquisitionTime - 1]);
    } else if (KeywordIs(key, "CLIENT")) {
        // A keyword with nothing after it stores nothing and leaves the length as it was.
        if (words.Rest(value))
            StoreText(rec.CLIENT, value, len[kSeg2Client - 1]);
    } else if (KeywordIs(key, "COMPANY")) {
        if (words.Rest(value))
            StoreText(rec.COMPANY, value, len[kSeg2Company - 1]);
    } else if (KeywordIs(key, "GENERAL_CONSTANT")) {
        if (words.Rest(value))
            StoreText(rec.GENERAL_CONSTANT, value, len[kSeg2GeneralConstant - 1]);
    } else if (KeywordIs(key, "INSTRUMENT")) {
        if (words.Rest(value)) {
            StoreText(rec.INSTRUMENT, value, len[kSeg2Instrument - 1]);
            // Underscores turn to blanks only in the instrument's first 14 characters.
            Underscores(rec.INSTRUMENT, 14);
        }
    } else if (KeywordIs(key, "JOB_ID")) {
        if (words.Rest(value)) {
            StoreText(rec.JOB_ID, value, len[kSeg2JobId - 1]);
            Underscores(rec.JOB_ID, 30);
        }
    } else if (KeywordIs(key, "OBSERVER")) {
        if (words.Rest(value))
            StoreText(rec.OBSERVER, value, len[kSeg2Observer - 1]);
    } else if (KeywordIs(key, "PROCESSING_DATE")) {
        StoreText(rec.PROCESSING_DATE, words.NextView(), len[kSeg2ProcessingDate - 1]);
    } else if (KeywordIs(key, "PROCESSING_TIME")) {
        StoreText(rec.PROCESSING_TIME, words.NextView(), len[kSeg2ProcessingTime - 1]);
    } else if (KeywordIs(key, "TRACE_SORT")) {
        StoreText(rec.TRACE_SORT, words.NextView(), len[kSeg2TraceSort - 1]);
    } else if (KeywordIs(key, "UNITS")) {
        const std::string_view w = words.NextView();
        // The length here is measured on the word itself, not on the stored field as StoreText
        // does.
        len[kSeg2Units - 1] = TrimLen(w, static_cast<int>(w.size()));
        SetFixedText(rec.UNITS, w);
    } else if (KeywordIs(key, "NOTE")) {
        // The note is the raw text from its fifth character on, up to 500 characters, blanks
        // included. Its length is that count, untrimmed. A text of four characters or fewer gives
        // an empty note.
        const std::string_view note = text.size() > 4 ? text.substr(4, 500) : std::string_view();
        SetFixedText(rec.NOTE, note);
        len[kSeg2Note - 1] = static_cast<std::int32_t>(note.size());
    }
}

void ParseSeg2TraceString(TraceRecord& rec, std::string_view text, int i, float& firstBreak,
                          bool& receiverPositions, bool& failed, Seg2BadValue* bad)
{
    failed = false;
    Seg2Words words(text);
    const std::string_view key = words.NextView();
    // The state carries the caller's first break and receiver flag through the reader and back
    // out, so what one string reads persists into the next.
    Seg2TraceState state;
    state.i = i;
    state.firstBreak = firstBreak;
    state.receiverPositions = receiverPositions;
    // The result says whether the string ended in a bad value. The radar check below runs after
    // every string that did not, so it applies whether TRACE_TYPE or SAMPLE_INTERVAL comes later.
    // For example, 1e-10 s stored as 1e-7 ms becomes 0.1.
    const bool badValue = ParseTrace(rec, words, key, state, failed, bad);
    // The first break comes back in seconds, as read. The record is not changed by it.
    firstBreak = state.firstBreak;
    receiverPositions = state.receiverPositions;
    // A radar interval given in seconds ends in nanoseconds.
    if (!badValue && IsTrue32(rec.LRADAR) && rec.SAMPINT < 1e-5f)
        rec.SAMPINT *= 1e6f;
}
