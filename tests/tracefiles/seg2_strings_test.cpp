/*
 * Exercises the SEG-2 header-string layer on its own, with no file involved: ParseSeg2TraceString
 * fills one trace's fields of a record from a keyword string, ParseSeg2FileString fills the
 * record-wide texts and their lengths in SEG2LEN, and FindSeg2TraceKeyword picks the entry of the
 * Seg2TraceKeywords table that a word selects. The trace cases parse into trace 3 of a three-trace
 * record, so a value landing in the wrong trace's slot shows up as a miss. Lookup is tested twice:
 * against hand-picked words, and against FirstEntryByTheRule, a plain linear scan, on fifty
 * thousand random words built from the table's own matches.
 */
#include "tracefiles/seg2_strings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "kit/kit_testing.h"
#include "seg2_fixtures.h"
#include "shown_messages.h"

namespace {

// One sample per trace is enough, since these tests touch only header fields and never the
// samples.
TraceRecord Record(int ntr)
{
    return AllocatedRecord(ntr, 1);
}

} // namespace

TEST(Seg2Strings, TraceKeywordsFillTheirFields)
{
    // The strings of a case are parsed in order into the same record before its check runs, so a
    // later string can depend on an earlier one.
    struct Case {
        std::vector<std::string> strings;
        std::function<void(const TraceRecord&)> check;
    } cases[] = {
        {{"NOTCH_FREQUENCY 50"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.NOTCHF(3), 50.0f);
             EXPECT_EQ(r.INOTCH(3), 50);
         }},
        {{"NOTCH 50"}, [](const TraceRecord& r) { EXPECT_EQ(r.NOTCHF(3), 0.0f); }},
        {{"notch_frequency 50"}, [](const TraceRecord& r) { EXPECT_EQ(r.NOTCHF(3), 0.0f); }},
        {{"RECEIVER_LOCATION 25 0 0", "SOURCE_LOCATION 10 0 0"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.GEOLOC(3), 25.0f);
             EXPECT_EQ(r.GOFF(3), 15.0f);
         }},
        {{"RECEIVER_LOCATION 12.5"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.GEOLOC(3), 12.5f);
             EXPECT_EQ(r.GEOELE(3), 0.0f);
         }},
        {{"POLARITY -0.5"}, [](const TraceRecord& r) { EXPECT_EQ(r.IPOLAR(3), 1); }},
        {{"POLARITY -1"}, [](const TraceRecord& r) { EXPECT_EQ(r.IPOLAR(3), -1); }},
        {{"SAMPLE_INTERVAL 0.00025"}, [](const TraceRecord& r) { EXPECT_FLOAT_EQ(r.SAMPINT, 0.25f); }},
        {{"SAMPLE_INTERVAL 2.5E-10", "TRACE_TYPE RADAR_DATA"},
         [](const TraceRecord& r) {
             EXPECT_FLOAT_EQ(r.SAMPINT, 0.25f);
             EXPECT_TRUE(IsTrue32(r.LRADAR));
         }},
        {{"HIGH_CUT_FILTER 250"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.HICUTF1(3), 250.0f);
             EXPECT_EQ(r.IHICUT(3), 250);
         }},
        {{"AMPLITUDE_RECOVERY AGC"}, [](const TraceRecord& r) { EXPECT_EQ(r.IAMPREC(3), 3); }},
        {{"TRACE_TYPE  !RADAR"}, // a word begins right after a blank in the last eight characters
         [](const TraceRecord& r) {
             EXPECT_EQ(FixedTextTrim(r.TRACETYPE(3)), "!RADAR");
             EXPECT_TRUE(IsTrue32(r.LRADAR));
         }},
        {{"AMPLITUDE_RECOVERY OTHER"}, [](const TraceRecord& r) { EXPECT_EQ(r.IAMPREC(3), 0); }},
        {{"RECEIVER_STATION_NUMBER 1001"}, [](const TraceRecord& r) { EXPECT_EQ(r.IRCVSTN(3), 1001); }},
        {{"SHOT_SEQUENCE_NUMBER 17", "SHOT_SEQUENCE 4"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.SHOTNUM, 17);
             EXPECT_EQ(r.ISHOTSEQ(3), 4);
         }},
        {{"SOURCE big_hammer"},
         [](const TraceRecord& r) { EXPECT_EQ(FixedTextTrim(r.SOURCE(3)), "big hammer"); }},
        {{"STACK 15", "FIXED_GAIN 36 DB"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.IVSTACK(3), 15);
             EXPECT_EQ(r.IFXGAIN(3), 36);
         }},
        {{"CDP_NUMBER 1e20"},
         [](const TraceRecord& r) { EXPECT_EQ(r.ICDPNUM(3), 2147483647) << "saturated"; }},
        {{"DATUM abc", "STATIC_CORRECTIONS 1 2 3"},
         [](const TraceRecord& r) {
             EXPECT_EQ(r.DATUM(3), 0.0f);
             EXPECT_EQ(r.STATIC3(3), 3.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings[0]);
        TraceRecord rec = Record(3);
        // 1e20 is the blank first-break value, meaning no pick.
        float fb = 1e20f;
        bool positions = false;
        for (const std::string& s : c.strings) {
            bool failed = true;
            ParseSeg2TraceString(rec, s, 3, fb, positions, failed);
            EXPECT_FALSE(failed);
        }
        c.check(rec);
    }
}

