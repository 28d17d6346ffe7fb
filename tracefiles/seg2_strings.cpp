// SEG-2 file and trace descriptor strings: keyword, then blank-separated values.
#include "tracefiles/seg2_strings.h"

#include <cstdint>
#include <string_view>

#include "support/message_boxes.h"
#include "support/number_text.h"
#include "support/text_search.h"
#include "support/text_words.h"
#include "tracefiles/real_to_int.h"

namespace {

constexpr int kWordLength = 30;

// Walks one string word by word as the descriptor strings are laid out.
class Seg2Words {
  public:
    explicit Seg2Words(const std::string& text) : text_(text), n_(static_cast<int>(text.size())) {}

    std::string Next()
    {
        std::string word;
        NextWord(text_, n_, pos_, word, kWordLength);
        return word;
    }

    // The characters from the current position to the end, cut to 30; false when the
    // position is past the end.
    bool Rest(std::string& rest) const
    {
        int from = pos_;
        if (from <= n_ && text_[static_cast<std::size_t>(from - 1)] == ' ')
            ++from; // the blank that ended the previous word
        if (from > n_)
            return false;
        rest = text_.substr(static_cast<std::size_t>(from - 1), kWordLength);
        return true;
    }

  private:
    const std::string& text_;
    int n_;
    int pos_ = 1;
};

// The first word begins with the keyword; a keyword ending in a blank must be the
// whole word.
bool KeywordIs(const std::string& word, std::string_view keyword)
{
    const std::string padded = word + std::string(kWordLength + 1 - word.size(), ' ');
    return FindText(padded, static_cast<int>(padded.size()), keyword, static_cast<int>(keyword.size())) == 1;
}

template <std::size_t N> void StoreText(FixedText<N>& field, const std::string& value, std::int32_t& length)
{
    SetFixedText(field, value);
    length = TrimLen(std::string_view(field.data(), N), static_cast<int>(N));
}

template <std::size_t N> void Underscores(FixedText<N>& field, int n)
{
    for (int k = 0; k < n && k < static_cast<int>(N); ++k)
        if (field[static_cast<std::size_t>(k)] == '_')
            field[static_cast<std::size_t>(k)] = ' ';
}

// Reads the values of one trace string, stopping at the first bad value with the
// message the user sees.
class Seg2Values {
  public:
    Seg2Values(Seg2Words& words, const std::string& keyword) : words_(words), keyword_(keyword) {}

    bool Real(float& value)
    {
        const std::string word = words_.Next();
        if (!ReadRealText(word, value, kWordLength))
            return true;
        Report(word);
        return false;
    }

    bool Int(std::int32_t& value)
    {
        const std::string word = words_.Next();
        if (!ReadIntText(word, value, kWordLength))
            return true;
        Report(word);
        return false;
    }

    bool Bad() const { return bad_; }
    bool Fatal() const { return bad_ && fatalKind_; }
    void MakeFatal() { fatalKind_ = true; }

  private:
    void Report(const std::string& word)
    {
        std::string padded = word;
        padded.resize(kWordLength, ' ');
        ShowInfo(std::string(fatalKind_ ? "Fatal error reading data:: " : "Error reading data: ") + "\"" +
                 keyword_.substr(
                     0, static_cast<std::size_t>(TrimLen(keyword_, static_cast<int>(keyword_.size())))) +
                 "\": \"" + padded + "\"");
        bad_ = true;
    }

