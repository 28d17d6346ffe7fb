/*
 * Checks SEG2OUT by writing records to scratch paths and mostly reading them back with SEG2IN; the
 * raw bytes are checked through Le16 and Le32 only for the layout test, and byte-pinned outputs
 * through FileDigest. MakeRecord gives a synthetic record whose TRACEMAX is wrong on purpose, so
 * integer scaling must come from the samples themselves; other records come from test data files
 * or from fixtures built with Seg2SignedFactors. SEG2OUT returns 0 on success and -1 on refusal or
 * cancel, and the cancel case is driven by a poll hook installed with SetInterruptEventSource,
 * which TearDown removes so it cannot reach later tests.
 */
#include "tracefiles/seg2_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "seg2_fixtures.h"
#include "support/interrupt_poll.h"
#include "test_paths.h"
#include "tracefiles/seg2_reader.h"

namespace {

// Samples are (k % 3 - 1) * (i * 10 + k) * 0.001, cycling through a factor of 0, 1 and -1. For
// trace 1: sample 1 is 0, sample 2 is (2 % 3 - 1) * 12 * 0.001 = 0.012, and sample 3 is -0.013, so
// every trace has zeros and both signs.
TraceRecord MakeRecord(int ntr, int ns)
{
    TraceRecord rec = AllocatedRecord(ntr, ns);
    rec.SAMPINT = 0.25f;
    for (int i = 1; i <= ntr; ++i) {
        for (int k = 1; k <= ns; ++k)
            rec.TRACES(k, i) = static_cast<float>((k % 3 - 1) * (i * 10 + k)) * 0.001f;
        rec.GEOLOC(i) = 0.25f * static_cast<float>(i - 1); // fine spacing must survive
        rec.TRACEMAX(i) = 1.0f;                            // stale: far below the samples' peak
    }
    rec.SHOTX = -1.0f;
    return rec;
}

// Reads the byte at at as the low byte and the next one as the high byte.
std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8;
}
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at)
{
    // The top byte is cast to uint32 before the shift, so a byte of 0x80 or more never shifts into
    // the sign bit of a promoted int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

class Seg2Writer : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    // Removes the hook that RefusalsAndCancelLeaveTheOldFileAlone installs, even when that test
    // fails partway.
    void TearDown() override { SetInterruptEventSource(nullptr); }
};

} // namespace

TEST_F(Seg2Writer, FloatFileHasTheLayoutAndReadsBackInBothByteOrders)
{
    const TraceRecord rec = MakeRecord(24, 1000);
    for (bool msb : {false, true}) {
        const std::string path = Seg2ScratchPath(msb ? "w_be.sg2" : "w_le.sg2");
        // Format 1 is the float sample format, which this test reads back bit for bit.
        ASSERT_EQ(SEG2OUT(rec, path, msb, 1, false, false), 0);
        const auto b = ReadBytes(path);
        if (!msb) {
            // The two leading bytes come out swapped in the big-endian file, so they mark the byte
            // order.
            EXPECT_EQ(b[0], 0x55);
            EXPECT_EQ(b[1], 0x3A);
            EXPECT_EQ(Le16(b, 2), 1);
            // 96 is 24 traces times the four bytes of each trace pointer read at 32 + 4 * i.
            EXPECT_EQ(Le16(b, 4), 96);
            EXPECT_EQ(Le16(b, 6), 24);
            for (int i = 0; i < 24; ++i) {
                const std::uint32_t p = Le32(b, 32 + 4 * i);
                // Each trace block starts on a four-byte boundary.
                EXPECT_EQ(p % 4, 0u);
                EXPECT_EQ(Le16(b, p), 0x4422);
                // The 16-bit size stored two bytes into a trace block also ends it on a four-byte
                // boundary, so the data that follows stays aligned.
                EXPECT_EQ((p + Le16(b, p + 2)) % 4, 0u);
                EXPECT_EQ(b[p + 12], 4);
            }
            const std::string text(b.begin(), b.end());
            EXPECT_NE(text.find("TRACE_SORT AS_ACQUIRED"), std::string::npos);
            EXPECT_NE(text.find("UNITS m"), std::string::npos);
            // 0.25 ms is written in seconds with seven decimals, after blanks for padding.
            EXPECT_NE(text.find("SAMPLE_INTERVAL    0.0002500"), std::string::npos);
            EXPECT_NE(text.find("TRACE_TYPE SEISMIC_DATA"), std::string::npos);
        } else {
            EXPECT_EQ(b[0], 0x3A);
            EXPECT_EQ(b[1], 0x55);
        }
        TraceRecord back;
        std::int32_t status = 1;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(back.NTRACE, 24);
        ASSERT_EQ(back.NSAMP, 1000);
        EXPECT_EQ(back.SAMPINT, 0.25f);
        for (int i = 1; i <= 24; ++i) {
            // The positions at 0.25 m spacing must come back exactly rather than rounded to
            // coarser steps.
            EXPECT_EQ(back.GEOLOC(i), rec.GEOLOC(i)) << "positions at 0.25 m are kept";
            for (int k = 1; k <= 1000; ++k)
                ASSERT_EQ(back.TRACES(k, i), rec.TRACES(k, i));
        }
    }
}

