/*
 * Tests SEG2IN on SEG-2 files built by the fixtures, both well-formed and damaged. It checks the
 * samples, scaling, geometry and picks that reach the record, and the wording and count of the
 * messages shown. The Seg2Reader test class writes each fixture to a scratch file, runs SEG2IN,
 * and returns its status: 0 for a file read and -1 for a refusal. SetUp resets the kit, so each
 * test's transcript starts empty. TearDown removes any interrupt source a test installed, so a
 * scripted cancel cannot reach later tests.
 */
#include "tracefiles/seg2_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "seg2_fixtures.h"
#include "shown_messages.h"
#include "support/interrupt_poll.h"

namespace {

class Seg2Reader : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { SetInterruptEventSource(nullptr); }

    std::int32_t Read(const Seg2Fixture& f, TraceRecord& rec, const std::string& name = "t.sg2")
    {
        const std::string path = Seg2ScratchPath(name);
        WriteBytes(path, f.Build());
        // Status starts at 99, so a path that never set it would show.
        std::int32_t status = 99;
        SEG2IN(rec, path, status, false);
        return status;
    }
};

} // namespace

TEST_F(Seg2Reader, BothByteOrdersOfEveryFormatGiveTheSameRecord)
{
    // Format 3 is tested separately, because it cannot be big-endian.
    for (int format : {1, 2, 4, 5}) {
        TraceRecord le;
        TraceRecord be;
        Seg2Fixture f = Seg2Basic(3, 6);
        for (Seg2Trace& t : f.traces)
            t.format = format;
        // Signs alternate. Values reach 306, which fits the 16-bit format.
        f.sample = [](int i, int k) { return (k % 2 ? -1.0 : 1.0) * (100 * i + k); };
        ASSERT_EQ(Read(f, le), 0) << format;
        f.bigEndian = true;
        ASSERT_EQ(Read(f, be), 0) << format;
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(le.TRACES(k, i), (k % 2 ? -1.0f : 1.0f) * static_cast<float>(100 * i + k));
                EXPECT_EQ(be.TRACES(k, i), le.TRACES(k, i));
            }
        // Trace 3 reaches 306 at k = 6 and -305 at k = 5, which are also the record's extremes.
        EXPECT_EQ(le.TRACEMAX(3), 306.0f);
        EXPECT_EQ(le.SAMPMIN, -305.0f);
        EXPECT_EQ(le.SAMPMAX, 306.0f);
        // The file's 0.00025 s becomes 0.25, so the record holds the interval in milliseconds.
        EXPECT_FLOAT_EQ(le.SAMPINT, 0.25f);
        EXPECT_FLOAT_EQ(be.GEOLOC(3), 10.0f);
        // The offset is the receiver at 10 m minus the source at -2.5 m.
        EXPECT_FLOAT_EQ(be.GOFF(3), 12.5f);
        EXPECT_FLOAT_EQ(be.TRSPACING, 5.0f) << "from the receiver positions";
    }
}

// The window, the pickers and the filters take the stored samples, and Save Traces writes a
// negative DESCALING_FACTOR's sign into them: a trace is read with its recorded polarity,
// its factor's magnitude beside it, so that a save changes nothing of what they see. Every
// sample format of both reading paths (straight from the file's blocks, and converted),
// in both byte orders; a zero stays a plain zero, as the writer keeps it.
TEST_F(Seg2Reader, ANegativeFactorIsReadAsItsMagnitudeWithTheSamplesNegated)
{
    for (int format : {1, 2, 4, 5})
        for (bool bigEndian : {false, true}) {
            SCOPED_TRACE("format " + std::to_string(format) + (bigEndian ? ", big-endian" : ""));
            Seg2Fixture f = Seg2SignedFactors(); // factors 2.5E-05 and -5.0E-05
            f.bigEndian = bigEndian;
            for (Seg2Trace& t : f.traces)
                t.format = format;
            TraceRecord rec;
            ASSERT_EQ(Read(f, rec), 0);
            // DESCALE holds each factor's magnitude; trace 2's sign has moved into its samples.
            EXPECT_EQ(rec.DESCALE(1), 2.5e-5f);
            EXPECT_EQ(rec.DESCALE(2), 5.0e-5f);
            for (int k = 1; k <= 10; ++k) {
                EXPECT_EQ(rec.TRACES(k, 1), static_cast<float>(f.sample(1, k))) << k;
                EXPECT_EQ(rec.TRACES(k, 2), -static_cast<float>(f.sample(2, k))) << k;
                if (f.sample(2, k) == 0.0) {
                    // A zero sample must stay +0, not turn into -0.
                    EXPECT_FALSE(std::signbit(rec.TRACES(k, 2))) << k;
                }
            }
            // Trace 2 stores -260 .. 258, recorded as 258 .. -260 (x 5E-05).
            EXPECT_EQ(rec.TRACEMAX(2), 260.0f);
            EXPECT_EQ(rec.SAMPMIN, -258.0f);
            EXPECT_EQ(rec.SAMPMAX, 260.0f);
        }
}

