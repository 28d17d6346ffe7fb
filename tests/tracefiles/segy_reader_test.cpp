// SEGYIN on files made in code: byte orders, formats, records, trace headers, picks,
// consistency, Cancel, and files whose counts must not be trusted.
#include "tracefiles/segy_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "segy_fixtures.h"
#include "support/binary_file.h"
#include "support/interrupt_poll.h"
#include "support/sample_formats.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_writer.h"
#include "tracefiles/trace_file_prompts.h"

namespace fs = std::filesystem;

namespace {

// Shared by every test through CancelAfterPolls. Each poll counts it down while it is positive,
// and once it reaches 0 every later poll reports type 3, which the Cancel test expects SEGYIN to
// take as the user's cancel.
int pollsBeforeCancel = -1; // -1: never

void CancelAfterPolls(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = pollsBeforeCancel == 0 ? 3 : 0;
    if (pollsBeforeCancel > 0)
        --pollsBeforeCancel;
}

// Each test gets its own scratch file named after the test. Integer questions are logged in
// prompts and answered with recordAnswer until a test replaces askInteger.
class SegyReader : public ::testing::Test {
  protected:
    std::string path;
    std::vector<std::string> prompts; // the questions asked
    TraceFilePrompts questions;
    std::int32_t recordAnswer = 1;

    void SetUp() override
    {
        path = SegyScratchPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                               ".sgy");
        KitTranscriptClear();
        questions = TraceFilePrompts{};
        questions.askInteger = [this](const std::string& prompt, std::int32_t& value) {
            prompts.push_back(prompt);
            value = recordAnswer;
            return 0;
        };
        // The sample-count positions live in a process-wide object returned by reference.
        // Resetting it keeps one test's chosen positions from reaching the next test.
        SegySampleCountPositions() = SampleCountPositions{};
    }
    void TearDown() override
    {
        // The cancel hook is removed and PollInterrupt(true) is called once more, the same call
        // the Cancel test makes between reads, so no later test inherits CancelAfterPolls.
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        questions = TraceFilePrompts{};
    }

    // Reads the fixture; returns the status.
    int Read(const SegyFixture& f, TraceRecord& rec, bool useTraceHeaders = true)
    {
        WriteSegyBytes(path, f.Build());
        return ReadFile(path, rec, useTraceHeaders);
    }
    int ReadFile(const std::string& file, TraceRecord& rec, bool useTraceHeaders = true)
    {
        // Record 0 leaves the choice to SEGYIN. Status starts at 99 so a call that never sets it
        // cannot pass as 0, and lastRecord keeps the record SEGYIN settled on.
        std::int32_t record = 0;
        std::int32_t status = 99;
        SEGYIN(rec, file, record, status, useTraceHeaders, questions);
        lastRecord = record;
        return status;
    }
    std::int32_t lastRecord = 0;
};

} // namespace

TEST_F(SegyReader, FormatsAndByteOrdersGiveTheSameTraces)
{
    const struct {
        int format;
        bool big;
    } cases[] = {{1, true}, {1, false}, {2, true}, {2, false}, {3, true}, {3, false}, {5, true}, {5, false}};
    for (const auto& c : cases) {
        SegyFixture f;
        f.format = c.format;
        f.bigEndian = c.big;
        // The text code follows the byte order, so little-endian files carry ASCII text. Either
        // way the first card reads back as ASCII.
        f.ebcdicText = c.big;
        f.sample = [](int t, int k) { return static_cast<float>(t * 100 - k * 7); };
        TraceRecord rec;
        ASSERT_EQ(Read(f, rec), 0) << c.format << c.big;
        ASSERT_EQ(rec.NTRACE, 3);
        ASSERT_EQ(rec.NSAMP, 10);
        // 1000 µs in the headers becomes 1.0, the interval in milliseconds.
        EXPECT_FLOAT_EQ(rec.SAMPINT, 1.0f);
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 10; ++k)
                ASSERT_EQ(rec.TRACES(k, i), i * 100 - k * 7) << c.format << c.big << i << k;
        // Trace t holds 100 t - 7 k, so trace 1 runs from 93 down to 30 and trace 3 from 293 down
        // to 230. That gives TRACEMAX(1) = 93, SAMPMIN = 30 and SAMPMAX = 293.
        EXPECT_EQ(rec.TRACEMAX(1), 93.0f);
        EXPECT_EQ(rec.SAMPMIN, 30.0f);
        EXPECT_EQ(rec.SAMPMAX, 293.0f);
        // A little-endian "format 1" file holds IEEE floats and is kept as format 5.
        EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), 25), c.format == 1 && !c.big ? 5 : c.format);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.SEGYTEXT.data()), 11), "C 1 FIXTURE");
    }
}

