// ABEM reader: header fields, geometry, picks, samples, short and refused files.
#include "tracefiles/abem_reader.h"

#include <filesystem>

#include "oldformat_fixtures.h"

namespace {

// Each test reads into the one record rec, so a later Read in the same test starts from what the
// earlier one left. Read writes the fixture to the scratch folder and returns the reader's status.
class AbemReader : public OldFormatTest {
  protected:
    std::int32_t Read(const AbemFixture& f, const std::string& name = "shot.abm")
    {
        // 99 is neither 0 nor -1, so a reader that never sets the status fails every expectation
        // on it.
        std::int32_t status = 99;
        ReadAbemFile(rec, WriteFixture(name, f.Build()), status, false);
        return status;
    }
    TraceRecord rec;
};

TEST_F(AbemReader, SampleIntervalCodes)
{
    // Each header code maps to a sample interval in milliseconds; a blank code gives the same
    // 0.024 ms as '0'. Two channels keep each file short.
    const struct {
        char code;
        float ms;
    } cases[] = {{'0', 0.024f}, {'1', 0.048f}, {'2', 0.1f}, {'3', 0.2f},  {'4', 0.5f},
                 {'5', 1.0f},   {'6', 2.0f},   {'7', 5.0f}, {' ', 0.024f}};
    for (const auto& c : cases) {
        AbemFixture f;
        f.channels = " 2";
        f.code = c.code;
        ASSERT_EQ(Read(f), 0) << c.code;
        EXPECT_FLOAT_EQ(rec.SAMPINT, c.ms) << c.code;
    }
}

TEST_F(AbemReader, ReadsHeaderAndSamples)
{
    AbemFixture f;
    f.channels = " 3";
    // Channel 1 holds the 16-bit extremes in samples 1 and 2, and channel 2 is all zero. Channel 3
    // ramps as k - 500, reaching 500 at sample 1000. TRACEMAX takes magnitudes, so channel 1's
    // -32768 gives 32768.
    f.sample = [](int i, int k) {
        return i == 1 ? (k == 1 ? -32768 : k == 2 ? 32767 : 0) : i == 2 ? 0 : k - 500;
    };
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.NTRACE, 3);
    EXPECT_EQ(rec.NSAMP, 1000);
    EXPECT_EQ(rec.SHOTNUM, 7);
    EXPECT_FLOAT_EQ(rec.SHOTX, 50.0f);
    EXPECT_FLOAT_EQ(rec.DELAY, 0.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), -32768.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(2, 1), 32767.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 32768.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(2), 0.0f); // an all-zero channel
    EXPECT_FLOAT_EQ(rec.TRACES(1000, 3), 500.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(3), 500.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMIN, -32768.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 32767.0f);
    EXPECT_EQ(rec.IFXGAIN(3), 1);
    EXPECT_EQ(rec.ISRCSTN(3), 0);
    EXPECT_EQ(MessagesShown(), 0);
}

// The header gives only the first and last receiver; interior receivers must not sit at 0
// (their picks would be stored there).
TEST_F(AbemReader, InteriorReceiversFollowTheSpacing)
{
    AbemFixture f; // 24 channels from 0 to 115, shot at 50
    ASSERT_EQ(Read(f), 0);
    for (int i = 1; i <= 24; ++i) {
        EXPECT_FLOAT_EQ(rec.GEOLOC(i), 5.0f * (i - 1)) << i;
        EXPECT_FLOAT_EQ(rec.GOFF(i), rec.GEOLOC(i) - 50.0f) << i;
    }
    EXPECT_FLOAT_EQ(rec.TRSPACING, 5.0f);

    // Swapping the ends reverses the order: receiver 2 sits at 115 - 5 = 110, while TRSPACING
    // stays the positive 5.
    f.first = " 115.0"; // a reversed spread
    f.last = "   0.0";
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.GEOLOC(2), 110.0f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(24), 0.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 5.0f);
}

TEST_F(AbemReader, OneChannelKeepsTheSpacingMagnitude)
{
    AbemFixture f;
    f.channels = " 1";
    f.last = "  12.5";
    // With one channel no spacing follows from the header, and the preset -3 comes back as 3.
    rec.TRSPACING = -3.0f;
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 12.5f);
    EXPECT_FLOAT_EQ(rec.GOFF(1), 12.5f - 50.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 3.0f);
}