TEST_F(Seg2Reader, PackedFormatDecodesExponentsAndRefusesBigEndian)
{
    Seg2Fixture f;
    Seg2Trace t;
    t.format = 3;
    t.ns = 5; // a second, partly used group: reads past 2.5 ns bytes
    f.traces = {t};
    // Exponents 1, 2, -1, 0 (bytes 21 0F); mantissas 100, -3 (ones' complement FFFC), 7, 1;
    // then exponent 3 for the fifth sample, mantissa 5.
    f.packed = [](int) {
        return std::vector<unsigned char>{0x21, 0x0F, 100, 0, 0xFC, 0xFF, 7, 0, 1, 0, 0x03, 0x00, 5, 0, 0, 0};
    };
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec), 0);
    // Each value is mantissa times 2^exponent: 100·2 = 200, -3·4 = -12, 7/2 = 3.5, 1·1 = 1 and 5·8
    // = 40.
    const float want[] = {200.0f, -12.0f, 3.5f, 1.0f, 40.0f};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(rec.TRACES(k + 1, 1), want[k]) << k;
    f.bigEndian = true;
    // The same bytes in a big-endian file must be refused, with a message.
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(TranscriptShows("BYTE SWAP ILLEGAL FOR FORMAT 3"));
}

// Damaged and hostile files: each refused (or read as documented) without touching
// memory it does not own.
TEST_F(Seg2Reader, HostileFilesAreRefusedCleanly)
{
    struct Case {
        const char* name;
        std::function<void(Seg2Fixture&)> edit;
        std::int32_t status;
        const char* message;
    } cases[] = {
        {"truncated descriptor", [](Seg2Fixture& f) { f.cut = 100000; }, -1,
         "ERROR READING SEG2 FILE DESCRIP BLOCK"},
        {"pointer table shorter than the count", [](Seg2Fixture& f) { f.pointerBytes = 4; }, -1,
         "TRACE POINTER BLOCK SHORTER"},
        {"cut inside the last trace", [](Seg2Fixture& f) { f.cut = 8; }, -1, "ERROR READING SEG2 TRACE DATA"},
        {"trace block id", [](Seg2Fixture& f) { f.traces[1].id = 0x4423; }, -1,
         "TRACE HEADER BLOCK NOT FOUND"},
        {"format code 9", [](Seg2Fixture& f) { f.traces[2].format = 9; }, -1, "UNSUPPORTED TRACE FORMAT: 9"},
        {"overlong file string",
         [](Seg2Fixture& f) { f.fileStrings.push_back("NOTE " + std::string(4100, 'x')); }, -1,
         "ERROR PARSING FILE DESCRIPTOR BLOCK"},
        {"overlong trace string",
         [](Seg2Fixture& f) { f.traces[1].strings.push_back("NOTE " + std::string(4100, 'x')); }, -1,
         "ERROR PARSING TRACE DESCRIPTOR BLOCK"},
        {"overlong string after one with a tab, shown as read",
         [](Seg2Fixture& f) {
             f.traces[1].strings = {"DATUM 3", "SKEW\t0.5", "NOTE " + std::string(4100, 'x')};
         },
         -1, "Last successful read: \"SKEW\t0.5"},
        {"overlong string after a plain one after one with a tab",
         [](Seg2Fixture& f) {
             f.traces[1].strings = {"SKEW\t0.5", "DATUM 3", "NOTE " + std::string(4100, 'x')};
         },
         -1, "Last successful read: \"DATUM 3"},
        {"trace 3 longer", [](Seg2Fixture& f) { f.traces[2].ns = 9; }, -1,
         "All traces in file must be of equal length"},
        {"trace count beyond the pointers", [](Seg2Fixture& f) { f.countField = 0xffff; }, -1,
         "the file gives 65535 traces and 3 trace pointers"},
        {"sample count beyond the file",
         [](Seg2Fixture& f) {
             f.traces[0].ns = 0x7ffffff0;
             f.traces[0].written = 8;
         },
         -1, "SAMPLE COUNT DOES NOT FIT THE FILE"},
        {"fatal bad sample interval",
         [](Seg2Fixture& f) { f.traces[0].strings.push_back("SAMPLE_INTERVAL abc"); }, -1,
         "Fatal error reading data: \"SAMPLE_INTERVAL\": \"abc\""},
        {"format 5 after format 2",
         [](Seg2Fixture& f) {
             f.traces[0].format = 2;
             f.traces[2].format = 5;
         },
         0, nullptr},
    };
    // Each case edits a fresh Seg2Basic(3, 8). KitTestReset runs per case, so a message from an
    // earlier case cannot satisfy a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTestReset();
        Seg2Fixture f = Seg2Basic(3, 8);
        c.edit(f);
        TraceRecord rec;
        EXPECT_EQ(Read(f, rec), c.status);
        if (c.message) {
            EXPECT_TRUE(TranscriptShows(c.message));
        }
        // This must hold even after a refusal: NTRACE never exceeds the arrays it indexes.
        EXPECT_LE(rec.NTRACE, rec.GEOLOC.Extent()) << "the count never exceeds the arrays";
        if (c.status == 0) {
            // The mixed format 2 and format 5 file must read through to trace 3's last sample, 300
            // + 8.
            EXPECT_EQ(rec.TRACES(8, 3), 308.0f);
        }
    }
}

