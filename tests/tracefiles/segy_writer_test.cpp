// SEGYOUT: file layout, header fields, sample conversions, kept headers, and the safe
// handling of bad formats, overflowing values and interrupted writes.
#include "tracefiles/segy_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "ordinary_user.h"
#include "seg2_fixtures.h"
#include "segy_fixtures.h"
#include "support/interrupt_poll.h"
#include "test_paths.h"
#include "tracefiles/seg2_reader.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_reader.h"
#include "tracefiles/trace_file_prompts.h"

namespace fs = std::filesystem;

namespace {

int pushButtonsToSend = 0;

void PressCancel(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = pushButtonsToSend-- > 0 ? 3 : 0;
}

class SegyWriter : public ::testing::Test {
  protected:
    std::string path;
    TraceFilePrompts prompts;

    void SetUp() override
    {
        path = SegyScratchPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                               ".sgy");
        fs::remove(path);
        KitTranscriptClear();
        prompts = TraceFilePrompts{};
        SegySampleCountPositions() = SampleCountPositions{};
    }
    void TearDown() override
    {
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        prompts = TraceFilePrompts{};
    }

    SegyBytes Write(const TraceRecord& rec, int format, bool ebcdic, bool msb, int expectStatus = 0)
    {
        bool headerFailed = true;
        EXPECT_EQ(SEGYOUT(rec, path, format, ebcdic, msb, headerFailed, prompts), expectStatus);
        EXPECT_FALSE(headerFailed);
        return fs::exists(path) ? ReadSegyBytes(path) : SegyBytes{};
    }

    // A SEG-2 file as SEG2IN reads it (DESCALING_FACTORs kept beside the samples, a
    // negative one's sign folded into them).
    static TraceRecord ReadSeg2(const std::string& file)
    {
        TraceRecord rec;
        std::int32_t status = 1;
        SEG2IN(rec, file, status, false);
        EXPECT_EQ(status, 0) << file;
        return rec;
    }
};

const std::string kFieldShot = "refrapy/field_example_02/1.dat";

// Offsets of the first trace header and its samples.
constexpr std::size_t kTh = 3600;
constexpr std::size_t kData = 3840;

} // namespace

TEST_F(SegyWriter, FileSizeFollowsFormatAndTraceCount)
{
    const TraceRecord rec = MakeSegyRecord(24, 1000);
    EXPECT_EQ(Write(rec, 1, true, true).size(), 105360u);
    EXPECT_EQ(Write(rec, 3, true, true).size(), 57360u);
    EXPECT_EQ(Write(rec, 5, false, false).size(), 105360u);
}

TEST_F(SegyWriter, BinaryHeaderAndByteOrder)
{
    const TraceRecord rec = MakeSegyRecord(3, 10);
    const SegyBytes big = Write(rec, 2, true, true);
    EXPECT_EQ(Be32(big, 3200), 7);   // job id = SHOTNUM, 00 00 00 07
    EXPECT_EQ(Be16(big, 3212), 3);   // data traces
    EXPECT_EQ(Be16(big, 3216), 250); // 0.25 ms in microseconds
    EXPECT_EQ(Be16(big, 3218), 250);
    EXPECT_EQ(Be16(big, 3220), 10);
    EXPECT_EQ(Be16(big, 3224), 2);     // format
    EXPECT_EQ(Be16(big, 3228), 1);     // sorting
    EXPECT_EQ(Be16(big, 3254), 1);     // metres
    EXPECT_EQ(Be32(big, kData), 1001); // first sample, int32 MSB first
    const SegyBytes little = Write(rec, 2, true, false);
    EXPECT_EQ(little[3200], 7);
    EXPECT_EQ(little[3203], 0);
    EXPECT_EQ(little[3224], 2);
    EXPECT_EQ(little[kData], 1001 & 0xFF);
}

TEST_F(SegyWriter, IbmSamplesAreBigEndianInEitherFile)
{
    TraceRecord rec = MakeSegyRecord(1, 4);
    rec.TRACES(1, 1) = 1.0f;
    rec.TRACES(2, 1) = -1.0f;
    for (bool msb : {true, false}) {
        const SegyBytes b = Write(rec, 1, true, msb);
        EXPECT_EQ(static_cast<std::uint32_t>(Be32(b, kData)), 0x41100000u) << msb;
        EXPECT_EQ(static_cast<std::uint32_t>(Be32(b, kData + 4)), 0xC1100000u) << msb;
    }
}

TEST_F(SegyWriter, IntegerSamplesRoundAndSaturate)
{
    // Halves go away from zero; values outside the sample's range are held at its ends
    // instead of wrapping (40000 would become -25536 in 16 bits).
    TraceRecord rec = MakeSegyRecord(1, 6);
    const float in[6] = {2.5f, -2.5f, 40000.0f, -40000.0f, 3.0e9f, std::nanf("")};
    for (int k = 0; k < 6; ++k)
        rec.TRACES(k + 1, 1) = in[k];
    prompts.askGoOn = [](const std::string&) { return 0; };
    const SegyBytes f3 = Write(rec, 3, true, true);
    const std::int16_t want3[6] = {3, -3, 32767, -32768, 32767, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Be16(f3, kData + 2 * k), want3[k]) << k;
    const SegyBytes f2 = Write(rec, 2, true, true);
    const std::int32_t want2[6] = {3, -3, 40000, -40000, 2147483647, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Be32(f2, kData + 4 * k), want2[k]) << k;
}