// Each trace is scaled so that its largest magnitude maps to the format's peak: 32000 for format 3
// and 2000000 for format 2. Here -40000 is the largest, so it comes back as -32000 or -2000000,
// and DESCALE is 40000 / 32000 = 1.25, or 40000 / 2000000 = 0.02, which restores the value.
TEST_F(Seg2Writer, IntegerFormatsScaleToThePeakOfTheSamplesWritten)
{
    TraceRecord rec = MakeRecord(2, 50);
    for (int k = 1; k <= 50; ++k)
        rec.TRACES(k, 2) = 0.0f;  // all zero: written as zeros
    rec.TRACES(7, 1) = -40000.0f; // far above the stale TRACEMAX of 1
    struct Case {
        int format;
        float peak;
    } cases[] = {{3, 32000.0f}, {2, 2000000.0f}};
    for (const Case& c : cases) {
        // The same path is overwritten for each case.
        const std::string path = Seg2ScratchPath("int.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, false, c.format, false, false), 0);
        TraceRecord back;
        std::int32_t status = 1;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(back.TRACES(7, 1), -c.peak);
        EXPECT_EQ(back.TRACEMAX(1), c.peak);
        EXPECT_EQ(back.TRACEMAX(2), 0.0f);
        // Without a factor of its own the trace is given one that undoes the scaling; an
        // all-zero trace has none to give.
        EXPECT_FLOAT_EQ(back.DESCALE(1), 40000.0f / c.peak);
        EXPECT_EQ(back.DESCALE(2), 0.0f);
    }
}

TEST_F(Seg2Writer, IntegerSamplesTimesTheirFactorAreTheRecordedValues)
{
    // A real 24-trace int32 record whose traces differ in amplitude by more than 100 times
    // and whose instrument gave its own DESCALING_FACTOR: written as integers and read
    // back, every sample times its trace's factor is the recorded value, so the amplitude
    // ratios between traces are kept.
    TraceRecord rec;
    std::int32_t status = 1;
    SEG2IN(rec, TestDataPath("refrapy/field_example_02/1.dat"), status, false);
    ASSERT_EQ(status, 0);
    // The field file must provide a positive factor of its own for trace 1, or the check of
    // recorded values would have nothing to compare against.
    ASSERT_GT(rec.DESCALE(1), 0.0f);
    // One trace silent: it keeps the recorded factor.
    const int silent = 5;
    for (int k = 1; k <= rec.NSAMP; ++k)
        rec.TRACES(k, silent) = 0.0f;
    struct Case {
        int format;
        bool msb;
        double tolerance; // of the trace's peak
    } cases[] = {{2, false, 1e-6}, {3, true, 5e-5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = Seg2ScratchPath("field_int.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, c.msb, c.format, false, false), 0);
        TraceRecord back;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(back.NTRACE, rec.NTRACE);
        ASSERT_EQ(back.NSAMP, rec.NSAMP);
        // A trace with no samples to scale keeps the factor it had, exactly.
        EXPECT_EQ(back.DESCALE(silent), rec.DESCALE(silent));
        for (int i = 1; i <= rec.NTRACE; ++i) {
            double peak = 0.0;
            for (int k = 1; k <= rec.NSAMP; ++k)
                peak = std::max(peak, std::fabs(static_cast<double>(rec.TRACES(k, i)) * rec.DESCALE(i)));
            double worst = 0.0;
            for (int k = 1; k <= rec.NSAMP; ++k) {
                const double recorded = static_cast<double>(rec.TRACES(k, i)) * rec.DESCALE(i);
                const double read = static_cast<double>(back.TRACES(k, i)) * back.DESCALE(i);
                worst = std::max(worst, std::fabs(read - recorded));
            }
            EXPECT_LE(worst, c.tolerance * peak) << "trace " << i;
        }
    }
}

TEST_F(Seg2Writer, ANegativeFactorIsFoldedIntoTheSamples)
{
    // A trace whose DESCALING_FACTOR is negative beside one whose factor is positive, the
    // sign held in the factor: in every sample format, each sample read back times its
    // trace's factor is the recorded value, sign included, and the factor written is the
    // magnitude.
    const std::string source = Seg2ScratchPath("signed_factors.sg2");
    WriteBytes(source, Seg2SignedFactors().Build());
    TraceRecord rec;
    std::int32_t status = 1;
    SEG2IN(rec, source, status, false);
    ASSERT_EQ(status, 0);
    // After this call the record holds the negative factor on trace 2, which the next assertion
    // confirms, before any writing is done.
    UnfoldFactorSign(rec, 2);
    ASSERT_EQ(rec.DESCALE(2), -5.0e-5f);
    struct Case {
        int format;
        double tolerance; // of the trace's peak
    } cases[] = {{1, 1e-7}, {2, 1e-6}, {3, 5e-5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = Seg2ScratchPath("signed_out.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, false, c.format, false, false), 0);
        TraceRecord back;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(back.NTRACE, 2);
        for (int i = 1; i <= 2; ++i) {
            // Every factor read back is positive, so a sign must have gone into the samples for
            // the products to match.
            EXPECT_GT(back.DESCALE(i), 0.0f) << "trace " << i;
            double peak = 0.0;
            for (int k = 1; k <= rec.NSAMP; ++k)
                peak = std::max(peak, std::fabs(static_cast<double>(rec.TRACES(k, i)) * rec.DESCALE(i)));
            for (int k = 1; k <= rec.NSAMP; ++k) {
                const double recorded = static_cast<double>(rec.TRACES(k, i)) * rec.DESCALE(i);
                const double read = static_cast<double>(back.TRACES(k, i)) * back.DESCALE(i);
                ASSERT_LE(std::fabs(read - recorded), c.tolerance * peak) << "trace " << i << " sample " << k;
            }
        }
    }
}

TEST_F(Seg2Writer, PositiveAndMissingFactorsAreWrittenAsBefore)
{
    // Digests of files this writer has made and other programs have read: traces of one
    // factor, and traces of different positive factors, none, and a silent trace with a
    // factor of its own, keep coming out byte for byte the same.
    struct Case {
        const char* name;
        float factors[4];
        // Hashes of the whole output file, one per format, compared with FileDigest.
        std::uint64_t digests[3]; // formats 1, 2, 3
    } cases[] = {
        {"one factor",
         {4.2704e-5f, 4.2704e-5f, 4.2704e-5f, 4.2704e-5f},
         {0xdc93df5b876adcc6ull, 0x7ea56dffe444aae5ull, 0xc6648b42ce81a709ull}},
        {"different factors",
         {0.0f, 4.2704e-5f, 7.0f, 2.5e-3f},
         {0x1a876f70d1afc63cull, 0x1486310080d91176ull, 0x25a38e588990685full}},
    };
    for (const Case& c : cases) {
        TraceRecord rec = MakeRecord(4, 12);
        for (int i = 1; i <= 4; ++i) {
            rec.DESCALE(i) = c.factors[i - 1];
            for (int k = 1; k <= 12; ++k)
                rec.TRACES(k, i) *= i == 2 ? 1000.0f : i == 3 ? 0.0f : 1.0f;
        }
        for (int format = 1; format <= 3; ++format) {
            SCOPED_TRACE(std::string(c.name) + ", format " + std::to_string(format));
            // Each format overwrites the same path before its digest is taken.
            const std::string path = Seg2ScratchPath("pinned.sg2");
            ASSERT_EQ(SEG2OUT(rec, path, false, format, false, false), 0);
            EXPECT_EQ(FileDigest(path), c.digests[format - 1]);
        }
    }
}

TEST_F(Seg2Writer, NegativeFactorsReadFromAFileAreWrittenAsBefore)
{
    // Records read from files whose traces carry negative DESCALING_FACTORs (one beside a
    // positive factor, two equal ones, two different ones; zeros among the samples) keep
    // coming out byte for byte as they did while the record held the sign beside the
    // samples: digests of those files.
    struct Case {
        const char* name;
        const char* factors[2];
        std::uint64_t digests[3]; // formats 1, 2, 3
    } cases[] = {
        {"one negative",
         {"2.5E-05", "-5.0E-05"},
         {0xd72c8e61d6bb431cull, 0xb3c6547a373bf6abull, 0x8b7eb8865e1661aeull}},
        {"both negative, equal",
         {"-5.0E-05", "-5.0E-05"},
         {0xd3cf4e80ad87ef1full, 0xfc2cd62b062c49deull, 0xae28d364602fd0ceull}},
        {"both negative, different",
         {"-2.5E-05", "-5.0E-05"},
         {0x0a04234d0dbce41cull, 0xe69b94896b1731edull, 0x4c3b181b0056ba3full}},
    };
    for (const Case& c : cases) {
        // Builds a two-trace fixture whose factor strings are written into the file exactly as
        // given, including the sign.
        const Seg2Fixture f = Seg2SignedFactors(c.factors[0], c.factors[1]);
        const std::string source = Seg2ScratchPath("negative_factors.sg2");
        WriteBytes(source, f.Build());
        TraceRecord rec;
        std::int32_t status = 1;
        // The record is written exactly as read, with no UnfoldFactorSign call, unlike the
        // signed-factor test above.
        SEG2IN(rec, source, status, false);
        ASSERT_EQ(status, 0) << c.name;
        for (int format = 1; format <= 3; ++format) {
            SCOPED_TRACE(std::string(c.name) + ", format " + std::to_string(format));
            const std::string path = Seg2ScratchPath("pinned.sg2");
            ASSERT_EQ(SEG2OUT(rec, path, false, format, false, false), 0);
            EXPECT_EQ(FileDigest(path), c.digests[format - 1]);
        }
    }
}

TEST_F(Seg2Writer, RemoveDelayShiftsSamplesButKeepsPickTimes)
{
    TraceRecord rec = MakeRecord(1, 100);
    rec.DELAY = 10.0f;
    rec.IBPICK(1) = 8; // 12 ms from the shot
    const std::string path = Seg2ScratchPath("delay.sg2");
    // The last argument asks SEG2OUT to remove the delay.
    ASSERT_EQ(SEG2OUT(rec, path, false, 1, false, true), 0);
    TraceRecord back;
    std::int32_t status = 1;
    SEG2IN(back, path, status, false);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(back.DELAY, 0.0f);
    EXPECT_EQ(back.TRACES(41, 1), rec.TRACES(1, 1));
    EXPECT_EQ(back.TRACES(40, 1), 0.0f);
    EXPECT_EQ(back.IBPICK(1), 48) << "pick time 12 ms still counts from the shot";
}

TEST_F(Seg2Writer, FineSampleIntervalsSurviveTheRoundTrip)
{
    // 1/48 ms has no finite binary or decimal form, so the written text must carry enough digits
    // for the same float to come back.
    for (float dt : {0.125f, 0.0625f, 0.03125f, 1.0f / 48.0f}) {
        TraceRecord rec = MakeRecord(1, 10);
        rec.SAMPINT = dt;
        // A factor is set so the write also carries a DESCALING_FACTOR string, which is checked
        // alongside the interval.
        rec.DESCALE(1) = 4.2704e-5f;
        const std::string path = Seg2ScratchPath("dt.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, false, 1, false, false), 0);
        TraceRecord back;
        std::int32_t status = 1;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(back.SAMPINT, dt) << "F8";
        EXPECT_FLOAT_EQ(back.DESCALE(1), 4.2704e-5f);
    }
}

TEST_F(Seg2Writer, RefusalsAndCancelLeaveTheOldFileAlone)
{
    const std::string path = Seg2ScratchPath("keep.sg2");
    WriteText(path, "original recording");
    TraceRecord big;
    // Only NTRACE is set: 16384 traces is refused with -1.
    big.NTRACE = 16384;
    EXPECT_EQ(SEG2OUT(big, path, false, 1, false, false), -1);

    // A position that is not a number would make a file no reader takes back.
    TraceRecord lost = MakeRecord(3, 10);
    // A NaN y position of trace 2 must make the write fail with a message naming the keyword and
    // the trace.
    lost.GEOLOCY(2) = std::nanf("");
    // Cleared so that TranscriptShows sees only this write's message.
    KitTranscriptClear();
    EXPECT_EQ(SEG2OUT(lost, path, false, 1, false, false), -1);
    EXPECT_TRUE(TranscriptShows("SEG2OUT - ERROR FORMATTING NUMBER\\n" + path +
                                ": RECEIVER_LOCATION of trace 2 is not a finite number"));

    // A static local can be used inside the lambda without a capture, which keeps the lambda
    // captureless.
    static int polls;
    // Reset on each run, so the count starts from zero every time.
    polls = 0;
    SetInterruptEventSource([](int& type, EventRecord& ev) {
        // Every poll reports no event except the 50th, which reports a button press and cancels
        // the write.
        type = ++polls == 50 ? PushButton : 0;
        ev = EventRecord{};
    });
    // 200 traces keep the write going long enough to reach the 50th poll.
    const TraceRecord rec = MakeRecord(200, 10);
    EXPECT_EQ(SEG2OUT(rec, path, false, 1, false, false), -1) << "failure reported";
    const auto kept = ReadBytes(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "original recording") << "F10";
    // Neither the refusals nor the cancel may leave working files next to the target.
    EXPECT_THAT(WorkingFilesBeside(path), ::testing::IsEmpty());
}

TEST_F(Seg2Writer, EveryTraceStringWrittenIsReadBack)
{
    // Each per-trace value a trace string carries, distinct per trace, survives a write
    // and a read: the writer composes and the reader parses every keyword alike.
    TraceRecord rec = MakeRecord(3, 40);
    // Record-wide values are set once; per-trace values are distinct for each trace, so a value
    // written to or read from the wrong trace shows up.
    rec.SHOTNUM = 17;
    rec.DELAY = 2.5f;
    rec.SHOTELEV = 12.5f;
    for (int i = 1; i <= 3; ++i) {
        const float f = static_cast<float>(i);
        const auto s = static_cast<std::int16_t>(i);
        rec.ALIASFREQ(i) = 100.0f + f;
        rec.ALIASSLOPE(i) = 18.0f + f;
        rec.IAMPREC(i) = i;
        rec.ICDPNUM(i) = 10 + i;
        rec.ICDPTRC(i) = 20 + i;
        // Channels run 3, 2, 1, so they cannot be confused with the trace index.
        rec.ICHANNEL(i) = 4 - i;
        rec.DATUM(i) = 50.5f + f;
        rec.BANDREJ1(i) = 48.0f + f;
        rec.BANDREJ2(i) = 52.0f + f;
        rec.DESCALE(i) = 1.25e-5f * f;
        rec.DBANDREJ1(i) = 45.0f + f;
        rec.DBANDREJ2(i) = 55.0f + f;
        rec.DHICUT1(i) = 400.0f + f;
        rec.DHICUT2(i) = 24.0f + f;
        rec.DLOCUT1(i) = 4.0f + f;
        rec.DLOCUT2(i) = 12.0f + f;
        // Only the last trace carries the end-of-group mark.
        rec.IENDGRP(i) = i == 3 ? 1 : 0;
        rec.IFXGAIN(i) = 6 * i;
        rec.IHICUT(i) = static_cast<std::int16_t>(250 + s);
        // Each integer filter setting is given a matching float frequency, and both are checked
        // after the read.
        rec.HICUTF1(i) = static_cast<float>(rec.IHICUT(i));
        rec.ILINEID(i) = 30 + i;
        rec.ILOCUT(i) = static_cast<std::int16_t>(8 + s);
        rec.LOCUTF1(i) = static_cast<float>(rec.ILOCUT(i));
        rec.INOTCH(i) = static_cast<std::int16_t>(50 + s);
        rec.NOTCHF(i) = static_cast<float>(rec.INOTCH(i));
        rec.IPOLAR(i) = i == 2 ? -1 : 1;
        rec.IRCVSTN(i) = 100 + i;
        rec.GEOLOCY(i) = 0.5f * f;
        rec.GEOELE(i) = 200.25f + f;
        rec.SKEW(i) = 0.125f * f;
        rec.ISHOTSEQ(i) = 40 + i;
        // The per-trace source positions repeat the record's SHOTX, and the y value 3.5 must come
        // back as the record-wide SHOTY.
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.SHOTLOCY(i) = 3.5f;
        rec.ISRCSTN(i) = 90 + i;
        rec.IVSTACK(i) = 2 * i;
        rec.STATIC1(i) = 0.001f * f;
        rec.STATIC2(i) = 0.002f * f;
        rec.STATIC3(i) = -0.003f * f;
        rec.IBPICK(i) = 10 + i;
    }
    // Picks are only carried when LPICKS is true, so IBPICK is checked too.
    rec.LPICKS = kTrue32;
    const std::string path = Seg2ScratchPath("every_string.sg2");
    ASSERT_EQ(SEG2OUT(rec, path, false, 1, false, false), 0);
    TraceRecord back;
    std::int32_t status = 1;
    // Cleared just before the read, so MessagesShown counts only messages from parsing this file.
    KitTranscriptClear();
    SEG2IN(back, path, status, false);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(MessagesShown(), 0);
    ASSERT_EQ(back.NTRACE, 3);
    EXPECT_EQ(back.SHOTNUM, rec.SHOTNUM);
    EXPECT_FLOAT_EQ(back.DELAY, rec.DELAY);
    EXPECT_FLOAT_EQ(back.SAMPINT, rec.SAMPINT);
    EXPECT_FLOAT_EQ(back.SHOTX, rec.SHOTX);
    EXPECT_FLOAT_EQ(back.SHOTY, 3.5f);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(back.ALIASFREQ(i), rec.ALIASFREQ(i));
        EXPECT_FLOAT_EQ(back.ALIASSLOPE(i), rec.ALIASSLOPE(i));
        EXPECT_EQ(back.IAMPREC(i), rec.IAMPREC(i));
        EXPECT_EQ(back.ICDPNUM(i), rec.ICDPNUM(i));
        EXPECT_EQ(back.ICDPTRC(i), rec.ICDPTRC(i));
        EXPECT_EQ(back.ICHANNEL(i), rec.ICHANNEL(i));
        EXPECT_FLOAT_EQ(back.DATUM(i), rec.DATUM(i));
        EXPECT_FLOAT_EQ(back.BANDREJ1(i), rec.BANDREJ1(i));
        EXPECT_FLOAT_EQ(back.BANDREJ2(i), rec.BANDREJ2(i));
        EXPECT_FLOAT_EQ(back.DESCALE(i), rec.DESCALE(i));
        EXPECT_FLOAT_EQ(back.DBANDREJ1(i), rec.DBANDREJ1(i));
        EXPECT_FLOAT_EQ(back.DBANDREJ2(i), rec.DBANDREJ2(i));
        EXPECT_FLOAT_EQ(back.DHICUT1(i), rec.DHICUT1(i));
        EXPECT_FLOAT_EQ(back.DHICUT2(i), rec.DHICUT2(i));
        EXPECT_FLOAT_EQ(back.DLOCUT1(i), rec.DLOCUT1(i));
        EXPECT_FLOAT_EQ(back.DLOCUT2(i), rec.DLOCUT2(i));
        EXPECT_EQ(back.IENDGRP(i), rec.IENDGRP(i));
        EXPECT_EQ(back.IFXGAIN(i), rec.IFXGAIN(i));
        EXPECT_EQ(back.IHICUT(i), rec.IHICUT(i));
        EXPECT_FLOAT_EQ(back.HICUTF1(i), rec.HICUTF1(i));
        EXPECT_EQ(back.ILINEID(i), rec.ILINEID(i));
        EXPECT_EQ(back.ILOCUT(i), rec.ILOCUT(i));
        EXPECT_FLOAT_EQ(back.LOCUTF1(i), rec.LOCUTF1(i));
        EXPECT_EQ(back.INOTCH(i), rec.INOTCH(i));
        EXPECT_FLOAT_EQ(back.NOTCHF(i), rec.NOTCHF(i));
        EXPECT_EQ(back.IPOLAR(i), rec.IPOLAR(i));
        EXPECT_EQ(back.IRCVSTN(i), rec.IRCVSTN(i));
        EXPECT_FLOAT_EQ(back.GEOLOC(i), rec.GEOLOC(i));
        EXPECT_FLOAT_EQ(back.GEOLOCY(i), rec.GEOLOCY(i));
        EXPECT_FLOAT_EQ(back.GEOELE(i), rec.GEOELE(i));
        EXPECT_FLOAT_EQ(back.SKEW(i), rec.SKEW(i));
        EXPECT_EQ(back.ISHOTSEQ(i), rec.ISHOTSEQ(i));
        EXPECT_FLOAT_EQ(back.SHOTLOCX(i), rec.SHOTLOCX(i));
        EXPECT_FLOAT_EQ(back.SHOTLOCY(i), rec.SHOTLOCY(i));
        // The per-trace source elevation is read back from the record-wide SHOTELEV.
        EXPECT_FLOAT_EQ(back.SRCELEV(i), rec.SHOTELEV);
        EXPECT_EQ(back.ISRCSTN(i), rec.ISRCSTN(i));
        EXPECT_EQ(back.IVSTACK(i), rec.IVSTACK(i));
        EXPECT_FLOAT_EQ(back.STATIC1(i), rec.STATIC1(i));
        EXPECT_FLOAT_EQ(back.STATIC2(i), rec.STATIC2(i));
        EXPECT_FLOAT_EQ(back.STATIC3(i), rec.STATIC3(i));
        EXPECT_EQ(back.IBPICK(i), rec.IBPICK(i));
        EXPECT_EQ(FixedTextTrim(back.TRACETYPE(i)), "SEISMIC_DATA");
    }
}