TEST_F(Seg2Reader, FailureNamesTheFileAndWhatIsWrongInOneMessage)
{
    Seg2Fixture f = Seg2Basic(3, 8);
    // Cutting 8 bytes ends the file inside trace 3's samples.
    f.cut = 8;
    TraceRecord rec;
    const std::string path = Seg2ScratchPath("cut.sg2");
    WriteBytes(path, f.Build());
    const auto size = std::filesystem::file_size(path);
    std::int32_t status = 0;
    SEG2IN(rec, path, status, false);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(MessagesShown(), 1) << "one failure, one message";
    EXPECT_TRUE(TranscriptShows("SEG2IN - ERROR READING SEG2 TRACE DATA"));
    // One message joins the box title, the trace, the path and the file's actual size; "\\n" is
    // matched as the two characters backslash and n that the transcript line holds.
    EXPECT_TRUE(TranscriptShows("TRACE:    3\\n" + path + ": the file ends after " + std::to_string(size) +
                                " bytes"));

    KitTestReset();
    SEG2IN(rec, path + ".missing", status, false);
    EXPECT_TRUE(TranscriptShows("SEG2IN - ERROR OPENING SEG2 FILE"));
    // An open failure includes the system's error text after the path.
    EXPECT_TRUE(TranscriptShows(path + ".missing: No such file or directory"));
}

