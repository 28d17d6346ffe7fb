// OYO reader: the three layouts, both passes, sample sizes and trace blocks, the header
// fields of layout 0, layout-2 picks, short files, oversized headers and Cancel.
#include "tracefiles/oyo_reader.h"

#include <algorithm>
#include <cmath>

#include "oldformat_fixtures.h"

namespace {

// Tests the OYO reader on fixture images written as shot.oyo and read into the shared rec, whose
// fields each test then checks. Read builds the image from a fixture, while ReadBytes takes an
// image already built and then edited byte by byte. Status starts at 99, so only a value the
// reader writes can match 0 or -1. Several tests preset rec fields first to show whether the
// reader clears them or leaves them.
class OyoReader : public OldFormatTest {
  protected:
    std::int32_t Read(const OyoFixture& f) { return ReadBytes(f.Build()); }
    std::int32_t ReadBytes(const FixtureBytes& bytes)
    {
        std::int32_t status = 99;
        ReadOyoFile(rec, WriteFixture("shot.oyo", bytes), status, false);
        return status;
    }
    TraceRecord rec;
};

// This is the expected value of an 8-bit sample, the byte read as signed, so FF gives -1.
float Int8At(const FixtureBytes& b, std::int64_t at)
{
    return static_cast<float>(static_cast<signed char>(b[static_cast<std::size_t>(at)]));
}

TEST_F(OyoReader, Layout0HeaderAndEightBitBlocks)
{
    OyoFixture f; // model digit 7, ns 768: 1024-byte blocks from 1024
    // For positive i and k the remainder lies in 0..255, so samples span the full signed byte
    // range -128..127.
    f.sample = [](int i, int k) { return (k * 7 + i * 13) % 256 - 128; };
    const FixtureBytes bytes = f.Build();
    ASSERT_EQ(f.TraceStep(), 1024);
    ASSERT_EQ(ReadBytes(bytes), 0);
    EXPECT_EQ(rec.NTRACE, 3);
    EXPECT_EQ(rec.NSAMP, 768);
    EXPECT_EQ(rec.SHOTNUM, 42);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.25f);
    EXPECT_FLOAT_EQ(rec.DELAY, -10.0f);
    // Trace i's block starts at byte 1024 i, so sample k is at 1024 i + k - 1; e.g. trace 2 sample
    // 768 is at 2815.
    for (int i = 1; i <= 3; ++i)
        for (int k : {1, 2, 767, 768})
            EXPECT_FLOAT_EQ(rec.TRACES(k, i), Int8At(bytes, 1024 * i + k - 1)) << i << "," << k;

    EXPECT_EQ(FixedTextTrim(rec.TRNAME), "LINE-A SHOT1");
    EXPECT_EQ(FixedTextTrim(rec.NOTE), "North spread, hammer source");
    // The length is that of the trimmed note, "North spread, hammer source", 27 characters.
    EXPECT_EQ(rec.SEG2LEN[kSeg2Note - 1], 27);
    EXPECT_EQ(rec.IHOUR(2), 10);
    EXPECT_EQ(rec.IMINUTE(2), 11);
    EXPECT_EQ(rec.ISECOND(2), 12);
    EXPECT_EQ(rec.IHICUT(3), 250);
    EXPECT_FLOAT_EQ(rec.HICUTF1(3), 250.0f);
    EXPECT_FLOAT_EQ(rec.SHOTX, 10.0f);
    EXPECT_FLOAT_EQ(rec.SHOTELEV, 100.0f);
    EXPECT_FLOAT_EQ(rec.SHOTLOCX(1), 10.0f);
    EXPECT_FLOAT_EQ(rec.SHOTDEPTH, 0.0f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(rec.GEOLOC(i), 5.0f * (i - 1));
        EXPECT_FLOAT_EQ(rec.GEOLOCY(i), 0.5f * i);
        EXPECT_FLOAT_EQ(rec.GEOELE(i), 100.0f + i);
        EXPECT_EQ(rec.IVSTACK(i), i % 4 + 1);
        EXPECT_EQ(rec.IFXGAIN(i), 2 * i);
        // The offset is the planar distance from the shot at (10, 0); e.g. receiver 1 at (0, 0.5)
        // gives hypot(-10, 0.5).
        EXPECT_NEAR(rec.GOFF(i), std::hypot(5.0f * (i - 1) - 10.0f, 0.5f * i), 1e-4);
    }
    // Neighbouring receivers are 5 apart in x and 0.5 in y.
    EXPECT_NEAR(rec.TRSPACING, std::hypot(5.0f, 0.5f), 1e-5);
}