TEST_F(SegyWriter, IntegerFormatsAskBeforeClippingOrZeroing)
{
    // Trace 1 reaches 40000 in two samples and 3e9 in one; trace 2 is live but below 0.5
    // everywhere; trace 3 holds only zeros, which lose nothing.
    TraceRecord rec = MakeSegyRecord(3, 6);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 6; ++k)
            rec.TRACES(k, i) = 0.0f;
    rec.TRACES(2, 1) = 40000.0f;
    rec.TRACES(3, 1) = -40000.0f;
    rec.TRACES(4, 1) = 3.0e9f;
    rec.TRACES(5, 2) = 0.49f;
    rec.TRACES(6, 2) = -0.2f;
    std::vector<std::string> asked;
    int answer = -1;
    prompts.askGoOn = [&](const std::string& question) {
        asked.push_back(question);
        return answer;
    };
    struct Case {
        int format;
        const char* lines; // what the question must say
    } cases[] = {
        {3, "The 16-bit integer samples chosen cannot hold this shot as it is:\r\n"
            "3 samples in 1 traces lie beyond -32768 to 32767 and would be written as those limits.\r\n"
            "1 traces with non-zero samples would be written as all zeros.\r\nWrite the file anyway?"},
        {2, "The 32-bit integer samples chosen cannot hold this shot as it is:\r\n"
            "1 samples in 1 traces lie beyond -2147483648 to 2147483647 and would be written as those "
            "limits.\r\n1 traces with non-zero samples would be written as all zeros.\r\nWrite the file "
            "anyway?"},
    };
    const SegyBytes original(700, 0x5A);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        WriteSegyBytes(path, original);
        asked.clear();
        answer = -1;
        Write(rec, c.format, true, true, -1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.lines);
        EXPECT_EQ(ReadSegyBytes(path), original) << "Cancel writes nothing";
        fs::remove(path);
        Write(rec, c.format, true, true, -1);
        EXPECT_FALSE(fs::exists(path)) << "Cancel creates nothing";

        answer = 0;
        const SegyBytes b = Write(rec, c.format, true, true, 0);
        ASSERT_FALSE(b.empty());
        if (c.format == 3)
            EXPECT_EQ(Be16(b, kData + 2), 32767) << "saturated";
        else
            EXPECT_EQ(Be32(b, kData + 12), 2147483647) << "saturated";
    }
    // Floats take every value: no question.
    asked.clear();
    Write(rec, 5, true, true, 0);
    Write(rec, 1, true, true, 0);
    // A record that fits asks nothing.
    rec.TRACES(2, 1) = 3.0f;
    rec.TRACES(3, 1) = -3.0f;
    rec.TRACES(4, 1) = 32767.0f;
    rec.TRACES(5, 2) = 1.0f;
    rec.TRACES(6, 2) = -2.0f;
    Write(rec, 3, true, true, 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(SegyWriter, IntegerFormatsAskBeforeRoundingAwayMostOfATrace)
{
    // A record in physical units: rounding to whole numbers costs a trace of peak 112 less
    // than 0.5 %, one of peak 5.3 or 0.5 far more. Whole numbers, zeros and traces that
    // vanish altogether (counted as such) are no rounding loss.
    const std::vector<std::vector<float>> traces = {
        {112.0f, -56.5f, 3.25f, 0.0f}, // 0.45 %: kept
        {5.3f, -2.6f, 0.1f, 0.0f},     // 7.5 %
        {3.0f, -2.0f, 1.0f, 0.0f},     // whole numbers
        {0.3f, -0.2f, 0.0f, 0.0f},     // all zeros
        {0.0f, 0.0f, 0.0f, 0.0f},      // silent
        {0.5f, 0.25f, -0.125f, 0.0f},  // 0.5 becomes 1
    };
    TraceRecord rec = MakeSegyRecord(static_cast<int>(traces.size()), 4);
    for (int i = 1; i <= rec.NTRACE; ++i)
        for (int k = 1; k <= 4; ++k)
            rec.TRACES(k, i) = traces[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
    std::vector<std::string> asked;
    prompts.askGoOn = [&](const std::string& question) {
        asked.push_back(question);
        return -1;
    };
    Write(rec, 2, true, true, -1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "The 32-bit integer samples chosen cannot hold this shot as it is:\r\n"
                        "1 traces with non-zero samples would be written as all zeros.\r\n"
                        "2 traces would lose more than 1 % of their peak in the rounding to whole "
                        "numbers.\r\nWrite the file anyway?");
    EXPECT_FALSE(fs::exists(path));

    // Whole numbers on traces of different factors (the weak trace's 1/1000 of the strong
    // one's): 32 bits write the weak trace as stored and the strong one 1000 times finer,
    // asking nothing; 16 bits write the strong trace at their limit and the weak one with
    // a peak of 33, and say so.
    TraceRecord scaled = MakeSegyRecord(2, 4);
    const float whole[4] = {1000.0f, -500.0f, 250.0f, 3.0f};
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 4; ++k)
            scaled.TRACES(k, i) = whole[k - 1];
    for (int format : {2, 3}) {
        SCOPED_TRACE(format);
        asked.clear();
        Write(scaled, format, true, true, 0);
        EXPECT_TRUE(asked.empty()) << "no factors: whole numbers lose nothing";
        scaled.DESCALE(1) = 2.0e-3f;
        scaled.DESCALE(2) = 2.0e-6f;
        const SegyBytes b = Write(scaled, format, true, true, format == 2 ? 0 : -1);
        if (format == 2) {
            EXPECT_TRUE(asked.empty()) << asked[0];
            const std::int32_t strong[4] = {1000000, -500000, 250000, 3000};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(Be32(b, kData + 4 * k), strong[k]) << k;
                EXPECT_EQ(Be32(b, kData + 240 + 16 + 4 * k), static_cast<std::int32_t>(whole[k])) << k;
            }
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0],
                      "The 16-bit integer samples chosen cannot hold this shot as it is:\r\n"
                      "1 traces would be written coarser than they are stored, with peaks below 256 "
                      "(fewer than 8 significant bits), the lowest 33.\r\nWrite the file anyway?");
        }
        scaled.DESCALE(1) = scaled.DESCALE(2) = 0.0f;
    }
}