// A value no trace can read is told of once for the record, with the file and how many
// traces hold it; a value that refuses the record is told of in the refusal's box.
TEST_F(Seg2Reader, BadValuesGiveOneMessageForTheRecord)
{
    const std::string path = Seg2ScratchPath("bad_values.sg2");
    // The box title of a refusal, padded with 35 spaces before the trace line.
    const std::string error = "SEG2IN - ERROR PARSING TRACE DESCRIPTOR BLOCK" + std::string(35, ' ');
    struct Case {
        const char* name;
        std::function<void(Seg2Fixture&)> edit;
        std::int32_t status;
        std::string message;
    } cases[] = {
        {"DELAY inf in every trace",
         [](Seg2Fixture& f) {
             for (Seg2Trace& t : f.traces)
                 t.strings.push_back("DELAY inf");
         },
         0, "Error reading data: \"DELAY\": \"inf\" in 24 of 24 traces\\n" + path},
        {"two keywords, one of them twice in a trace",
         [](Seg2Fixture& f) {
             for (int i : {2, 5, 9}) {
                 f.traces[i].strings.push_back("DESCALING_FACTOR nan");
                 f.traces[i].strings.push_back("DESCALING_FACTOR x");
             }
             f.traces[7].strings.push_back("DATUM abc");
         },
         0,
         "Error reading data: \"DESCALING_FACTOR\": \"nan\" in 3 of 24 traces\\n"
         "Error reading data: \"DATUM\": \"abc\" in 1 of 24 traces\\n" +
             path},
        {"RECEIVER_LOCATION nan",
         [](Seg2Fixture& f) { f.traces[3].strings[1] = "RECEIVER_LOCATION nan 0 0"; }, -1,
         error + "    TRACE:    4\\n" + path + ": Fatal error reading data: \"RECEIVER_LOCATION\": \"nan\""},
        {"SAMPLE_INTERVAL nan after DELAY inf",
         [](Seg2Fixture& f) {
             f.traces[0].strings.push_back("DELAY inf");
             f.traces[1].strings.push_back("SAMPLE_INTERVAL nan");
         },
         -1,
         error + "    TRACE:    2\\n" + path + ": Fatal error reading data: \"SAMPLE_INTERVAL\": \"nan\"\\n" +
             "Error reading data: \"DELAY\": \"inf\" in 1 of 24 traces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTestReset();
        Seg2Fixture f = Seg2Basic(24, 8);
        c.edit(f);
        TraceRecord rec;
        EXPECT_EQ(Read(f, rec, "bad_values.sg2"), c.status);
        // Exactly one message is shown per case.
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
    }
}

TEST_F(Seg2Reader, ShorterTraceIsReadWithItsTailZeroed)
{
    Seg2Fixture f = Seg2Basic(3, 8);
    // Trace 3 stores 5 samples against the record's 8; the record keeps 8 and zeroes the rest.
    f.traces[2].ns = 5;
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), 0);
    EXPECT_TRUE(TranscriptShows("TRACE:     3 has     5 Samples, not     8"));
    EXPECT_EQ(rec.TRACES(5, 3), 305.0f);
    for (int k = 6; k <= 8; ++k)
        EXPECT_EQ(rec.TRACES(k, 3), 0.0f) << "no undefined tail";
}

TEST_F(Seg2Reader, ZeroTracesRebuildEmptyArrays)
{
    TraceRecord rec;
    // The record already holds arrays for five traces. A file with no traces must shrink them to
    // nothing, with TRSPACING 1.
    rec.NTRACE = 5;
    rec.NSAMP = 4;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    Seg2Fixture f;
    EXPECT_EQ(Read(f, rec), 0);
    EXPECT_EQ(rec.NTRACE, 0);
    EXPECT_EQ(rec.GEOLOC.Extent(), 0) << "no stale arrays under a new count";
    EXPECT_EQ(rec.TRSPACING, 1.0f);
}

// Without RECEIVER_LOCATION, trace i sits at position i with spacing 1, and receiver station 3 for
// trace 3. FIRST_BREAK 0.0125 s at 0.25 ms gives pick 50. picked.VS would put a pick on trace 1,
// so a zero there shows it was not read.
TEST_F(Seg2Reader, GeometryAndPicksWithoutAndWithStrings)
{
    Seg2Fixture f = Seg2Basic(4, 8);
    for (Seg2Trace& t : f.traces)
        t.strings = {"SAMPLE_INTERVAL 0.00025"};
    f.traces[1].strings.push_back("FIRST_BREAK 0.0125");
    WriteText(Seg2ScratchPath("picked.VS"), "h\nh\nh\n1 99\n");
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec, "picked.sg2"), 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(rec.GEOLOC(i), static_cast<float>(i));
    EXPECT_EQ(rec.TRSPACING, 1.0f);
    EXPECT_EQ(rec.IRCVSTN(3), 3);
    EXPECT_TRUE(IsTrue32(rec.LPICKS));
    EXPECT_EQ(rec.IBPICK(2), 50);
    EXPECT_EQ(rec.IBPICK(1), 0) << "the file has picks: no companion file is read";
}