TEST_F(SegyReader, RefusedFormats)
{
    SegyFixture f;
    f.format = 4;
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(MessageShown("SEG-Y FORMAT NUMBER 4 IS UNSUPPORTED"));

    KitTranscriptClear();
    f.format = 8;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(MessageShown("INVALID DATA SAMPLE FORMAT CODE:     8"));
    EXPECT_TRUE(MessageShown("ERROR READING MAIN SEGY HEADER BLOCK"));

    KitTranscriptClear();
    // 3000 bytes end inside the text header, before any binary header.
    WriteSegyBytes(path, SegyBytes(3000, 'C'));
    EXPECT_EQ(ReadFile(path, rec), -1);
    EXPECT_TRUE(MessageShown("ERROR READING MAIN SEGY HEADER BLOCK"));

    KitTranscriptClear();
    EXPECT_EQ(ReadFile(path + ".missing", rec), -1);
    EXPECT_TRUE(MessageShown("ERROR OPENING SEGY INPUT FILE"));
}

TEST_F(SegyReader, RecordsOfAFile)
{
    SegyFixture f;
    f.format = 3;
    f.dataTraces = 24;
    // Each record is 24 traces of 240 + 2 × 1000 bytes, which is 53,760 bytes. Record 2 therefore
    // starts at 3600 + 53,760, and its first trace is t = 25.
    f.nsamp = 1000;
    f.records = 3;
    f.sample = [](int t, int) { return static_cast<float>(t); };
    TraceRecord rec;
    recordAnswer = 2;
    ASSERT_EQ(Read(f, rec), 0);
    ASSERT_EQ(prompts.size(), 1u);
    // The upper bound of 3 is the number of records the file's size holds.
    EXPECT_EQ(prompts[0], "Record sequence number to read (1:     3):");
    EXPECT_EQ(lastRecord, 2);
    EXPECT_EQ(rec.NTRACE, 24);
    EXPECT_EQ(rec.TRACES(1, 1), 25.0f); // 53760 bytes after byte 3600
    EXPECT_EQ(rec.TRACES(1, 24), 48.0f);

    // Remembered: offered next time, and taken unasked without trace headers.
    questions.askInteger = [&](const std::string&, std::int32_t& value) {
        // The previous answer, 2, is offered as the starting value. Answering 3 gives first trace
        // t = 49.
        EXPECT_EQ(value, 2);
        value = 3;
        return 0;
    };
    ASSERT_EQ(ReadFile(path, rec), 0);
    EXPECT_EQ(rec.TRACES(1, 1), 49.0f);
    questions.askInteger = nullptr;
    // With askInteger unset and trace headers off, record 3 is reused without asking, and KEEPSEGY
    // stays 0.
    ASSERT_EQ(ReadFile(path, rec, false), 0);
    EXPECT_EQ(rec.TRACES(1, 1), 49.0f);
    EXPECT_EQ(rec.KEEPSEGY, 0);

    // 0 and 4 fall outside 1 to 3 and are refused. A prompt that returns -1 also ends the read
    // with -1.
    for (std::int32_t answer : {0, 4}) {
        questions.askInteger = [answer](const std::string&, std::int32_t& value) {
            return value = answer, 0;
        };
        EXPECT_EQ(ReadFile(path, rec), -1) << answer;
    }
    questions.askInteger = [](const std::string&, std::int32_t&) { return -1; };
    EXPECT_EQ(ReadFile(path, rec), -1);
}

TEST_F(SegyReader, SingleTraceRecordsMakeOneShot)
{
    SegyFixture f;
    f.dataTraces = 1;
    f.records = 48;
    f.format = 5;
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec), 0);
    // 48 one-trace records are read as one 48-trace shot with no record prompt. Trace 48 sample 1
    // is 100 × 48 + 1 = 4801.
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(rec.NTRACE, 48);
    EXPECT_EQ(rec.TRACES(1, 48), 4801.0f);
    EXPECT_EQ(lastRecord, 1);
}

TEST_F(SegyReader, RecordBeyondTwoGigabytes)
{
    // Records of 2 traces x 1 sample (488 bytes): record 4,500,000 starts past 2^31.
    const std::int64_t recordBytes = 2 * (240 + 4);
    const std::int32_t target = 4500000;
    SegyFixture f;
    f.format = 5;
    f.dataTraces = 2;
    f.nsamp = 1;
    f.sample = [](int t, int) { return static_cast<float>(t == 1 ? 11 : 22); };
    const SegyBytes one = f.Build();
    // Only the 3600 header bytes are written, then one record is placed at record 4,500,000,
    // leaving a gap before it. Its offset is 3600 + 4,499,999 × 488 = 2,196,003,112, above 2^31 =
    // 2,147,483,648. recordBytes is 64-bit, so the product does not overflow.
    WriteSegyBytes(path, SegyBytes(one.begin(), one.begin() + 3600));
    {
        std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(3600 + (target - 1) * recordBytes);
        out.write(reinterpret_cast<const char*>(one.data() + 3600), recordBytes);
    }
    ASSERT_GT(fs::file_size(path), 2147483648u);
    recordAnswer = target;
    TraceRecord rec;
    EXPECT_EQ(ReadFile(path, rec), 0);
    EXPECT_EQ(lastRecord, target);
    EXPECT_EQ(rec.TRACES(1, 1), 11.0f);
    EXPECT_EQ(rec.TRACES(1, 2), 22.0f);
    // The file is removed at once because of its size.
    fs::remove(path);
}