TEST_F(OyoReader, SixteenAndThirtyTwoBitBlocks)
{
    for (bool fp : {false, true}) {
        OyoFixture f;
        f.model = '6';
        f.fp = fp;
        f.ns = 1024;
        // Samples leave the 16-bit range only when fp is set, e.g. 100000 x 3 - 1 = 299999.
        f.sample = [fp](int i, int k) { return fp ? 100000 * i - k : 1000 * i - k; };
        // A sample takes 4 bytes with fp and 2 without, so 1024 samples fill 4096 or 2048 bytes.
        ASSERT_EQ(f.TraceStep(), fp ? 4096 : 2048);
        ASSERT_EQ(Read(f), 0) << fp;
        for (int i = 1; i <= 3; ++i)
            for (int k : {1, 1024})
                EXPECT_FLOAT_EQ(rec.TRACES(k, i), f.sample(i, k)) << fp << " " << i << "," << k;
    }
}

TEST_F(OyoReader, Layout1StartsAfterTheEtxByte)
{
    OyoFixture f;
    f.layout = 1;
    f.ns = 1000; // reads 1000 bytes a trace, the next 768 bytes on
    // With the ETX byte at block position 599, trace 1 starts at byte 600. Windows of 1000 bytes,
    // 768 apart, overlap; e.g. trace 2 sample 1000 is at 600 + 768 + 999 = 2367.
    f.etx = 599;
    // The value is preset to show that the reader resets the shot position.
    rec.SHOTX = 99.0f;
    const FixtureBytes bytes = f.Build();
    ASSERT_EQ(ReadBytes(bytes), 0);
    EXPECT_EQ(rec.NTRACE, 3);
    EXPECT_EQ(rec.SHOTNUM, 42);
    for (int i = 1; i <= 3; ++i)
        for (int k : {1, 768, 1000})
            EXPECT_FLOAT_EQ(rec.TRACES(k, i), Int8At(bytes, 600 + 768 * (i - 1) + k - 1)) << i << "," << k;
    // No geometry in this layout: the shot of the previous file does not carry over.
    EXPECT_FLOAT_EQ(rec.SHOTX, 0.0f);
    EXPECT_FLOAT_EQ(rec.SHOTLOCX(2), 0.0f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(3), 0.0f);
    EXPECT_FLOAT_EQ(rec.GOFF(3), 0.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 1.0f);

    f.etx = -1; // without ETX the traces start at the header base
    f.tracesWritten = 0;
    FixtureBytes noEtx = f.Build();
    // The zero padding gives the reader enough bytes after the header.
    noEtx.resize(4000, 0);
    ASSERT_EQ(ReadBytes(noEtx), 0);
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), Int8At(noEtx, 0));
    // Reading starts at byte 0, so sample 15 is byte 14, the "O" of the layout-1 tag.
    EXPECT_FLOAT_EQ(rec.TRACES(15, 1), 'O');
}

TEST_F(OyoReader, HeaderFoundOnTheSecondPass)
{
    OyoFixture f;
    f.layout = 1;
    f.base = 256; // tag at file offset 270
    f.etx = 40;
    f.ns = 512;
    const FixtureBytes bytes = f.Build();
    ASSERT_EQ(ReadBytes(bytes), 0);
    EXPECT_EQ(rec.SHOTNUM, 42);
    // Traces start one byte past the ETX position, counted from the base: 256 + 41.
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), Int8At(bytes, 256 + 41));
    EXPECT_FLOAT_EQ(rec.TRACES(512, 3), Int8At(bytes, 256 + 41 + 2 * 512 + 511));
}

TEST_F(OyoReader, AcquisitionDate)
{
    // The day is the day of the year: 15 March 1998 gives 31 + 28 + 15 = 74, and 1 March 2000, a
    // leap year, gives 31 + 29 + 1 = 61. Years 69 and below map to 20xx, and 70 and above to 19xx.
    const struct {
        const char* digits; // month, day, year
        const char* date;
        int day;
        int year;
    } cases[] = {
        {"031598", "15/03/1998", 74, 1998}, {"010169", "01/01/2069", 1, 2069},
        {"010170", "01/01/1970", 1, 1970},  {"030100", "01/03/2000", 61, 2000}, // a leap year
        {"030199", "01/03/1999", 60, 1999}, {"123196", "31/12/1996", 366, 1996},
    };
    for (const auto& c : cases) {
        OyoFixture f;
        f.date = c.digits;
        ASSERT_EQ(Read(f), 0) << c.digits;
        EXPECT_EQ(FixedTextTrim(rec.ACQUISITION_DATE), c.date) << c.digits;
        EXPECT_EQ(rec.SEG2LEN[kSeg2AcquisitionDate - 1], 10) << c.digits;
        EXPECT_EQ(rec.IDAY(3), c.day) << c.digits;
        EXPECT_EQ(rec.IYEAR(3), c.year) << c.digits;
    }
}