TEST_F(Seg2Reader, CompanionVsFileIsPreferredToPik)
{
    Seg2Fixture f = Seg2Basic(4, 8);
    // Both companion files exist. The lowercase .vs is found for comp.sg2 and wins; the .PIK line
    // would have given trace 1 a pick of 5.0 / 0.25 = 20.
    WriteText(Seg2ScratchPath("comp.vs"), "h\r\nh\r\nh\r\n10.0 25.5\r\n");
    WriteText(Seg2ScratchPath("comp.PIK"), "h\n1 1 0.0 5.0\n");
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec, "comp.sg2"), 0);
    EXPECT_EQ(rec.IBPICK(3), 102) << "10 m is trace 3; 25.5 ms / 0.25 ms";
    EXPECT_EQ(rec.IBPICK(1), 0);
}

TEST_F(Seg2Reader, FirstBreakWithoutIntervalWaitsForIt)
{
    Seg2Fixture f = Seg2Basic(2, 8);
    for (Seg2Trace& t : f.traces)
        t.strings = {"DELAY 0.002", "FIRST_BREAK 0.0125"};
    TraceRecord rec;
    const std::string path = Seg2ScratchPath("nodt.sg2");
    WriteBytes(path, f.Build());
    PendingPicks pending;
    std::int32_t status = 1;
    // The FIRST_BREAK times cannot be converted while the interval is zero, so SEG2IN queues one
    // pending pick per trace. ApplyPendingPicks converts them after the interval is set, taking
    // off the 2 ms delay.
    SEG2IN(rec, path, status, false, &pending);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(rec.IBPICK(1), 0) << "nothing divided by a zero interval";
    ASSERT_EQ(pending.size(), 2u);
    rec.SAMPINT = 0.5f;
    ApplyPendingPicks(rec, pending);
    EXPECT_EQ(rec.IBPICK(2), 21) << "(12.5 - 2) / 0.5";
}

TEST_F(Seg2Reader, CancelEndsTheReadOfALargeFile)
{
    // The counter is static, so the lambda needs no capture and can serve as a plain event source.
    // The third poll reports a push button, which cancels the read.
    static int polls;
    polls = 0;
    SetInterruptEventSource([](int& type, EventRecord& ev) {
        type = ++polls == 3 ? PushButton : 0;
        ev = EventRecord{};
    });
    Seg2Fixture f = Seg2Basic(101, 4);
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(TranscriptShows("ERROR SETTING TO BEGINNING OF TRACE BLOCK"));
    EXPECT_TRUE(TranscriptShows("TRACE:    3")) << "the third poll comes before trace 3";
}