    Seg2Words& words_;
    const std::string& keyword_;
    bool fatalKind_ = false;
    bool bad_ = false;
};

// Returns true when the string ended in a bad value.
bool ParseTrace(TraceRecord& rec, Seg2Words& words, const std::string& key, int i, float& firstBreak,
                bool& receiverPositions, bool& failed)
{
    Seg2Values v(words, key);
    float a = 0.0f;
    std::int32_t n = 0;

    if (KeywordIs(key, "ALIAS_FILTER")) {
        if (v.Real(rec.ALIASFREQ(i)))
            v.Real(rec.ALIASSLOPE(i));
    } else if (KeywordIs(key, "AMPLITUDE_RECOVERY")) {
        const std::string w = words.Next();
        rec.IAMPREC(i) = w.starts_with("NONE")        ? 1
                         : w.starts_with("AGC")       ? 3
                         : w.starts_with("SPHERICAL") ? 2
                                                      : 0;
    } else if (KeywordIs(key, "BAND_REJECT_FILTER")) {
        v.Real(rec.BANDREJ1(i)) && v.Real(rec.BANDREJ2(i)) && v.Real(rec.BANDREJ3(i)) &&
            v.Real(rec.BANDREJ4(i));
    } else if (KeywordIs(key, "CDP_NUMBER")) {
        if (v.Real(a))
            rec.ICDPNUM(i) = TruncToInt32(a);
    } else if (KeywordIs(key, "CDP_TRACE")) {
        if (v.Real(a))
            rec.ICDPTRC(i) = TruncToInt32(a);
    } else if (KeywordIs(key, "CHANNEL_NUMBER")) {
        if (v.Real(a))
            rec.ICHANNEL(i) = TruncToInt32(a);
    } else if (KeywordIs(key, "DATUM")) {
        v.Real(rec.DATUM(i));
    } else if (KeywordIs(key, "DELAY")) {
        if (v.Real(a))
            rec.DELAY = a * 1000.0f;
    } else if (KeywordIs(key, "DESCALING_FACTOR")) {
        v.Real(rec.DESCALE(i));
    } else if (KeywordIs(key, "DIGITAL_BAND_REJECT_FILTER")) {
        v.Real(rec.DBANDREJ1(i)) && v.Real(rec.DBANDREJ2(i)) && v.Real(rec.DBANDREJ3(i)) &&
            v.Real(rec.DBANDREJ4(i));
    } else if (KeywordIs(key, "DIGITAL_HIGH_CUT_FILTER")) {
        v.Real(rec.DHICUT1(i)) && v.Real(rec.DHICUT2(i));
    } else if (KeywordIs(key, "DIGITAL_LOW_CUT_FILTER")) {
        v.Real(rec.DLOCUT1(i)) && v.Real(rec.DLOCUT2(i));
    } else if (KeywordIs(key, "END_OF_GROUP")) {
        if (v.Real(a))
            rec.IENDGRP(i) = TruncToInt32(a) == 0 ? 0 : 1;
    } else if (KeywordIs(key, "FIXED_GAIN")) {
        if (v.Real(a))
            rec.IFXGAIN(i) = TruncToInt32(a);
    } else if (KeywordIs(key, "HIGH_CUT_FILTER")) {
        if (v.Real(rec.HICUTF1(i))) {
            rec.IHICUT(i) = NintToInt16(rec.HICUTF1(i));
            v.Real(rec.HICUTF2(i));
        }
    } else if (KeywordIs(key, "LINE_ID")) {
        const std::string w = words.Next();
        if (!ReadRealText(w, a, kWordLength))
            rec.ILINEID(i) = NintToInt32(a);
    } else if (KeywordIs(key, "LOW_CUT_FILTER")) {
        if (v.Real(rec.LOCUTF1(i))) {
            rec.ILOCUT(i) = NintToInt16(rec.LOCUTF1(i));
            v.Real(rec.LOCUTF2(i));
        }
    } else if (KeywordIs(key, "NOTCH_FREQ")) {
        if (v.Real(rec.NOTCHF(i)))
            rec.INOTCH(i) = NintToInt16(rec.NOTCHF(i));
    } else if (KeywordIs(key, "POLARITY")) {
        if (v.Real(a))
            rec.IPOLAR(i) = TruncToInt32(a) < 0 ? -1 : 1;
    } else if (KeywordIs(key, "RAW_RECORD ")) {
        const std::string w = words.Next();
        if (!ReadIntText(w, n, kWordLength))
            rec.SHOTNUM = n;
    } else if (KeywordIs(key, "RECEIVER ") || KeywordIs(key, "RECEIVER_GEOM") ||
               KeywordIs(key, "RECEIVER_SPEC")) {
        // Their values have no place in the record.
    } else if (KeywordIs(key, "RECEIVER_LOCATION")) {
        v.MakeFatal();
        if (v.Real(rec.GEOLOC(i))) {
            rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
            receiverPositions = true;
            v.Real(rec.GEOLOCY(i)) && v.Real(rec.GEOELE(i));
        }
    } else if (KeywordIs(key, "RECEIVER_STATION")) {
        v.Int(rec.IRCVSTN(i));
    } else if (KeywordIs(key, "SAMPLE_INTERVAL")) {
        v.MakeFatal();
        if (v.Real(a))
            rec.SAMPINT = a * 1000.0f;
    } else if (KeywordIs(key, "SHOT_SEQUENCE_NUMBER")) {
        v.Int(rec.SHOTNUM);
    } else if (KeywordIs(key, "FIRST_BREAK_(SECONDS)") || KeywordIs(key, "FIRST_BREAK")) {
        v.Real(firstBreak);
    } else if (KeywordIs(key, "SKEW ")) {
        v.Real(rec.SKEW(i));
    } else if (KeywordIs(key, "SHOT_SEQUENCE")) {
        v.Int(rec.ISHOTSEQ(i));
    } else if (KeywordIs(key, "SOURCE_LOCATION")) {
        v.MakeFatal();
        if (v.Real(a)) {
            rec.SHOTLOCX(i) = a;
            rec.SHOTX = a;
            rec.GOFF(i) = rec.GEOLOC(i) - a;
            if (v.Real(a)) {
                rec.SHOTLOCY(i) = a;
                rec.SHOTY = a;
                v.Real(rec.SRCELEV(i));
            }
        }
    } else if (KeywordIs(key, "SOURCE_STATION")) {
        v.Int(rec.ISRCSTN(i));
    } else if (KeywordIs(key, "SOURCE ")) {
        std::string value;
        words.Rest(value);
        SetFixedText(rec.SOURCE(i), value);
        Underscores(rec.SOURCE(i), kWordLength);
    } else if (KeywordIs(key, "STACK")) {
        if (v.Real(a))
            rec.IVSTACK(i) = NintToInt32(a);
    } else if (KeywordIs(key, "STATIC_CORREC")) {
        v.Real(rec.STATIC1(i)) && v.Real(rec.STATIC2(i)) && v.Real(rec.STATIC3(i));
    } else if (KeywordIs(key, "TRACE_TYPE")) {
        const std::string w = words.Next();
        rec.LRADAR = w.find("RADAR") != std::string::npos ? kTrue32 : kFalse32;
        SetFixedText(rec.TRACETYPE(i), w);
    }
    failed = v.Fatal();
    return v.Bad();
}

} // namespace