TEST(Seg2Strings, BadValuesAreReportedAndOnlyLocationsAndIntervalAreFatal)
{
    KitTestReset();
    TraceRecord rec = Record(1);
    float fb = 1e20f;
    bool positions = false;
    bool failed = false;
    Seg2BadValue bad;
    // A value that parses leaves bad.keyword empty.
    ParseSeg2TraceString(rec, "DATUM 2.5", 1, fb, positions, failed, &bad);
    EXPECT_TRUE(bad.keyword.empty()) << "nothing to report";
    ParseSeg2TraceString(rec, "DATUM abc", 1, fb, positions, failed, &bad);
    EXPECT_FALSE(failed);
    EXPECT_EQ(bad.keyword, "DATUM");
    EXPECT_EQ(bad.word, "abc");
    EXPECT_FALSE(bad.fatal);
    // The parser itself shows nothing, so reporting bad values is left to whoever passes a
    // Seg2BadValue.
    EXPECT_TRUE(ShownMessages().empty()) << "the reader tells of bad values, once a file";
    // A bad number in a location is the fatal kind: failed is set and bad.fatal is true.
    ParseSeg2TraceString(rec, "SOURCE_LOCATION 1 x", 1, fb, positions, failed, &bad);
    EXPECT_TRUE(failed);
    EXPECT_EQ(bad.keyword, "SOURCE_LOCATION");
    EXPECT_EQ(bad.word, "x");
    EXPECT_TRUE(bad.fatal);
    EXPECT_EQ(rec.SHOTX, 1.0f) << "values before the bad one stay";
    // No Seg2BadValue is passed here, so the parse has nowhere to report the bad word.
    ParseSeg2TraceString(rec, "FIRST_BREAK **", 1, fb, positions, failed);
    EXPECT_EQ(fb, 1e20f) << "a star gives the blank: no pick";
    ParseSeg2TraceString(rec, "FIRST_BREAK_(SECONDS) 0.5", 1, fb, positions, failed);
    EXPECT_EQ(fb, 0.5f);
}