TEST_F(SegyWriter, TracesWithDifferentFactorsKeepTheirAmplitudeRatios)
{
    // A real record exported as 16-bit SEG-2 carries one DESCALING_FACTOR per trace, every
    // trace's peak at the same 32000. SEG-Y has no per-trace factor: read back, every
    // written sample must still be the recorded value (sample x factor) times one
    // constant. The floats write the record's largest sample as stored; the integers take
    // the finest scale their range holds: the smallest factor's, unless the strongest trace
    // would then pass the range, which it then fills. A smaller record mixes factors with
    // none (taken as 1) and gives a silent trace a factor of its own.
    const std::string seg2 = SegyScratchPath("field16.sg2");
    ASSERT_EQ(SEG2OUT(ReadSeg2(TestDataPath(kFieldShot)), seg2, false, 3, false, false), 0);
    TraceRecord sixteen = ReadSeg2(seg2);
    ASSERT_NE(sixteen.DESCALE(1), sixteen.DESCALE(2));

    TraceRecord mixed = MakeSegyRecord(4, 50);
    const float factors[4] = {0.0f, 2.0f, 0.5f, 1000.0f};
    for (int i = 1; i <= 4; ++i) {
        mixed.DESCALE(i) = factors[i - 1];
        for (int k = 1; k <= 50; ++k)
            mixed.TRACES(k, i) = i == 4 ? 0.0f : static_cast<float>((k % 7 - 3) * (100 + i * k)) * 0.37f;
    }

    struct Case {
        int format;
        bool msb;
        // of a written sample, relative for floats, absolute for integers (the rounding of
        // the sample and of the strongest one, which gives the constant)
        double tolerance;
    } cases[] = {{5, true, 1e-6}, {5, false, 1e-6}, {1, true, 2e-6}, {3, true, 1.0}, {2, false, 1.0}};
    prompts.askGoOn = [](const std::string&) { return 0; }; // 16 bits write weak traces coarsely
    for (const TraceRecord* rec : {&sixteen, &mixed}) {
        auto factorOf = [rec](int i) {
            return rec->DESCALE(i) > 0.0f ? static_cast<double>(rec->DESCALE(i)) : 1.0;
        };
        double storedPeak = 0.0;
        double finest = 1e30;   // the smallest factor of a live trace
        double strongest = 0.0; // the largest recorded value
        int ti = 1, tk = 1;     // where it lies
        for (int i = 1; i <= rec->NTRACE; ++i)
            for (int k = 1; k <= rec->NSAMP; ++k) {
                const double x = std::fabs(static_cast<double>(rec->TRACES(k, i)));
                storedPeak = std::max(storedPeak, x);
                if (x > 0.0)
                    finest = std::min(finest, factorOf(i));
                if (x * factorOf(i) > strongest) {
                    strongest = x * factorOf(i);
                    ti = i;
                    tk = k;
                }
            }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(rec->NTRACE) + " traces, format " + std::to_string(c.format));
            Write(*rec, c.format, true, c.msb);
            TraceRecord back;
            std::int32_t record = 0;
            std::int32_t status = 1;
            SEGYIN(back, path, record, status, true, prompts);
            ASSERT_EQ(status, 0);
            ASSERT_EQ(back.NTRACE, rec->NTRACE);
            const bool floats = c.format == 5 || c.format == 1;
            // Written sample per recorded unit, at the strongest recorded sample.
            const double perUnit = back.TRACES(tk, ti) / (rec->TRACES(tk, ti) * factorOf(ti));
            double writtenPeak = 0.0;
            for (int i = 1; i <= rec->NTRACE; ++i) {
                double tracePeak = 0.0;
                double traceStored = 0.0;
                for (int k = 1; k <= rec->NSAMP; ++k) {
                    const double want = static_cast<double>(rec->TRACES(k, i)) * factorOf(i) * perUnit;
                    const double written = back.TRACES(k, i);
                    tracePeak = std::max(tracePeak, std::fabs(written));
                    traceStored = std::max(traceStored, std::fabs(static_cast<double>(rec->TRACES(k, i))));
                    const double allowed = floats ? c.tolerance * std::fabs(want) : c.tolerance + 1e-6;
                    ASSERT_LE(std::fabs(written - want), allowed) << "trace " << i << " sample " << k;
                }
                writtenPeak = std::max(writtenPeak, tracePeak);
                if (c.format == 2) {
                    EXPECT_GE(tracePeak, std::round(traceStored)) << "trace " << i << " coarser than stored";
                }
            }
            const double wantPeak =
                floats ? storedPeak : std::min(c.format == 3 ? 32767.0 : 2147483647.0, strongest / finest);
            EXPECT_NEAR(writtenPeak, wantPeak, floats ? 1e-6 * storedPeak : 0.5);
        }
    }
}