TEST_F(SegyReader, CountsTheFileCannotHoldAreNotAllocated)
{
    // 32767 traces of 65535 samples would ask for 8 GB: only what the file holds is
    // allocated, and the missing traces are reported.
    SegyFixture f;
    f.format = 5;
    f.dataTraces = 2;
    f.nsamp = 10;
    SegyBytes bytes = f.Build();
    // 0x7F7F reads the same in both byte orders, so SegyPut16's machine order does not matter
    // here.
    SegyPut16(bytes.data() + 3200, 13, 0x7F7F); // big-endian 32639 traces
    bytes[3200 + 20] = 0xFF;                    // samples 65535 in the binary header
    bytes[3200 + 21] = 0xFF;
    WriteSegyBytes(path, bytes);
    TraceRecord rec;
    EXPECT_EQ(ReadFile(path, rec), 0);
    EXPECT_EQ(rec.NTRACE, 2);
    // The trace columns are bounded by what the file holds, not by the header's 32639.
    EXPECT_LE(rec.TRACES.Extent(2), 3);

    // A sample count from user-chosen positions is checked against the file first.
    SegyFixture g;
    // Both 16-bit counts are 0, so SEGYIN asks for sample-count positions once. The trace header
    // holds 1,000,000 at byte 197 and the binary header holds big-endian 0x10000000 at bytes
    // 63-66, both far beyond the file's size.
    g.nsamp = 0;
    g.traceHeader = [](int, unsigned char* th) { SegyPut32(th, 197, 1000000); };
    SegyBytes b2 = g.Build();
    const unsigned char huge[4] = {0x10, 0x00, 0x00, 0x00};
    std::memcpy(&b2[3200 + 62], huge, 4);
    WriteSegyBytes(path, b2);
    int asked = 0;
    questions.askSampleCountPosIn = [&](SampleCountPositions&) { return ++asked, 0; };
    KitTranscriptClear();
    EXPECT_EQ(ReadFile(path, rec), -1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(MessageShown("INVALID NUMBER OF SAMPLES PER TRACE"));
    // A cancelled position prompt also ends the read with -1.
    questions.askSampleCountPosIn = [](SampleCountPositions&) { return -1; };
    EXPECT_EQ(ReadFile(path, rec), -1);
}

TEST_F(SegyReader, FourByteSampleCountsRoundTrip)
{
    // 40,000 samples do not fit a 16-bit count, so writer and reader both go through the 4-byte
    // count positions, accepted as the prompts leave them. In code 3, trace 2 sample 40,000 would
    // be 2000 + 40,000 = 42,000.
    TraceRecord out = MakeSegyRecord(2, 40000);
    questions.askSampleCountPosOut = [](SampleCountPositions&) { return 0; };
    questions.askSampleCountPosIn = [](SampleCountPositions&) { return 0; };
    questions.askGoOn = [](const std::string&) { return 0; }; // samples beyond 32767 clip
    bool headerFailed = false;
    ASSERT_EQ(SEGYOUT(out, path, 3, true, true, headerFailed, questions), 0);
    TraceRecord rec;
    ASSERT_EQ(ReadFile(path, rec), 0);
    EXPECT_EQ(rec.NSAMP, 40000);
    EXPECT_EQ(rec.NTRACE, 2);
    EXPECT_EQ(rec.TRACES(40000, 2), 32767.0f); // 42000 held at the int16 limit
    EXPECT_EQ(rec.TRACES(1, 1), 1001.0f);
}

TEST_F(SegyReader, StaleOrEmptyTraceHeaderCountsYieldToTheBinaryHeader)
{
    // Trace headers without a count (0), and a cropped file whose trace headers still
    // state the count before cropping.
    for (std::int32_t stated : {0, 462}) {
        SegyFixture f;
        f.format = 3;
        f.dataTraces = 6;
        f.nsamp = 75;
        // Byte 115 of every trace is overwritten after the default. Neither 0 nor 462 replaces the
        // binary header's 75, and trace 6 sample 75 is 600 + 75 = 675.
        f.traceHeader = [stated](int, unsigned char* th) { SegyPut16(th, 115, stated); };
        TraceRecord rec;
        ASSERT_EQ(Read(f, rec), 0) << stated;
        EXPECT_EQ(rec.NSAMP, 75);
        EXPECT_EQ(rec.NTRACE, 6);
        EXPECT_EQ(rec.TRACES(75, 6), 675.0f);
        EXPECT_EQ(MessagesShown(), 0);
    }
}

TEST_F(SegyReader, TraceHeaderValues)
{
    SegyFixture f;
    f.format = 5;
    // With -10 at byte 71, the following values apply. Offset 125 reads as 12.5. Receiver x of 50
    // t gives 10.0 for trace 2, receiver y of 3 gives 0.3, and source x of -20 gives -2.0.
    // Receivers 5 apart give TRACSPACING 5.0, uphole 1500 gives 1.5, and byte 29 set to 2 marks
    // trace 2 dead.
    f.traceHeader = [](int t, unsigned char* th) {
        SegyPut16(th, 69, t == 1 ? -100 : (t == 2 ? 100 : 0));
        SegyPut16(th, 71, -10);
        SegyPut32(th, 13, 200 + t);
        SegyPut32(th, 17, 7);
        SegyPut16(th, 29, t == 2 ? 2 : 1);
        SegyPut16(th, 31, 4);
        SegyPut32(th, 37, 125);
        SegyPut32(th, 41, 12345);
        SegyPut32(th, 73, -20);
        SegyPut32(th, 81, 50 * t);
        SegyPut32(th, 85, 3);
        SegyPut16(th, 95, 1500);
        SegyPut16(th, 103, -4);
        SegyPut16(th, 109, 12);
        SegyPut16(th, 121, 24);
        SegyPut16(th, 149, 10);
        SegyPut16(th, 157, 98);
        SegyPut16(th, 159, 64);
        // Picks: tagged and inside the trace only.
        const std::int32_t picks[3] = {4, 0, 10};
        // Trace 3's pick of 10 equals its 10-sample count. The BRAK tag fills bytes 237-240 of
        // every header.
        SegyPut32(th, 233, picks[t - 1]);
        std::memcpy(th + 236, "BRAK", 4);
    };
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec), 0);
    EXPECT_FLOAT_EQ(rec.GEOELE(1), 123.45f);  // scalar -100 divides
    EXPECT_FLOAT_EQ(rec.GEOELE(2), 12345.0f); // +100 is not applied
    EXPECT_FLOAT_EQ(rec.GEOELE(3), 12345.0f);
    EXPECT_FLOAT_EQ(rec.GOFF(1), 12.5f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(2), 10.0f);
    EXPECT_FLOAT_EQ(rec.GEOLOCY(1), 0.3f);
    EXPECT_FLOAT_EQ(rec.SHOTX, -2.0f);
    EXPECT_FLOAT_EQ(rec.SHOTLOCX(3), -2.0f);
    EXPECT_FLOAT_EQ(rec.UPHOLE, 1.5f);
    EXPECT_FLOAT_EQ(rec.DELAY, 12.0f);
    EXPECT_FLOAT_EQ(rec.STATIC3(1), -4.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 5.0f);
    EXPECT_EQ(rec.IRCVSTN(3), 203);
    EXPECT_EQ(rec.ISRCSTN(1), 7);
    EXPECT_EQ(rec.IVSTACK(1), 4);
    EXPECT_EQ(rec.IFXGAIN(1), 24);
    EXPECT_EQ(rec.ILOCUT(1), 10);
    EXPECT_TRUE(IsTrue32(rec.LDEAD(2)));
    EXPECT_FALSE(IsTrue32(rec.LDEAD(1)));
    EXPECT_EQ(rec.IBPICK(1), 4);
    EXPECT_EQ(rec.IBPICK(2), 0);
    EXPECT_EQ(rec.IBPICK(3), 0); // the sample count itself is no pick
    EXPECT_TRUE(IsTrue32(rec.LPICKS));
    EXPECT_EQ(rec.KEEPSEGY, 1);
    EXPECT_EQ(SegyGet32(rec.SEGYTRHD(3).data(), 13), 203);
    // Year 98 and day 64 give 5 March 1998, since January's 31 days and February's 28 bring day 64
    // to the 5th. SEG2LEN keeps the date's 10 characters.
    EXPECT_EQ(FixedTextTrim(rec.ACQUISITION_DATE), "05/03/1998");
    EXPECT_EQ(rec.SEG2LEN[kSeg2AcquisitionDate - 1], 10);

    // Without trace headers none of this is taken.
    TraceRecord plain;
    ASSERT_EQ(ReadFile(path, plain, false), 0);
    // Without trace headers, receiver positions fall back to the trace number.
    EXPECT_EQ(plain.GEOLOC(3), 3.0f);
    EXPECT_EQ(plain.IBPICK(1), 0);
    EXPECT_EQ(plain.KEEPSEGY, 0);
}

