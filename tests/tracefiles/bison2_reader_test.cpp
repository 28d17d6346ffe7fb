// BISON-2 reader: header length, the three sample formats, geometry, end of file and
// refused headers.
#include "tracefiles/bison2_reader.h"

#include "oldformat_fixtures.h"

namespace {

// Read returns the status, which is preset to 99 so an unset status fails.
class Bison2Reader : public OldFormatTest {
  protected:
    std::int32_t Read(const Bison2Fixture& f)
    {
        std::int32_t status = 99;
        ReadBison2File(rec, WriteFixture("shot.bs2", f.Build()), status, false);
        return status;
    }
    TraceRecord rec;
};

TEST_F(Bison2Reader, ShortTraceHeadersAndWordSamples)
{
    Bison2Fixture f;
    // Code '7' selects 42 bytes per trace header, so the header is 540 + 42 × 24 = 1548 bytes.
    f.perTraceCode = '7';
    f.ntrace = 24;
    f.nsamp = 1024;
    ASSERT_EQ(f.HeaderBytes(), 1548u); // trace 1 starts at byte 1549
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.SHOTNUM, 31);
    EXPECT_EQ(rec.NTRACE, 24);
    EXPECT_EQ(rec.NSAMP, 1024);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.25f);
    EXPECT_FLOAT_EQ(rec.DELAY, -2.0f);
    EXPECT_FLOAT_EQ(rec.SHOTX, 7.5f);
    EXPECT_FLOAT_EQ(rec.SHOTLOCX(5), 7.5f);
    for (int i : {1, 2, 24})
        for (int k : {1, 2, 1024})
            EXPECT_FLOAT_EQ(rec.TRACES(k, i), f.sample(i, k)) << i << "," << k;
    EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 1024.0f - 100.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMIN, 100.0f - 1024.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 2399.0f);
}

TEST_F(Bison2Reader, LongSamples)
{
    Bison2Fixture f;
    f.format = 'L';
    // These samples lie past the 16-bit range and are negative on trace 2, so they check that all
    // four bytes are read with their sign.
    f.sample = [](int i, int k) { return (i == 2 ? -1 : 1) * (100000 + k); };
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), 100001.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(100, 2), -100100.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(100, 3), 100100.0f);
}

TEST_F(Bison2Reader, PackedSamples)
{
    Bison2Fixture f;
    f.format = 'P';
    f.nsamp = 10; // three groups of 10 bytes, the last holding two samples
    f.ntrace = 2;
    // Each group holds four 16-bit mantissas, then two bytes of 4-bit exponents, with sample 1 in
    // the high nibble of byte 9. A sample is its mantissa divided by 2 to its exponent. Exponent
    // -1 doubles 100i + g; the others give 100 / 2 = 50, 100 / 1 = 100 and 128 / 128 = 1.
    f.packed = [](int i, int g, unsigned char out[10]) {
        const int m[4] = {100 * i + g, 100, 100, 128};
        for (int j = 0; j < 4; ++j) {
            out[2 * j] = static_cast<unsigned char>(m[j] & 0xFF);
            out[2 * j + 1] = static_cast<unsigned char>((m[j] >> 8) & 0xFF);
        }
        out[8] = 0x07; // samples 3 and 4: exponents 0 and 7
        out[9] = 0xF1; // samples 1 and 2: exponents -1 and 1
    };
    ASSERT_EQ(f.TraceBytes(), 30);
    ASSERT_EQ(Read(f), 0);
    // Index 0 is unused because the first sample of each group depends on the trace and group, so
    // it is computed below.
    const float group[4] = {0, 50.0f, 100.0f, 1.0f};
    for (int i = 1; i <= 2; ++i) {
        for (int k = 1; k <= 10; ++k) {
            const int g = (k - 1) / 4;
            const float expected = (k - 1) % 4 == 0 ? 2.0f * (100 * i + g) : group[(k - 1) % 4];
            EXPECT_FLOAT_EQ(rec.TRACES(k, i), expected) << i << "," << k;
        }
    }
}

TEST_F(Bison2Reader, ReceiversFollowTheRoundedSpacing)
{
    // The header receivers 0.4 and 3.5 are 3.1 apart. TRSPACING holds 3.0 while receiver 3 sits at
    // 6.6, which is 3.1 past receiver 2, and GOFF subtracts the shot at 7.5.
    Bison2Fixture f; // receivers 0.4 and 3.5, three traces
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 3.0f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 0.4f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(2), 3.5f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(3), 6.6f);
    EXPECT_FLOAT_EQ(rec.GOFF(3), 6.6f - 7.5f);

    // With one trace, TRSPACING is 0 and receiver 1 stays at 0.4.
    f.ntrace = 1;
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 0.4f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 0.0f);
}

TEST_F(Bison2Reader, EndOfFileInTheTracesFails)
{
    Bison2Fixture w;
    // Word data ending 11 bytes into trace 3 gives one message. Four-byte samples with only 5 data
    // bytes give the other wording.
    w.dataBytes = 2 * w.TraceBytes() + 11;
    EXPECT_EQ(Read(w), -1);
    EXPECT_TRUE(MessageShown("END OF FILE HAS BEEN REACHED WHILE READING TRACES"));

    KitTranscriptClear();
    Bison2Fixture l;
    l.format = 'L';
    l.dataBytes = 5;
    EXPECT_EQ(Read(l), -1);
    EXPECT_TRUE(MessageShown("END OF FILE WHILE READING TRACES"));

    // Counts far beyond the file are refused before any memory is sized from them.
    KitTranscriptClear();
    Bison2Fixture huge;
    huge.ntrace = 200;
    huge.nsamp = 999999;
    huge.dataBytes = 100;
    EXPECT_EQ(Read(huge), -1);
    EXPECT_TRUE(MessageShown("END OF FILE HAS BEEN REACHED WHILE READING TRACES"));
}

TEST_F(Bison2Reader, RefusesBadHeaders)
{
    // Trace counts that are zero, negative, non-numeric or beyond the trace headers written fail
    // as read errors. A zero or negative sample count is refused with the BISON-2 message.
    const struct {
        std::string ntraceText;
        int nsamp;
        const char* message;
    } cases[] = {
        {"   0", 100, "Error reading file "},
        {"  -2", 100, "Error reading file "},
        {"abcd", 100, "Error reading file "},
        {"9999", 100, "Error reading file "}, // the trace headers are missing
        {" ** ", 100, "Error reading file "}, // an asterisk reads as the blank 9999999
        {"", 0, "ERROR! BISON-2 file "},
        {"", -5, "ERROR! BISON-2 file "},
    };
    for (const auto& c : cases) {
        KitTranscriptClear();
        Bison2Fixture f;
        f.ntraceText = c.ntraceText;
        f.nsamp = c.nsamp;
        EXPECT_EQ(Read(f), -1) << c.ntraceText << "/" << c.nsamp;
        EXPECT_TRUE(MessageShown(c.message)) << c.ntraceText << "/" << c.nsamp;
    }

    KitTranscriptClear();
    std::int32_t status = 0;
    // 537 blank bytes are fewer than the 540 the header takes before any trace header.
    ReadBison2File(rec, WriteFixture("stub.bs2", FixtureBytes(537, ' ')), status, false);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
}

} // namespace