TEST_F(SegyWriter, OneFactorForAllTracesWritesTheStoredSamples)
{
    // Traces that share one factor, or whose factors differ only on silent traces, go in
    // as stored: the same bytes as the record without factors, in every format and order.
    TraceRecord field = ReadSeg2(TestDataPath(kFieldShot));
    ASSERT_GT(field.DESCALE(1), 0.0f);
    TraceRecord shared = MakeSegyRecord(5, 300);
    for (int i = 1; i <= 5; ++i)
        shared.DESCALE(i) = 2.5f;
    TraceRecord silentApart = MakeSegyRecord(3, 20);
    for (int k = 1; k <= 20; ++k)
        silentApart.TRACES(k, 2) = 0.0f;
    silentApart.DESCALE(1) = silentApart.DESCALE(3) = 0.25f;
    silentApart.DESCALE(2) = 7.0f;
    prompts.askGoOn = [](const std::string&) { return 0; }; // the field record clips in 16 bits
    for (TraceRecord* rec : {&field, &shared, &silentApart}) {
        TraceRecord bare = *rec;
        for (int i = 1; i <= bare.NTRACE; ++i)
            bare.DESCALE(i) = 0.0f;
        for (int format : {1, 2, 3, 5})
            for (bool msb : {true, false}) {
                SCOPED_TRACE(std::to_string(rec->NTRACE) + " traces, format " + std::to_string(format) +
                             (msb ? " msb" : " lsb"));
                const SegyBytes want = Write(bare, format, true, msb);
                EXPECT_EQ(Write(*rec, format, true, msb), want);
            }
        Write(*rec, 5, false, true);
        TraceRecord back;
        std::int32_t record = 0;
        std::int32_t status = 1;
        SEGYIN(back, path, record, status, true, prompts);
        ASSERT_EQ(status, 0);
        for (int i = 1; i <= rec->NTRACE; ++i)
            for (int k = 1; k <= rec->NSAMP; ++k)
                ASSERT_EQ(back.TRACES(k, i), rec->TRACES(k, i)) << i << " " << k;
    }
}

TEST_F(SegyWriter, ANegativeFactorKeepsItsSignAndRatio)
{
    // A trace whose DESCALING_FACTOR is negative beside one whose factor is positive, and
    // the same traces sharing one negative factor: every written sample is the recorded
    // value (sample x factor, sign included) times one positive constant. Neither record
    // asks anything: a sign never makes a trace coarser.
    const std::string source = SegyScratchPath("signed_factors.sg2");
    WriteBytes(source, Seg2SignedFactors().Build());
    TraceRecord apart = ReadSeg2(source);
    UnfoldFactorSign(apart, 2); // the sign held in the factor
    ASSERT_EQ(apart.DESCALE(2), -5.0e-5f);
    TraceRecord shared = apart;
    shared.DESCALE(1) = shared.DESCALE(2);
    std::vector<std::string> asked;
    prompts.askGoOn = [&asked](const std::string& q) {
        asked.push_back(q);
        return 0;
    };
    struct Case {
        int format;
        double tolerance; // relative for floats, absolute for integers
    } cases[] = {{1, 2e-6}, {2, 1.0}, {3, 1.0}, {5, 1e-6}};
    for (TraceRecord* rec : {&apart, &shared}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(rec == &apart ? "apart" : "shared") + ", format " +
                         std::to_string(c.format));
            Write(*rec, c.format, true, true);
            TraceRecord back;
            std::int32_t record = 0;
            std::int32_t status = 1;
            SEGYIN(back, path, record, status, true, prompts);
            ASSERT_EQ(status, 0);
            auto recorded = [rec](int k, int i) {
                return static_cast<double>(rec->TRACES(k, i)) * static_cast<double>(rec->DESCALE(i));
            };
            int ti = 1, tk = 1;
            for (int i = 1; i <= 2; ++i)
                for (int k = 1; k <= rec->NSAMP; ++k)
                    if (std::fabs(recorded(k, i)) > std::fabs(recorded(tk, ti)))
                        ti = i, tk = k;
            const double perUnit = back.TRACES(tk, ti) / recorded(tk, ti);
            ASSERT_GT(perUnit, 0.0);
            for (int i = 1; i <= 2; ++i)
                for (int k = 1; k <= rec->NSAMP; ++k) {
                    const double want = recorded(k, i) * perUnit;
                    const double allowed =
                        c.format == 2 || c.format == 3 ? c.tolerance : c.tolerance * std::fabs(want);
                    ASSERT_LE(std::fabs(back.TRACES(k, i) - want), allowed)
                        << "trace " << i << " sample " << k;
                }
        }
    }
    EXPECT_TRUE(asked.empty()) << asked.front();
}

