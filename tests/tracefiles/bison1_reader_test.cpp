// BISON-1 reader: header columns, geometry, signed bytes, short and refused files.
#include "tracefiles/bison1_reader.h"

#include "oldformat_fixtures.h"

namespace {

// Read writes the fixture as shot.bs1 and returns the status, which is preset to 99 so an unset
// status fails.
class Bison1Reader : public OldFormatTest {
  protected:
    std::int32_t Read(const Bison1Fixture& f)
    {
        std::int32_t status = 99;
        ReadBison1File(rec, WriteFixture("shot.bs1", f.Build()), status, false);
        return status;
    }
    TraceRecord rec;
};

TEST_F(Bison1Reader, ReadsHeaderGeometryAndSignedBytes)
{
    Bison1Fixture f; // 24 traces of 500 samples, receivers 0 and 5, shot at 2.5
    // Trace 1's first bytes 0xFF, 0x80 and 0x7F must read as the signed -1, -128 and 127. Other
    // samples are i + k wrapped to a signed byte, so trace 24's sample 500 is 524, which wraps to
    // 12.
    f.sample = [](int i, int k) -> unsigned char {
        if (i == 1 && k <= 3)
            return k == 1 ? 0xFF : k == 2 ? 0x80 : 0x7F;
        return static_cast<unsigned char>(i + k);
    };
    // The read replaces the preset DELAY of 4 with 0.
    rec.DELAY = 4.0f;
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.SHOTNUM, 12);
    EXPECT_EQ(rec.NTRACE, 24);
    EXPECT_EQ(rec.NSAMP, 500);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.5f);
    EXPECT_FLOAT_EQ(rec.DELAY, 0.0f);
    EXPECT_FLOAT_EQ(rec.SHOTX, 2.5f);
    EXPECT_FLOAT_EQ(rec.SHOTLOCX(24), 2.5f);
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), -1.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(2, 1), -128.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(3, 1), 127.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 128.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(500, 24), static_cast<float>(static_cast<signed char>(24 + 500)));
    EXPECT_FLOAT_EQ(rec.SAMPMIN, -128.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 127.0f);
    // Receivers after the second continue at the header's spacing.
    for (int i = 1; i <= 24; ++i) {
        EXPECT_FLOAT_EQ(rec.GEOLOC(i), 5.0f * (i - 1)) << i;
        EXPECT_FLOAT_EQ(rec.GOFF(i), rec.GEOLOC(i) - 2.5f) << i;
    }
    EXPECT_FLOAT_EQ(rec.TRSPACING, 5.0f);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(Bison1Reader, OneTraceIgnoresTheSecondReceiver)
{
    Bison1Fixture f;
    // With one trace the second receiver field, 99, is ignored: TRSPACING is 0 and GOFF is 3.5 -
    // 2.5 = 1.
    f.ntrace = " 1";
    f.first = " 3.5";
    f.second = "  99";
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 3.5f);
    EXPECT_FLOAT_EQ(rec.GOFF(1), 1.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 0.0f);
}

TEST_F(Bison1Reader, ShortFileFails)
{
    Bison1Fixture f;
    // Only 23 of the 24 declared 975-byte trace blocks are written.
    f.traces = 23;
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
}

TEST_F(Bison1Reader, RefusesCountsTheBlocksCannotHold)
{
    // Each block holds 975 bytes, so sample counts of 999 and 976 are refused while 975 reads.
    // Zero counts and an asterisk count are refused too, and writing only two blocks keeps the
    // files short.
    for (const auto& [ntrace, nsamp] : {std::pair<std::string, std::string>{"24", "999"},
                                        {"24", "976"},
                                        {" 0", "500"},
                                        {"24", "  0"},
                                        {"* ", "500"}}) {
        KitTranscriptClear();
        Bison1Fixture f;
        f.ntrace = ntrace;
        f.nsamp = nsamp;
        f.traces = 2;
        EXPECT_EQ(Read(f), -1) << ntrace << "/" << nsamp;
        EXPECT_TRUE(MessageShown("ERROR! BISON-1 file ")) << ntrace << "/" << nsamp;
    }
    Bison1Fixture full;
    full.nsamp = "975";
    EXPECT_EQ(Read(full), 0);
}

} // namespace