TEST_F(SegyReader, AcquisitionDates)
{
    const struct {
        int year, day;
        const char* date;
    } cases[] = {{2000, 60, "29/02/2000"},
                 {1999, 60, "01/03/1999"},
                 {5, 1, "01/01/2005"},
                 {85, 365, "31/12/1985"},
                 {1998, 0, ""},
                 {1999, 366, ""}};
    // Day 60 is 29 February only in the leap year 2000. Two-digit years 5 and 85 land in 2005 and
    // 1985. Day 0, and day 366 of a common year, give no date.
    for (const auto& c : cases) {
        SegyFixture f;
        f.traceHeader = [&](int, unsigned char* th) {
            SegyPut16(th, 157, c.year);
            SegyPut16(th, 159, c.day);
        };
        TraceRecord rec;
        ASSERT_EQ(Read(f, rec), 0);
        EXPECT_EQ(FixedTextTrim(rec.ACQUISITION_DATE), c.date) << c.year << " " << c.day;
    }
}

TEST_F(SegyReader, InconsistentOrShortTracesShortenTheRecord)
{
    // The read stops before the bad trace with status 0; the record is completed for the
    // traces kept: count, auxiliary traces and spacing.
    struct Case {
        const char* what;
        std::function<void(SegyFixture&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"samples",
         [](SegyFixture& f) {
             // Trace 3 is the single auxiliary trace, so each spoiled case keeps data traces 1 and
             // 2 and drops the auxiliary count to 0.
             f.traceHeader = [](int t, unsigned char* th) {
                 if (t == 3)
                     SegyPut16(th, 115, 12);
             };
         },
         "All traces must have same number of samples     10 vs     12"},
        {"interval",
         [](SegyFixture& f) {
             f.traceHeader = [](int t, unsigned char* th) {
                 if (t == 3)
                     SegyPut16(th, 117, 2000);
             };
         },
         "All traces must have same sample interval  1.000 vs  2.000"},
        {"cut header", [](SegyFixture& f) { f.cut = 40 + 200; }, "ERROR READING SEGY TRACE HEADER"},
    };
    for (const Case& c : cases) {
        SegyFixture f;
        f.format = 5;
        f.dataTraces = 2;
        f.auxTraces = 1;
        c.spoil(f);
        TraceRecord rec;
        KitTranscriptClear();
        ASSERT_EQ(Read(f, rec), 0) << c.what;
        EXPECT_TRUE(MessageShown(c.message)) << c.what;
        EXPECT_EQ(rec.NTRACE, 2) << c.what;
        EXPECT_EQ(rec.NAUX, 0) << c.what;
        EXPECT_EQ(rec.KEEPSEGY, 1) << c.what;
        EXPECT_EQ(rec.TRSPACING, 1.0f) << c.what;
    }

    // Samples cut short: a failure. The traces read keep their samples, the one cut off
    // holds zeros.
    SegyFixture f;
    // This uses three data traces in code 1. A cut of 8 removes trace 3's last two samples, and
    // the read fails while NTRACE counts the two complete traces.
    f.cut = 8;
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(MessageShown("END OF FILE HAS BEEN REACHED WHILE READING TRACES"));
    EXPECT_EQ(rec.NTRACE, 2);
    EXPECT_EQ(rec.TRACES(10, 2), 210.0f);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(rec.TRACES(k, 3), 0.0f) << k;
}