TEST_F(SegyWriter, PositiveAndMissingFactorsAreWrittenAsBefore)
{
    // Digests of files this writer has made and other programs have read: traces of one
    // factor, and traces of different positive factors, none, and a silent trace with a
    // factor of its own, keep coming out byte for byte the same.
    struct Case {
        const char* name;
        float factors[4];
        std::uint64_t digests[4]; // formats 1, 2, 3, 5
    } cases[] = {
        {"one factor",
         {4.2704e-5f, 4.2704e-5f, 4.2704e-5f, 4.2704e-5f},
         {0xde0b5bb739cb8951ull, 0x124f322b2acf1822ull, 0x066f0b7a18f44055ull, 0xe3e19ce009a6b82bull}},
        {"different factors",
         {0.0f, 4.2704e-5f, 7.0f, 2.5e-3f},
         {0xdd70d5f35c85d08full, 0xf03dfc1eff821afbull, 0x33cd712bf607277aull, 0xa769d0f267e52fc5ull}},
    };
    prompts.askGoOn = [](const std::string&) { return 0; }; // 16 bits write the weak traces coarsely
    const int formats[4] = {1, 2, 3, 5};
    for (const Case& c : cases) {
        TraceRecord rec = MakeSegyRecord(4, 12);
        for (int i = 1; i <= 4; ++i) {
            rec.DESCALE(i) = c.factors[i - 1];
            for (int k = 1; k <= 12; ++k)
                rec.TRACES(k, i) = i == 3 ? 0.0f : static_cast<float>((k % 5 - 2) * (i * 1000 + k)) * 0.37f;
        }
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(std::string(c.name) + ", format " + std::to_string(formats[f]));
            Write(rec, formats[f], true, true);
            EXPECT_EQ(FileDigest(path), c.digests[f]);
        }
    }
}

TEST_F(SegyWriter, NegativeFactorsReadFromAFileAreWrittenAsBefore)
{
    // Records read from files whose traces carry negative DESCALING_FACTORs (one beside a
    // positive factor, two equal ones, two different ones; zeros among the samples) keep
    // coming out byte for byte as they did while the record held the sign beside the
    // samples: digests of those files.
    struct Case {
        const char* name;
        const char* factors[2];
        std::uint64_t digests[4]; // formats 1, 2, 3, 5
    } cases[] = {
        {"one negative",
         {"2.5E-05", "-5.0E-05"},
         {0xdd07779e5aee96e2ull, 0xc7445a2c73dbae27ull, 0x3ebfccba6c7f27deull, 0x62cc680ee9437f9eull}},
        {"both negative, equal",
         {"-5.0E-05", "-5.0E-05"},
         {0x08ef214f953f9bf6ull, 0xc7e5dc452f4c45e9ull, 0xabc0ace0709fce50ull, 0x9c3fee9b4f276edaull}},
        {"both negative, different",
         {"-2.5E-05", "-5.0E-05"},
         {0xa3c89fc3deae7ee2ull, 0xa8d1e96d5f949f43ull, 0x1c432d9cf62ce772ull, 0x48de4707adf6659eull}},
    };
    prompts.askGoOn = [](const std::string&) { return 0; }; // 16 bits write the weak trace coarsely
    const int formats[4] = {1, 2, 3, 5};
    for (const Case& c : cases) {
        const Seg2Fixture f = Seg2SignedFactors(c.factors[0], c.factors[1]);
        const std::string source = SegyScratchPath("negative_factors.sg2");
        WriteBytes(source, f.Build());
        const TraceRecord rec = ReadSeg2(source);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(c.name) + ", format " + std::to_string(formats[k]));
            Write(rec, formats[k], true, true);
            EXPECT_EQ(FileDigest(path), c.digests[k]);
        }
    }
}