TEST_F(OyoReader, Layout2PicksAndPeaks)
{
    OyoFixture f;
    f.layout = 2;
    f.ns = 512;
    f.layout2Picks = {"  12", "    ", "  7 "};
    // A blank pick reads as 0. Clamping makes sample 1 equal -300 and sample 512 equal 200, so
    // each trace's peak magnitude is 300.
    f.sample = [](int, int k) { return std::clamp(k - 301, -300, 200); };
    rec.SHOTX = 5.0f;
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.IBPICK(1), 12);
    EXPECT_EQ(rec.IBPICK(2), 0);
    EXPECT_EQ(rec.IBPICK(3), 7);
    EXPECT_TRUE(IsTrue32(rec.LPICKS));
    EXPECT_FLOAT_EQ(rec.TRACEMAX(2), 300.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMIN, -300.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 200.0f);
    EXPECT_FLOAT_EQ(rec.SHOTX, 0.0f);

    f.layout2Picks = {"   5", " x  ", "   9"}; // a bad field ends the picks
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.IBPICK(1), 5);
    EXPECT_EQ(rec.IBPICK(3), 0);

    f.layout2Picks = {};
    ASSERT_EQ(Read(f), 0);
    EXPECT_FALSE(IsTrue32(rec.LPICKS));
}

TEST_F(OyoReader, ShortAndForeignFiles)
{
    EXPECT_EQ(ReadBytes(FixtureBytes(500, ' ')), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
    // No layout-0 or layout-1 tag, and too short for layout 2's further bytes.
    KitTranscriptClear();
    EXPECT_EQ(ReadBytes(FixtureBytes(2000, ' ')), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
    EXPECT_FALSE(MessageShown("not in OYO format."));

    KitTranscriptClear();
    // The 500- and 2000-byte files fail as read errors, but 4000 bytes without a tag are read far
    // enough to be reported as foreign.
    EXPECT_EQ(ReadBytes(FixtureBytes(4000, ' ')), -1);
    EXPECT_TRUE(MessageShown("not in OYO format."));

    KitTranscriptClear();
    OyoFixture f;
    // Only 2 of the 3 trace blocks are written, so reading trace 3 runs past the end.
    f.tracesWritten = 2;
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
}

TEST_F(OyoReader, LongTracesWithinTheirBlocks)
{
    // 5000 samples: the 16-bit blocks hold 39 x 128 of them; the rest read as 0.
    OyoFixture f;
    f.model = '6';
    f.ns = 5000;
    f.sample = [](int i, int k) { return k % 1000 + i; };
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.TRACES(4992, 3), f.sample(3, 4992));
    for (int k = 4993; k <= 5000; ++k)
        EXPECT_FLOAT_EQ(rec.TRACES(k, 3), 0.0f) << k;

    f.model = '9';
    f.ns = 100; // not even one 128-sample unit
    ASSERT_EQ(Read(f), 0);
    // No sample is read, so trace 1's peak stays 0.
    EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 0.0f);
}

TEST_F(OyoReader, RefusesCountsBeyondTheHeader)
{
    OyoFixture f;
    f.ntr = 30;
    f.tracesWritten = 0;
    rec.NTRACE = 5;
    // 30 traces are more than the header holds. The read is refused before rec changes, so NTRACE
    // keeps its preset 5.
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("ERROR! OYO file "));
    EXPECT_EQ(rec.NTRACE, 5);

    f.ntr = 24;
    f.tracesWritten = -1;
    ASSERT_EQ(Read(f), 0);
    // 24 traces fit, and receiver 24 sits at 5 x 23 = 115.
    EXPECT_FLOAT_EQ(rec.GEOLOC(24), 115.0f);

    // An asterisk in a count field reads as the blank 9999999.
    KitTranscriptClear();
    OyoFixture stars;
    stars.layout = 1;
    stars.tracesWritten = 0;
    FixtureBytes bytes = stars.Build();
    // The messages show that byte 24 lies in layout 1's sample-count field and byte 20 in its
    // trace-count field.
    bytes[24] = '*';
    EXPECT_EQ(ReadBytes(bytes), -1);
    EXPECT_TRUE(MessageShown("more than 9999 samples per trace"));
    bytes = stars.Build();
    bytes[20] = '*';
    EXPECT_EQ(ReadBytes(bytes), -1);
    EXPECT_TRUE(MessageShown("more traces than its header describes (99)"));
}

TEST_F(OyoReader, CancelDuringTheFifthTrace)
{
    OyoFixture f;
    f.ntr = 8;
    ScriptPolls({0, 0, 0, 0, 0, 3}); // after the header block, then after each trace
    EXPECT_EQ(Read(f), -1);
    EXPECT_EQ(MessagesShown(), 0);
    // Traces 1 to 4 keep their samples, narrowed to signed bytes. Trace 5 is left at 0, and Cancel
    // shows no message.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(rec.TRACES(5, i), static_cast<signed char>(f.sample(i, 5))) << i;
    EXPECT_FLOAT_EQ(rec.TRACES(5, 5), 0.0f);

    // A Cancel still pending from before ends the read right after the header block.
    ScriptPolls({3});
    EXPECT_EQ(Read(f), -1);
    // Only the poll after the header block was taken.
    EXPECT_EQ(PollsTaken(), 1);
}

} // namespace