TEST_F(SegyReader, TracesAcrossBlocksAndUnreadTracesAsZeros)
{
    // Traces of 30,001 samples: the file is read in blocks that end inside traces and
    // inside trace headers. Every format gives every sample; a file shorter than its
    // header says gives zeros for the traces it lacks.
    for (int format : {1, 2, 3, 5}) {
        for (bool bigEndian : {true, false}) {
            SegyFixture f;
            f.format = format;
            f.bigEndian = bigEndian;
            f.nsamp = 30001;
            f.dataTraces = 12;
            f.sample = [](int t, int k) {
                // Odd k are negative, so the largest magnitude, 100 t + 6999, comes at k = 6999
                // with a minus sign. For trace 9, SAMPMIN is -7899 and SAMPMAX is 7898 at the even
                // k = 6998.
                return static_cast<float>((k % 2 == 0 ? 1 : -1) * (100 * t + k % 7000));
            };
            const int kept = 9;
            // Trace 10 keeps its header and 100 bytes of its samples.
            f.cut = static_cast<std::int64_t>(12 - kept) * (240 + (format == 3 ? 2 : 4) * 30001) - 340;
            TraceRecord rec;
            KitTranscriptClear();
            ASSERT_EQ(Read(f, rec), -1) << format << bigEndian;
            ASSERT_EQ(rec.NTRACE, kept) << format << bigEndian;
            ASSERT_EQ(rec.TRACES.Extent(2), kept + 1) << "as many traces as the file holds a part of";
            int wrong = 0;
            for (int t = 1; t <= kept; ++t) {
                for (int k = 1; k <= 30001; ++k)
                    wrong += rec.TRACES(k, t) != f.sample(t, k) ? 1 : 0;
                EXPECT_EQ(rec.TRACEMAX(t), static_cast<float>(100 * t + 6999)) << t;
            }
            for (int k = 1; k <= 30001; ++k)
                wrong += rec.TRACES(k, kept + 1) != 0.0f ? 1 : 0;
            EXPECT_EQ(wrong, 0) << format << bigEndian;
            EXPECT_EQ(rec.SAMPMIN, -static_cast<float>(100 * kept + 6999));
            EXPECT_EQ(rec.SAMPMAX, static_cast<float>(100 * kept + 6998));
        }
    }
}