TEST_F(SegyWriter, GeneratedTraceHeaderFields)
{
    TraceRecord rec = MakeSegyRecord(2, 10);
    rec.LDEAD(2) = kTrue32;
    rec.IBPICK(1) = 17;
    rec.UPHOLE = 1.5f;
    rec.DELAY = 1.5f;
    rec.STATIC3(1) = -4.4f;
    rec.IVSTACK(1) = 4;
    const SegyBytes b = Write(rec, 5, true, true);
    const std::size_t t2 = kTh + 240 + 40;
    EXPECT_EQ(Be32(b, kTh + 0), 1);
    EXPECT_EQ(Be32(b, t2 + 4), 2);
    EXPECT_EQ(Be32(b, kTh + 8), 7);    // SHOTNUM
    EXPECT_EQ(Be32(b, kTh + 12), 101); // receiver station
    EXPECT_EQ(Be32(b, kTh + 16), 7);   // source station
    EXPECT_EQ(Be16(b, kTh + 28), 1);
    EXPECT_EQ(Be16(b, t2 + 28), 2); // dead
    EXPECT_EQ(Be16(b, kTh + 30), 4);
    EXPECT_EQ(Be32(b, kTh + 36), 450); // offset 4.5 x 100
    EXPECT_EQ(Be32(b, kTh + 40), 10100);
    EXPECT_EQ(Be32(b, kTh + 44), 10125); // shot elevation 101.25
    EXPECT_EQ(Be32(b, kTh + 48), 150);
    EXPECT_EQ(Be16(b, kTh + 68), -100);
    EXPECT_EQ(Be16(b, kTh + 70), -100);
    EXPECT_EQ(Be32(b, kTh + 72), -200);
    EXPECT_EQ(Be32(b, kTh + 80), 250);
    EXPECT_EQ(Be32(b, kTh + 84), 50);
    EXPECT_EQ(Be16(b, kTh + 94), 1500); // uphole in microseconds
    EXPECT_EQ(Be16(b, kTh + 102), -4);
    EXPECT_EQ(Be16(b, kTh + 108), 2); // delay 1.5 ms rounds to 2
    EXPECT_EQ(Be16(b, kTh + 114), 10);
    EXPECT_EQ(Be16(b, kTh + 116), 250);
    EXPECT_EQ(Be16(b, kTh + 156), 1998);
    EXPECT_EQ(Be16(b, kTh + 158), 64);
    EXPECT_EQ(Be32(b, kTh + 232), 17);
    EXPECT_EQ(Be32(b, t2 + 232), 0); // no pick, still tagged
    EXPECT_EQ(std::memcmp(&b[t2 + 236], "BRAK", 4), 0);
}

TEST_F(SegyWriter, ValuesBeyondTheirFieldsSaturate)
{
    // Blank positions (1e20) and absurd times must not wrap or be undefined.
    TraceRecord rec = MakeSegyRecord(1, 4);
    rec.GOFF(1) = 1e20f;
    rec.GEOLOC(1) = -1e20f;
    rec.UPHOLE = 1e6f;
    rec.DELAY = -1e9f;
    const SegyBytes b = Write(rec, 5, true, true);
    EXPECT_EQ(Be32(b, kTh + 36), 2147483647);
    EXPECT_EQ(Be32(b, kTh + 80), -2147483647 - 1);
    EXPECT_EQ(Be16(b, kTh + 94), 32767);
    EXPECT_EQ(Be16(b, kTh + 108), -32768);
}

TEST_F(SegyWriter, TextualHeader)
{
    TraceRecord rec = MakeSegyRecord(2, 10);
    SetFixedText(rec.TRNAME, "line4 north");
    SetFixedText(rec.NOTE, "Hammer, 8 stacks");
    rec.SEG2LEN[kSeg2Note - 1] = 16;
    const SegyBytes e = Write(rec, 1, true, true);
    EXPECT_EQ(e[0], 0xC3);
    EXPECT_EQ(e[1], 0x40);
    EXPECT_EQ(e[2], 0xF1);
    const SegyBytes a = Write(rec, 1, false, true);
    const std::string text(a.begin(), a.begin() + 3200);
    EXPECT_EQ(text.substr(0, 80).find("C 1 CLIENT"), 0u);
    EXPECT_EQ(text.substr(80, 24), "C 2 LINE  LINE4 NORTH   ");
    EXPECT_EQ(text.substr(400, 27), "C 6 SAMPLE INTERVAL  250   ");
    EXPECT_EQ(text.substr(400 + 28, 27), "SAMPLES/TRACE    10 BITS/IN");
    EXPECT_EQ(text.substr(400 + 61, 17), "BYTES/SAMPLE    4");
    EXPECT_EQ(text.substr(23 * 80, 21), "C24 Hammer, 8 stacks ");
    EXPECT_EQ(text.substr(38 * 80, 4), "C39 ");
    EXPECT_EQ(text.substr(39 * 80, 15), "C40 END EBCDIC ");

    rec.SAMPINT = 40.0f; // does not fit the 16-bit microsecond field as a signed number
    const SegyBytes r2 = Write(rec, 1, false, true);
    const std::string t2(r2.begin(), r2.begin() + 3200);
    EXPECT_EQ(t2.substr(38 * 80, 16), "C39 SEG Y REV2.0");
    EXPECT_EQ(t2.substr(39 * 80, 22), "C40 END TEXTUAL HEADER");
    EXPECT_EQ(static_cast<std::uint16_t>(Be16(r2, 3216)), 40000);
}