TEST(Seg2Strings, FileStringsFillTextsAndLengths)
{
    TraceRecord rec;
    bool failed = true;
    // UNITS keeps only four characters ("METE"), but SEG2LEN still records the full six-character
    // length of "METERS".
    ParseSeg2FileString("UNITS METERS", rec, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(FixedTextTrim(rec.UNITS), "METE");
    EXPECT_EQ(rec.SEG2LEN[kSeg2Units - 1], 6);
    ParseSeg2FileString("JOB_ID LINE_4_NORTH", rec, failed);
    // Underscores again become blanks; the length, 12, is that of the value itself.
    EXPECT_EQ(FixedTextTrim(rec.JOB_ID), "LINE 4 NORTH");
    EXPECT_EQ(rec.SEG2LEN[kSeg2JobId - 1], 12);
    // Runs of blanks inside a value are kept as written.
    ParseSeg2FileString("CLIENT Town of  Bree", rec, failed);
    EXPECT_EQ(FixedTextTrim(rec.CLIENT), "Town of  Bree");
    // A 600-character note is cut to 500: the length says 500, and the last stored character is
    // still 'n'.
    ParseSeg2FileString("NOTE " + std::string(600, 'n'), rec, failed);
    EXPECT_EQ(rec.SEG2LEN[kSeg2Note - 1], 500);
    EXPECT_EQ(rec.NOTE[499], 'n');
}

TEST(Seg2Strings, EveryKeywordWrittenIsReadByItsOwnEntry)
{
    // The writer's word for each keyword leads the reader to the same entry; the
    // entries only read are never written.
    int written = 0;
    // Every entry must have a read handler; an entry without a write handler must also have an
    // empty keyword, so it can be read but never written.
    for (const Seg2TraceKeyword& k : Seg2TraceKeywords()) {
        ASSERT_NE(k.read, nullptr) << k.match;
        if (!k.write) {
            EXPECT_TRUE(k.keyword.empty()) << k.match;
            continue;
        }
        ++written;
        // Looking up the exact word the writer emits must lead back to the same entry, not to an
        // earlier entry whose match it also begins.
        EXPECT_EQ(FindSeg2TraceKeyword(std::string(k.keyword)), &k) << k.keyword;
    }
    // The count of entries that are written is fixed at 31.
    EXPECT_EQ(written, 31);
    EXPECT_EQ(FindSeg2TraceKeyword("SHOT_SEQUENCE_NUMBER")->keyword, "SHOT_SEQUENCE_NUMBER");
    EXPECT_EQ(FindSeg2TraceKeyword("NOTCH_FREQ")->keyword, "NOTCH_FREQUENCY");
    EXPECT_EQ(FindSeg2TraceKeyword("SKEWED"), nullptr);
    // "RECEIVER" selects a read-only entry, whose keyword is empty.
    EXPECT_EQ(FindSeg2TraceKeyword("RECEIVER")->keyword, "");
}

namespace {

// The rule itself: the first entry whose match begins the word blank-padded.
const Seg2TraceKeyword* FirstEntryByTheRule(std::string_view word)
{
    for (const Seg2TraceKeyword& k : Seg2TraceKeywords()) {
        // An empty match never selects, and a character past the end of the word compares as a
        // blank, so the match "RECEIVER " takes "RECEIVER" but not "RECEIVER_LINE_NUMBER".
        bool begins = !k.match.empty();
        for (std::size_t j = 0; j < k.match.size() && begins; ++j)
            begins = (j < word.size() ? word[j] : ' ') == k.match[j];
        if (begins)
            return &k;
    }
    return nullptr;
}

} // namespace

TEST(Seg2Strings, KeywordLookupFollowsTheRuleForEveryWord)
{
    struct Case {
        const char* word;
        // Each case names the match of the entry it expects, so a wrong entry with the right
        // behaviour still fails.
        const char* entry; // match of the entry taken; nullptr for none
    } cases[] = {
        {"SKEW", "SKEW "},
        {"sKEW", nullptr}, // letters of the other case fall into the same group
        {"\xd3KEW", nullptr},
        {"RECEIVER_LINE_NUMBER", nullptr},
        {"RECEIVER", "RECEIVER "},
        {"RECEIVER_GEOMETRY", "RECEIVER_GEOM"},
        {"SHOT_SEQUENCE_NUM", "SHOT_SEQUENCE"},
        {"STATIC_CORRECTIONS", "STATIC_CORREC"},
        {"DIGITAL_LOW_CUT_FILTERS", "DIGITAL_LOW_CUT_FILTER"},
        {"SOURCE", "SOURCE "},
        {"SOURCE_", nullptr},
        {"S", nullptr},
        {"STAC", nullptr},
    };
    for (const Case& c : cases) {
        const Seg2TraceKeyword* k = FindSeg2TraceKeyword(c.word);
        EXPECT_EQ(k ? k->match : std::string_view("(none)"), c.entry ? c.entry : "(none)") << c.word;
    }

    // Words made of the matches' beginnings and a few characters more, some of them blanks.
    std::mt19937 random(1213);
    const auto keywords = Seg2TraceKeywords();
    std::uniform_int_distribution<std::size_t> pickEntry(0, keywords.size() - 1);
    std::uniform_int_distribution<int> pick(0, 99);
    static const char extra[] = "_ ABEOSNRTabz\x01\xc1";
    for (int n = 0; n < 50000; ++n) {
        const std::string_view match = keywords[pickEntry(random)].match;
        // The word takes a prefix of a random match, from 0 up to the whole match, taken as pick %
        // (size + 1).
        std::string word(match.substr(0, static_cast<std::size_t>(pick(random)) % (match.size() + 1)));
        // Zero to five extra characters follow, drawn from extra; sizeof extra - 1 leaves out the
        // terminating NUL, and the set includes blanks, lower case, a control byte and a high
        // byte.
        for (int more = pick(random) % 6; more > 0; --more)
            word.push_back(extra[static_cast<std::size_t>(pick(random)) % (sizeof extra - 1)]);
        // The table lookup must give exactly the entry the linear rule gives, with no entry found
        // in either counting as equal.
        ASSERT_EQ(FindSeg2TraceKeyword(word), FirstEntryByTheRule(word)) << '"' << word << '"';
    }
}