TEST_F(SegyReader, LongTracesKeepEveryHeaderAndSample)
{
    // Traces of 9000 samples (36,000 bytes of 4-byte samples) in every float format and
    // byte order, with and without trace headers: every header is read whole (its
    // receiver position lands in GEOLOC), every sample converted, and a file that ends
    // in or before the last header leaves that trace's column zero.
    constexpr int kSamples = 9000;
    constexpr std::int64_t kTraceBytes = 240 + 4 * kSamples;
    struct Case {
        const char* what;
        int format;
        bool bigEndian;
        bool littleEndianIbm; // the samples rewritten as IBM words least significant byte first
        bool useTraceHeaders;
        std::int64_t cut;
        int kept; // traces read
        const char* message;
    };
    const Case cases[] = {
        {"IEEE", 5, true, false, true, 0, 4, nullptr},
        {"IEEE, little-endian", 5, false, false, true, 0, 4, nullptr},
        {"IBM", 1, true, false, true, 0, 4, nullptr},
        {"IBM without trace headers", 1, true, false, false, 0, 4, nullptr},
        {"little-endian code 1, IEEE", 1, false, false, true, 0, 4, nullptr},
        {"little-endian code 1, IBM", 1, false, true, true, 0, 4, nullptr},
        {"last header cut", 5, true, false, true, kTraceBytes - 100, 3, "ERROR READING SEGY TRACE HEADER"},
        {"last trace missing", 1, false, false, true, kTraceBytes, 3, "ERROR READING SEGY TRACE HEADER"},
    };
    for (const Case& c : cases) {
        SegyFixture f;
        f.format = c.format;
        f.bigEndian = c.bigEndian;
        f.ebcdicText = c.bigEndian;
        f.nsamp = kSamples;
        f.dataTraces = 3;
        f.auxTraces = 1;
        f.cut = c.cut;
        // A receiver x of 10 t + 5 with no scalar set is read as it stands. Without trace headers,
        // GEOLOC falls back to t.
        f.traceHeader = [](int t, unsigned char* th) { SegyPut32(th, kSegyTrReceiverX, 10 * t + 5); };
        f.sample = [](int t, int k) {
            return static_cast<float>((k % 2 == 0 ? 1 : -1) * (1000 * t + k % 5000)) * 0.5f;
        };
        SegyBytes bytes = f.Build();
        if (c.littleEndianIbm) {
            std::vector<float> values(kSamples);
            for (int t = 1; t <= 4; ++t) {
                for (int k = 1; k <= kSamples; ++k)
                    values[k - 1] = f.sample(t, k);
                // Trace t's samples start after the 3600 header bytes, t - 1 whole traces and its
                // own 240-byte header. The IBM words are then swapped so their least significant
                // byte comes first.
                unsigned char* samples = bytes.data() + 3600 + (t - 1) * kTraceBytes + 240;
                IeeeToIbm(values.data(), samples, kSamples);
                SwapBytes4(samples, kSamples);
            }
        }
        WriteSegyBytes(path, bytes);
        TraceRecord rec;
        KitTranscriptClear();
        ASSERT_EQ(ReadFile(path, rec, c.useTraceHeaders), 0) << c.what;
        EXPECT_EQ(MessagesShown(), c.message ? 1 : 0) << c.what;
        if (c.message) {
            EXPECT_TRUE(MessageShown(c.message)) << c.what;
        }
        ASSERT_EQ(rec.NTRACE + rec.NAUX, c.kept) << c.what;
        EXPECT_EQ(rec.NAUX, c.kept == 4 ? 1 : 0) << c.what;
        int wrong = 0;
        for (int t = 1; t <= rec.TRACES.Extent(2); ++t)
            for (int k = 1; k <= kSamples; ++k)
                wrong += rec.TRACES(k, t) != (t <= c.kept ? f.sample(t, k) : 0.0f) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << c.what << ": samples of the traces read, zeros after them";
        for (int t = 1; t <= c.kept; ++t) {
            EXPECT_EQ(rec.GEOLOC(t), c.useTraceHeaders ? 10.0f * t + 5 : t) << c.what << " trace " << t;
            EXPECT_EQ(rec.TRACEMAX(t), (1000.0f * t + 4999) * 0.5f) << c.what << " trace " << t;
        }
        // Code 1 is kept when the samples were IBM words in either byte order. It is stored as 5
        // when little-endian code 1 held IEEE floats.
        EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), kSegyBinFormat),
                  c.littleEndianIbm || c.bigEndian ? c.format : 5)
            << c.what;
    }
}

