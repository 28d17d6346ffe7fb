// FPX reader: the packed header, per-trace records, picks, short files and headers
// beyond the format's records.
#include "tracefiles/fpx_reader.h"

#include "oldformat_fixtures.h"

namespace {

// FPIXIN takes no flag; Read returns its status, which is preset to 99 so an unset status fails.
class FpxReader : public OldFormatTest {
  protected:
    std::int32_t Read(const FpxFixture& f)
    {
        std::int32_t status = 99;
        FPIXIN(rec, WriteFixture("shot.fpx", f.Build()), status);
        return status;
    }
    TraceRecord rec;
};

TEST_F(FpxReader, ReadsHeaderRecordsAndTraces)
{
    FpxFixture f; // NS 1000, three traces, picks 10, 0, -5
    // The read sets SHOTY to 0 over this preset 4.
    rec.SHOTY = 4.0f;
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.NSAMP, 1000);
    EXPECT_EQ(rec.NTRACE, 3);
    EXPECT_EQ(rec.SHOTNUM, 7);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.125f);
    EXPECT_FLOAT_EQ(rec.SHOTX, -5.0f);
    EXPECT_FLOAT_EQ(rec.SHOTDEPTH, 1.5f);
    EXPECT_FLOAT_EQ(rec.SHOTELEV, 210.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 2.0f);
    EXPECT_FLOAT_EQ(rec.UPHOLE, 3.25f); // unaligned at 57
    EXPECT_FLOAT_EQ(rec.DELAY, -1.5f);  // unaligned at 61
    EXPECT_FLOAT_EQ(rec.SHOTY, 0.0f);
    EXPECT_TRUE(IsTrue32(rec.LPICKS));
    EXPECT_EQ(rec.IBPICK(1), 10);
    EXPECT_EQ(rec.IBPICK(2), 0);
    EXPECT_EQ(rec.IBPICK(3), -5);
    // The fixture writes receiver i at 10i and elevation 200 + i. With the shot at -5, GOFF is 10i
    // + 5.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(rec.GEOLOC(i), 10.0f * i);
        EXPECT_FLOAT_EQ(rec.GEOELE(i), 200.0f + i);
        EXPECT_FLOAT_EQ(rec.GOFF(i), 10.0f * i + 5.0f);
        EXPECT_EQ(rec.ISRCSTN(i), 7);
        EXPECT_EQ(rec.IRCVSTN(i), 7);
        // The last 24 values of each trace's four records are not samples.
        for (int k : {1, 256, 257, 999, 1000})
            EXPECT_FLOAT_EQ(rec.TRACES(k, i), f.sample(i, k)) << i << "," << k;
    }
    EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 300.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(2), 297.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMIN, -297.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 302.0f);
}

TEST_F(FpxReader, PickRecordIgnoredWithoutTheFlag)
{
    FpxFixture f;
    f.pickFlag = false; // record 11 holds 7F bytes
    ASSERT_EQ(Read(f), 0);
    EXPECT_FALSE(IsTrue32(rec.LPICKS));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(rec.IBPICK(i), 0);
}

TEST_F(FpxReader, MissingTraceRecordsFailWithTheHeaderCopied)
{
    FpxFixture f;
    // Eleven 512-byte records hold the header, geometry and pick records but no trace. When the
    // read fails, the header, station and pick values are already in the record.
    f.records = 11; // header to picks: no trace records
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("Error reading trace (FPIXIN): "));
    EXPECT_EQ(rec.SHOTNUM, 7);
    EXPECT_FLOAT_EQ(rec.DELAY, -1.5f);
    EXPECT_EQ(rec.ISRCSTN(3), 7);
    EXPECT_EQ(rec.IBPICK(3), -5);

    KitTranscriptClear();
    // The preset SHOTNUM of 55 stays, so this read fails before any header value is copied.
    rec.SHOTNUM = 55;
    FpxFixture stub;
    stub.records = 0;
    FixtureBytes bytes = stub.Build();
    bytes.resize(300, 0); // not even the header record
    std::int32_t status = 0;
    FPIXIN(rec, WriteFixture("stub.fpx", bytes), status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("Error reading trace (FPIXIN): "));
    EXPECT_EQ(rec.SHOTNUM, 55);
}

TEST_F(FpxReader, RefusesHeadersBeyondTheFormat)
{
    for (const auto& [ntr, ns] : {std::pair{129, 100}, std::pair{2, 1025}, std::pair{32767, 32767}}) {
        KitTranscriptClear();
        rec = TraceRecord();
        FpxFixture f;
        // The fixture is built with at most 130 traces, then bytes 4 and 5 are patched with the
        // real count, so a claim of 32767 traces needs no file of that size. 129 exceeds the 128
        // floats a record holds, and 1025 exceeds the 1024 samples of four records.
        f.ntr = std::min(ntr, 130);
        f.ns = ns;
        FixtureBytes bytes = f.Build();
        bytes[4] = static_cast<unsigned char>(ntr & 0xFF);
        bytes[5] = static_cast<unsigned char>(ntr >> 8);
        std::int32_t status = 0;
        FPIXIN(rec, WriteFixture("big.fpx", bytes), status);
        EXPECT_EQ(status, -1) << ntr << "/" << ns;
        EXPECT_TRUE(MessageShown("ERROR! FPX file ")) << ntr << "/" << ns;
        EXPECT_FALSE(rec.TRACES.Allocated());
    }
    FpxFixture edge;
    // 128 traces of 1024 samples, the format's limit, do read; receiver 128 at 1280 gives GOFF
    // 1285.
    edge.ntr = 128;
    edge.ns = 1024;
    EXPECT_EQ(Read(edge), 0);
    EXPECT_FLOAT_EQ(rec.GOFF(128), 1285.0f);
}

} // namespace