TEST_F(AbemReader, PicksOfFlaggedChannels)
{
    AbemFixture f;
    f.channels = " 4";
    // The pick text gives one word per channel: 12, 15, 137 and 1234. Channel 2 is not flagged, so
    // its 15 is dropped and it keeps 0. LPICKS stays false even though picks were read.
    f.flagged = {1, 3, 4};
    f.picks = "  12 15   137 1234";
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.IBPICK(1), 12);
    EXPECT_EQ(rec.IBPICK(2), 0);
    EXPECT_EQ(rec.IBPICK(3), 137);
    EXPECT_EQ(rec.IBPICK(4), 123); // only three characters of a word count
    EXPECT_FALSE(IsTrue32(rec.LPICKS));
}

TEST_F(AbemReader, FileEndingInsideAChannelKeepsTheChannelsBefore)
{
    // Five channels are declared, but only two blocks and 100 bytes of a third are written. The
    // read therefore fails inside channel 3 after keeping channels 1 and 2.
    AbemFixture f;
    f.channels = " 5";
    f.blocks = 2;
    f.extraBytes = 100;
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
    EXPECT_FLOAT_EQ(rec.TRACES(1, 2), f.sample(2, 1));
    EXPECT_FLOAT_EQ(rec.TRACES(1000, 2), f.sample(2, 1000));
    EXPECT_FLOAT_EQ(rec.TRACES(1, 3), 0.0f);
}

TEST_F(AbemReader, RefusesCountsAndCodesOutsideTheHeaderLayout)
{
    const struct {
        std::string channels;
        char code;
    } cases[] = {{" 0", '5'}, {"-3", '5'}, {"30", '5'}, {"  ", '5'}, {" 2", '8'}, {" 2", '9'}, {" 2", 'x'}};
    for (const auto& c : cases) {
        KitTranscriptClear();
        rec = TraceRecord();
        // NTRACE is preset to 77 to show that a refused header changes no count in the record and
        // that TRACES is never sized.
        rec.NTRACE = 77;
        AbemFixture f;
        f.channels = c.channels;
        f.code = c.code;
        f.blocks = 2;
        EXPECT_EQ(Read(f), -1) << c.channels << c.code;
        EXPECT_EQ(rec.NTRACE, 77) << c.channels << c.code;
        EXPECT_FALSE(rec.TRACES.Allocated());
        EXPECT_TRUE(MessageShown("ERROR! File ")) << c.channels << c.code;
    }
}

TEST_F(AbemReader, RefusesOtherFiles)
{
    FixtureBytes bytes = AbemFixture().Build();
    bytes[0] = 'a';
    bytes[1] = 'b';
    bytes[2] = 'e';
    bytes[3] = 'm';
    std::int32_t status = 0;
    ReadAbemFile(rec, WriteFixture("lower.abm", bytes), status, false);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("not in ABEM format."));

    KitTranscriptClear();
    // A 300-byte file of 'A' is shorter than the 2048-byte header the fixture writes. It fails
    // with the read message, not the format one.
    ReadAbemFile(rec, WriteFixture("stub.abm", FixtureBytes(300, 'A')), status, false);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
}

TEST_F(AbemReader, ReadsAReadOnlyFile)
{
    AbemFixture f;
    f.channels = " 2";
    const std::string path = WriteFixture("readonly.abm", f.Build());
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::int32_t status = 99;
    ReadAbemFile(rec, path, status, false);
    EXPECT_EQ(status, 0);
}

TEST_F(AbemReader, CancelStopsSilently)
{
    AbemFixture f;
    f.channels = " 4";
    // The third poll reports event type 3. The read then ends with -1 and no message, with channel
    // 2 read in full and channel 3 left at zero.
    ScriptPolls({0, 0, 3});
    EXPECT_EQ(Read(f), -1);
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_FLOAT_EQ(rec.TRACES(5, 2), f.sample(2, 5));
    EXPECT_FLOAT_EQ(rec.TRACES(5, 3), 0.0f);
}

} // namespace