TEST_F(SegyReader, GeometryFallbackAndAuxiliaryTraces)
{
    SegyFixture f;
    f.format = 5;
    f.dataTraces = 30;
    f.auxTraces = 2;
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec), 0);
    EXPECT_EQ(rec.NTRACE, 30);
    EXPECT_EQ(rec.NAUX, 2);
    // The two auxiliary traces follow the 30 data traces in the array, and trace 32 sample 1 is
    // 3201. Positions fall back to trace numbers with spacing 1.0.
    EXPECT_EQ(rec.TRACES.Extent(2), 32);
    EXPECT_EQ(rec.GEOLOC(30), 30.0f);
    EXPECT_EQ(rec.TRSPACING, 1.0f);
    EXPECT_EQ(rec.TRACES(1, 32), 3201.0f);
}

TEST_F(SegyReader, CancelKeepsTheTracesRead)
{
    SegyFixture f;
    f.format = 5;
    f.dataTraces = 50;
    SetInterruptEventSource(CancelAfterPolls);
    // Two polls per trace use 18 polls for traces 1 to 9. Poll 19, before trace 10, still passes,
    // and poll 20, after it, brings the cancel, so ten traces are kept with status 0.
    pollsBeforeCancel = 19; // polled before and after each trace: pressed during trace 10
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), 0);
    EXPECT_EQ(rec.NTRACE, 10);
    EXPECT_EQ(rec.TRACES(1, 10), 1001.0f);
    for (int t = 11; t <= rec.TRACES.Extent(2); ++t)
        EXPECT_EQ(rec.TRACES(1, t), 0.0f) << "trace " << t << " was not read";

    PollInterrupt(true);
    // With 0, the first poll cancels before any trace is read, and the read fails.
    pollsBeforeCancel = 0;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(MessageShown("INPUT TERMINATED BY USER"));
}

TEST_F(SegyReader, TextHeaderCodeIsDecidedPerFile)
{
    // An EBCDIC header whose first byte is damaged is still EBCDIC, even right after an
    // ASCII file; an ASCII header with a damaged first byte stays ASCII.
    for (bool ebcdic : {false, true, false}) {
        SegyFixture f;
        f.ebcdicText = ebcdic;
        SegyBytes bytes = f.Build();
        // Byte 0 is zeroed and the second card is compared, so the damage does not matter. The
        // order false, true, false shows that no choice carries over from the previous file.
        bytes[0] = 0x00;
        WriteSegyBytes(path, bytes);
        TraceRecord rec;
        ASSERT_EQ(ReadFile(path, rec), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.SEGYTEXT.data()) + 80, 11), "C 2 FIXTURE")
            << ebcdic;
    }
}

TEST_F(SegyReader, ZeroSampleInterval)
{
    SegyFixture f;
    // The interval is 0 in both the binary header and every trace header.
    f.intervalUs = 0;
    TraceRecord rec;
    EXPECT_EQ(Read(f, rec), -1);
    EXPECT_TRUE(MessageShown("Traces have zero sample rate!"));
}