TEST_F(Seg2Reader, TracesAcrossBlocksAndACutTraceAsZeros)
{
    // Traces of 30,001 samples: the file is read in blocks that end inside traces and
    // inside descriptor strings. Every sample arrives; a file cut inside its last trace
    // fails and leaves that trace zeros, the traces before it whole.
    struct Case {
        int format;
        bool bigEndian;
    } cases[] = {{1, false}, {2, false}, {4, false}, {4, true}, {2, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << (c.bigEndian ? " big-endian" : ""));
        for (bool cut : {false, true}) {
            KitTestReset();
            // 30001 samples per trace. With k % 7000, trace 6 peaks at 600 + 6999 = 7599 on odd k
            // (negative) and at 7598 on even k, all within 16 bits. Cutting 100 bytes lands inside
            // trace 6, which must read as all zeros while traces 1..5 stay whole.
            Seg2Fixture f = Seg2Basic(6, 30001);
            f.bigEndian = c.bigEndian;
            for (Seg2Trace& t : f.traces) {
                t.format = c.format;
                t.strings.push_back("NOTE " + std::string(300, 'n'));
            }
            f.sample = [](int i, int k) { return (k % 2 == 0 ? 1.0 : -1.0) * (100 * i + k % 7000); };
            f.cut = cut ? 100 : 0;
            TraceRecord rec;
            ASSERT_EQ(Read(f, rec), cut ? -1 : 0);
            const int whole = cut ? 5 : 6;
            int wrong = 0;
            for (int i = 1; i <= whole; ++i)
                for (int k = 1; k <= 30001; ++k)
                    wrong += rec.TRACES(k, i) != static_cast<float>(f.sample(i, k)) ? 1 : 0;
            if (cut) {
                EXPECT_TRUE(TranscriptShows("ERROR READING SEG2 TRACE DATA"));
                for (int k = 1; k <= 30001; ++k)
                    wrong += rec.TRACES(k, 6) != 0.0f ? 1 : 0;
            } else {
                EXPECT_EQ(rec.TRACEMAX(6), 7599.0f);
                EXPECT_EQ(rec.SAMPMIN, -7599.0f);
                EXPECT_EQ(rec.SAMPMAX, 7598.0f);
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

namespace {

// Every per-trace array of the record, as bytes, in declaration order.
std::vector<std::vector<unsigned char>> ArrayBytes(TraceRecord& rec)
{
    std::vector<std::vector<unsigned char>> out;
    // Copies the raw bytes of each array, so the comparison catches differences in float bit
    // patterns too, such as -0 against 0.
    ForEachTraceArray(rec, [&](auto& a) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(a.data());
        out.emplace_back(bytes, bytes + a.ByteSize());
    });
    return out;
}

} // namespace

TEST_F(Seg2Reader, ARecordReadIntoAgainShowsNothingOfTheFileBefore)
{
    // A record read into again keeps its arrays when the counts agree; nothing the earlier
    // file set may show through a short trace, a cut trace or strings the new file lacks.
    Seg2Fixture before = Seg2Basic(3, 8);
    // The earlier file has negative samples and many strings the later file lacks, so anything
    // left over from it would show.
    before.sample = [](int i, int k) { return -1000.0 * i - k; };
    for (Seg2Trace& t : before.traces)
        t.strings.insert(t.strings.end(), {"ALIAS_FILTER 120 18", "STATIC_CORRECTION 1 2 3", "TRACE_TYPE DEAD",
                                           "AMPLITUDE_RECOVERY AGC", "LINE_ID 7", "SOURCE HAMMER_1", "DELAY 0.5",
                                           "FIXED_GAIN 12", "STACK 4"});
    struct Case {
        const char* name;
        void (*change)(Seg2Fixture&);
        std::int32_t status;
    } cases[] = {
        {"same layout", [](Seg2Fixture&) {}, 0},
        {"short trace", [](Seg2Fixture& f) { f.traces[2].ns = 5; }, 0},
        {"cut last trace", [](Seg2Fixture& f) { f.cut = 8; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seg2Fixture after = Seg2Basic(3, 8);
        c.change(after);
        TraceRecord again;
        // again first takes the earlier file, then the later one. fresh takes only the later one,
        // and the two must match in every count and every array byte.
        ASSERT_EQ(Read(before, again, "before.sg2"), 0);
        EXPECT_EQ(Read(after, again, "after.sg2"), c.status);
        TraceRecord fresh;
        EXPECT_EQ(Read(after, fresh, "after.sg2"), c.status);
        ASSERT_EQ(again.NTRACE, fresh.NTRACE);
        ASSERT_EQ(again.NSAMP, fresh.NSAMP);
        EXPECT_EQ(again.SAMPMIN, fresh.SAMPMIN);
        EXPECT_EQ(again.SAMPMAX, fresh.SAMPMAX);
        EXPECT_EQ(again.SAMPINT, fresh.SAMPINT);
        const auto againBytes = ArrayBytes(again);
        const auto freshBytes = ArrayBytes(fresh);
        ASSERT_EQ(againBytes.size(), freshBytes.size());
        for (std::size_t a = 0; a < againBytes.size(); ++a)
            EXPECT_EQ(againBytes[a], freshBytes[a]) << "array " << a + 1;
    }
}