TEST_F(SegyWriter, KeptHeadersChangeOnlyFormatAndPick)
{
    TraceRecord rec = MakeSegyRecord(2, 10);
    rec.KEEPSEGY = 1;
    for (int k = 0; k < 3200; ++k)
        rec.SEGYTEXT[k] = static_cast<unsigned char>('a' + k % 26);
    for (int k = 0; k < 400; ++k)
        rec.SEGYBIN[k] = static_cast<unsigned char>(k * 7);
    for (int i = 1; i <= 2; ++i)
        for (int k = 0; k < 240; ++k)
            rec.SEGYTRHD(i)[k] = static_cast<unsigned char>(k + i);
    rec.IBPICK(2) = 9;
    const SegyBytes b = Write(rec, 3, false, false);
    EXPECT_EQ(std::memcmp(b.data(), rec.SEGYTEXT.data(), 3200), 0); // not upper-cased
    for (int k = 0; k < 400; ++k) {
        if (k != 24 && k != 25) {
            ASSERT_EQ(b[3200 + k], rec.SEGYBIN[k]) << k;
        }
    }
    EXPECT_EQ(b[3224], 3);
    const std::size_t t2 = kTh + 240 + 20;
    for (int k = 0; k < 232; ++k)
        ASSERT_EQ(b[t2 + k], rec.SEGYTRHD(2)[k]) << k;
    EXPECT_EQ(b[t2 + 232], 9);
    EXPECT_EQ(std::memcmp(&b[t2 + 236], "BRAK", 4), 0);
}

TEST_F(SegyWriter, AuxiliaryTracesFollowDataTraces)
{
    TraceRecord rec = MakeSegyRecord(7, 10);
    rec.NTRACE = 5;
    rec.NAUX = 2;
    const SegyBytes b = Write(rec, 5, true, true);
    EXPECT_EQ(b.size(), 3600u + 7 * 280);
    EXPECT_EQ(Be16(b, 3212), 5);
    EXPECT_EQ(Be16(b, 3214), 2);
    EXPECT_EQ(Be32(b, 3600 + 6 * 280), 7);
    EXPECT_EQ(rec.NTRACE, 5);
}