TEST_F(SegyReader, LittleEndianFormat1IsDecidedByTheFirstTrace)
{
    // IEEE floats under code 1: 2.0 has a zero leading fraction digit as an IBM word.
    SegyFixture f;
    f.bigEndian = false;
    f.ebcdicText = false;
    f.nsamp = 64;
    // Trace t holds t k, so trace 1 sample 2 is 2.0 and trace 3 sample 64 is 192.
    f.sample = [](int t, int k) { return static_cast<float>(t * k); };
    TraceRecord rec;
    ASSERT_EQ(Read(f, rec), 0);
    EXPECT_EQ(rec.TRACES(2, 1), 2.0f);
    EXPECT_EQ(rec.TRACES(64, 3), 192.0f);
    EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), 25), 5);
    EXPECT_EQ(FixedTextTrim(rec.NOTE), "Little-endian format 1 samples read as IEEE floats");
    // The note has 50 characters, the length kept in SEG2LEN.
    EXPECT_EQ(rec.SEG2LEN[kSeg2Note - 1], 50);
    EXPECT_EQ(MessagesShown(), 0);

    // The same file with IBM words in little-endian order.
    SegyBytes bytes = f.Build();
    std::vector<float> values;
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 64; ++k)
            values.push_back(static_cast<float>(t * k) + 0.5f);
    for (int t = 0; t < 3; ++t) {
        // Each trace is 240 + 64 × 4 = 496 bytes after the 3600 header bytes. Its samples become
        // IBM words with the least significant byte first, and the binary header keeps code 1.
        unsigned char* samples = bytes.data() + 3600 + t * (240 + 256) + 240;
        IeeeToIbm(values.data() + 64 * t, samples, 64);
        SwapBytes4(samples, 64);
    }
    WriteSegyBytes(path, bytes);
    ASSERT_EQ(ReadFile(path, rec), 0);
    EXPECT_EQ(rec.TRACES(1, 1), 1.5f);
    EXPECT_EQ(rec.TRACES(64, 3), 192.5f);
    EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), 25), 1);
    EXPECT_EQ(FixedTextTrim(rec.NOTE), "Little-endian format 1 samples read as IBM floats");

    // A first trace of zeros shows nothing: IEEE, as other writers mean that code.
    f.sample = [](int t, int k) { return t == 1 ? 0.0f : static_cast<float>(k) + 0.5f; };
    ASSERT_EQ(Read(f, rec), 0);
    EXPECT_EQ(rec.TRACES(1, 2), 1.5f);
    EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), 25), 5);
}

TEST_F(SegyReader, ExtendedTextualHeadersAreSkipped)
{
    SegyFixture f;
    f.format = 5;
    f.nsamp = 4;
    const SegyBytes plain = f.Build();
    // The file with n extended headers inserted and the binary header's count set.
    auto withHeaders = [&](int n, std::int16_t count, bool endStanza) {
        SegyBytes b(plain.begin(), plain.begin() + 3600);
        for (int h = 0; h < n; ++h) {
            std::string text(3200, ' ');
            if (endStanza && h == n - 1)
                text.replace(0, 16, "((SEG: EndText))");
            AsciiToEbcdic(text.data(), 3200);
            b.insert(b.end(), text.begin(), text.end());
        }
        b.insert(b.end(), plain.begin() + 3600, plain.end());
        b[3200 + 304] = static_cast<unsigned char>(static_cast<std::uint16_t>(count) >> 8);
        b[3200 + 305] = static_cast<unsigned char>(count & 0xFF);
        return b;
    };
    const struct {
        int inserted;
        std::int16_t count;
        bool endStanza;
    } good[] = {{2, 2, false}, {3, -1, true}, {1, -1, true}};
    for (const auto& c : good) {
        WriteSegyBytes(path, withHeaders(c.inserted, c.count, c.endStanza));
        TraceRecord rec;
        ASSERT_EQ(ReadFile(path, rec), 0) << c.count;
        EXPECT_EQ(rec.NTRACE, 3) << c.count;
        EXPECT_EQ(rec.TRACES(1, 1), 101.0f) << c.count;
        EXPECT_EQ(rec.TRACES(4, 3), 304.0f) << c.count;
        // Written back from its kept headers, without the extended ones.
        EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), kSegyBinExtendedTextHeaders), 0) << c.count;
        bool headerFailed = false;
        const std::string copy = path + ".copy.sgy";
        ASSERT_EQ(SEGYOUT(rec, copy, 5, true, true, headerFailed, questions), 0) << c.count;
        TraceRecord back;
        ASSERT_EQ(ReadFile(copy, back), 0) << c.count;
        EXPECT_EQ(back.NTRACE, 3) << c.count;
        EXPECT_EQ(back.TRACES(4, 3), 304.0f) << c.count;
    }

    // Counts that the file cannot hold, and an end stanza that never comes, are refused.
    const struct {
        std::int16_t count;
        const char* message;
    } hostile[] = {{30000, "INVALID NUMBER OF SEGY EXTENDED TEXTUAL HEADERS:  30000"},
                   {-2, "INVALID NUMBER OF SEGY EXTENDED TEXTUAL HEADERS:     -2"},
                   {-1, "SEGY EXTENDED TEXTUAL HEADERS HAVE NO END STANZA"}};
    for (const auto& c : hostile) {
        KitTranscriptClear();
        WriteSegyBytes(path, withHeaders(1, c.count, false));
        TraceRecord rec;
        EXPECT_EQ(ReadFile(path, rec), -1) << c.count;
        EXPECT_TRUE(MessageShown(c.message)) << c.count;
    }
}