void ParseSeg2FileString(const std::string& text, TraceRecord& rec, bool& failed)
{
    failed = false;
    Seg2Words words(text);
    const std::string key = words.Next();
    std::string value;
    auto& len = rec.SEG2LEN;

    if (KeywordIs(key, "ACQUISITION_DATE")) {
        StoreText(rec.ACQUISITION_DATE, words.Next(), len[kSeg2AcquisitionDate - 1]);
    } else if (KeywordIs(key, "ACQUISITION_TIME")) {
        StoreText(rec.ACQUISITION_TIME, words.Next(), len[kSeg2AcquisitionTime - 1]);
    } else if (KeywordIs(key, "CLIENT")) {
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
        StoreText(rec.PROCESSING_DATE, words.Next(), len[kSeg2ProcessingDate - 1]);
    } else if (KeywordIs(key, "PROCESSING_TIME")) {
        StoreText(rec.PROCESSING_TIME, words.Next(), len[kSeg2ProcessingTime - 1]);
    } else if (KeywordIs(key, "TRACE_SORT")) {
        StoreText(rec.TRACE_SORT, words.Next(), len[kSeg2TraceSort - 1]);
    } else if (KeywordIs(key, "UNITS")) {
        const std::string w = words.Next();
        len[kSeg2Units - 1] = TrimLen(w, static_cast<int>(w.size()));
        SetFixedText(rec.UNITS, w);
    } else if (KeywordIs(key, "NOTE")) {
        const std::string note = text.size() > 4 ? text.substr(4, 500) : std::string();
        SetFixedText(rec.NOTE, note);
        len[kSeg2Note - 1] = static_cast<std::int32_t>(note.size());
    }
}

void ParseSeg2TraceString(TraceRecord& rec, const std::string& text, int i, float& firstBreak,
                          bool& receiverPositions, bool& failed)
{
    failed = false;
    Seg2Words words(text);
    const std::string key = words.Next();
    const bool bad = ParseTrace(rec, words, key, i, firstBreak, receiverPositions, failed);
    // A radar interval given in seconds ends in nanoseconds.
    if (!bad && IsTrue32(rec.LRADAR) && rec.SAMPINT < 1e-5f)
        rec.SAMPINT *= 1e6f;
}