TEST_F(SegyWriter, LongTracesPutTheCountWhereTheUserSays)
{
    TraceRecord rec = MakeSegyRecord(1, 40000);
    int asked = 0;
    prompts.askSampleCountPosOut = [&](SampleCountPositions&) { return ++asked, 0; };
    prompts.askGoOn = [](const std::string&) { return 0; }; // samples beyond 32767 clip
    const SegyBytes b = Write(rec, 3, true, true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Be32(b, 3220), 0); // bytes 21-24
    EXPECT_EQ(Be16(b, kTh + 114), 0);
    const unsigned char count[4] = {0x00, 0x00, 0x9C, 0x40};
    EXPECT_EQ(std::memcmp(&b[3200 + 62], count, 4), 0);
    EXPECT_EQ(std::memcmp(&b[kTh + 196], count, 4), 0);

    prompts.askSampleCountPosOut = [](SampleCountPositions&) { return -1; };
    fs::remove(path);
    Write(rec, 3, true, true, -1);
    EXPECT_FALSE(fs::exists(path));

    // A position that would put the count outside a header is refused.
    prompts.askSampleCountPosOut = [](SampleCountPositions& p) { return p.traceHeader = 238, 0; };
    Write(rec, 3, true, true, -1);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SegyWriter, IllegalFormatCreatesNoFile)
{
    const TraceRecord rec = MakeSegyRecord(3, 10);
    Write(rec, 4, true, true, -1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(MessageShown("ILLEGAL FORMAT IN SEGYOUT:     4"));
    EXPECT_EQ(MessagesShown(), 1);
}

TEST_F(SegyWriter, EmptyRecordWritesNothing)
{
    TraceRecord rec = MakeSegyRecord(0, 10);
    Write(rec, 1, true, true, -1);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SegyWriter, FailedOverwriteKeepsTheOriginal)
{
    // Save Traces writes over the shot's own file: a Cancel or a refused write must leave
    // the recording as it was.
    const SegyBytes original(5000, 0xAB);
    WriteSegyBytes(path, original);
    const TraceRecord rec = MakeSegyRecord(150, 10);

    SetInterruptEventSource(PressCancel);
    pushButtonsToSend = 1;
    Write(rec, 1, true, true, -1);
    EXPECT_TRUE(MessageShown("OUTPUT TERMINATED BY USER"));
    EXPECT_EQ(ReadSegyBytes(path), original);
    SetInterruptEventSource(nullptr);
    PollInterrupt(true);

    Write(rec, 9, true, true, -1);
    EXPECT_EQ(ReadSegyBytes(path), original);

    Write(rec, 1, true, true, 0);
    EXPECT_EQ(ReadSegyBytes(path).size(), 3600u + 150 * 280);
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        EXPECT_EQ(entry.path().filename().string().rfind(".kestrail-", 0), std::string::npos);
}

TEST_F(SegyWriter, ReadOnlyFileIsReportedAndKept)
{
    // A folder of the case's own, which an ordinary user may be given.
    const fs::path folder = fs::path(path).parent_path() / "read-only";
    fs::create_directories(folder);
    path = (folder / fs::path(path).filename()).string();
    const OrdinaryUser user(folder);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    const SegyBytes original(100, 1);
    WriteSegyBytes(path, original);
    fs::permissions(path, fs::perms::owner_read);
    Write(MakeSegyRecord(2, 10), 1, true, true, -1);
    EXPECT_TRUE(MessageShown("is Read-Only. Please change file attributes"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadSegyBytes(path), original);
}

TEST_F(SegyWriter, EveryHeaderFieldWrittenIsReadBack)
{
    // Each value the generated headers carry, distinct per trace, survives a write and a
    // read in both byte orders: the reader and the writer use the same field positions.
    TraceRecord rec = MakeSegyRecord(3, 20);
    rec.NTRACE = 2;
    rec.NAUX = 1;
    rec.SHOTX = -2.0f;
    rec.SHOTY = 0.25f;
    rec.UPHOLE = 1.5f;
    rec.DELAY = 3.0f;
    for (int i = 1; i <= 3; ++i) {
        const auto s = static_cast<std::int16_t>(i);
        rec.LDEAD(i) = i == 2 ? kTrue32 : kFalse32;
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
        rec.STATIC3(i) = static_cast<float>(-i);
        rec.IVSTACK(i) = 4 + i;
        rec.IFXGAIN(i) = 12 * i;
        rec.INOTCH(i) = static_cast<std::int16_t>(50 + s);
        rec.ILOCUT(i) = static_cast<std::int16_t>(10 + s);
        rec.IHICUT(i) = static_cast<std::int16_t>(200 + s);
        rec.IHOUR(i) = static_cast<std::int16_t>(10 + s);
        rec.IMINUTE(i) = static_cast<std::int16_t>(20 + s);
        rec.ISECOND(i) = static_cast<std::int16_t>(30 + s);
        rec.ITBASE(i) = 2;
        rec.IBPICK(i) = 3 + i;
    }
    for (bool msb : {true, false}) {
        Write(rec, 5, msb, msb);
        TraceRecord back;
        std::int32_t record = 0;
        std::int32_t status = 99;
        SEGYIN(back, path, record, status, true, prompts);
        ASSERT_EQ(status, 0) << msb;
        EXPECT_EQ(back.NTRACE, 2);
        EXPECT_EQ(back.NAUX, 1);
        EXPECT_EQ(back.NSAMP, 20);
        EXPECT_EQ(back.SAMPINT, rec.SAMPINT);
        EXPECT_EQ(back.SHOTNUM, rec.SHOTNUM);
        EXPECT_EQ(back.SHOTX, rec.SHOTX);
        EXPECT_EQ(back.SHOTY, rec.SHOTY);
        EXPECT_EQ(back.SHOTELEV, rec.SHOTELEV);
        EXPECT_EQ(back.SHOTDEPTH, rec.SHOTDEPTH);
        EXPECT_EQ(back.UPHOLE, rec.UPHOLE);
        EXPECT_EQ(back.DELAY, rec.DELAY);
        EXPECT_TRUE(IsTrue32(back.LPICKS));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(back.LDEAD(i), rec.LDEAD(i)) << i;
            EXPECT_FLOAT_EQ(back.GOFF(i), rec.GOFF(i)) << i;
            EXPECT_FLOAT_EQ(back.GEOLOC(i), rec.GEOLOC(i)) << i;
            EXPECT_FLOAT_EQ(back.GEOLOCY(i), rec.GEOLOCY(i)) << i;
            EXPECT_FLOAT_EQ(back.GEOELE(i), rec.GEOELE(i)) << i;
            EXPECT_FLOAT_EQ(back.SHOTLOCX(i), rec.SHOTLOCX(i)) << i;
            EXPECT_FLOAT_EQ(back.SHOTLOCY(i), rec.SHOTLOCY(i)) << i;
            EXPECT_EQ(back.STATIC3(i), rec.STATIC3(i)) << i;
            EXPECT_EQ(back.IRCVSTN(i), rec.IRCVSTN(i)) << i;
            EXPECT_EQ(back.ISRCSTN(i), rec.ISRCSTN(i)) << i;
            EXPECT_EQ(back.IVSTACK(i), rec.IVSTACK(i)) << i;
            EXPECT_EQ(back.IFXGAIN(i), rec.IFXGAIN(i)) << i;
            EXPECT_EQ(back.INOTCH(i), rec.INOTCH(i)) << i;
            EXPECT_EQ(back.ILOCUT(i), rec.ILOCUT(i)) << i;
            EXPECT_EQ(back.IHICUT(i), rec.IHICUT(i)) << i;
            EXPECT_EQ(back.IYEAR(i), rec.IYEAR(i)) << i;
            EXPECT_EQ(back.IDAY(i), rec.IDAY(i)) << i;
            EXPECT_EQ(back.IHOUR(i), rec.IHOUR(i)) << i;
            EXPECT_EQ(back.IMINUTE(i), rec.IMINUTE(i)) << i;
            EXPECT_EQ(back.ISECOND(i), rec.ISECOND(i)) << i;
            EXPECT_EQ(back.ITBASE(i), rec.ITBASE(i)) << i;
            EXPECT_EQ(back.IBPICK(i), rec.IBPICK(i)) << i;
            for (int k = 1; k <= 20; ++k)
                ASSERT_EQ(back.TRACES(k, i), rec.TRACES(k, i)) << i << " " << k;
        }
    }
}
