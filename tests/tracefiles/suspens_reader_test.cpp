// SUSPENS reader: measurement codes, header fields, sample counts and pending Cancel.
#include "tracefiles/suspens_reader.h"

#include "oldformat_fixtures.h"
#include "support/interrupt_poll.h"

namespace {

// Fixture whose Read writes the fixture's bytes to "log.sus", reads them into the shared rec and
// returns the status the reader left.
class SuspensReader : public OldFormatTest {
  protected:
    std::int32_t Read(const SuspensFixture& f)
    {
        // 99 is neither 0 nor -1, so a reader that never sets status fails every check on the
        // result.
        std::int32_t status = 99;
        ReadSuspensFile(rec, WriteFixture("log.sus", f.Build()), status);
        return status;
    }
    TraceRecord rec;
};

TEST_F(SuspensReader, MeasurementCodesAndDelay)
{
    const struct {
        char code;
        int traces;
        float delay;
    } cases[] = {{'0', 6, 0.04f}, {'1', 4, 0.0f}, {'2', 2, 0.0f}};
    for (const auto& c : cases) {
        SuspensFixture f; // 1000 samples of 125 us, shot 3
        f.code = c.code;
        rec.DELAY = 7.0f; // an earlier file's delay must not carry over
        ASSERT_EQ(Read(f), 0) << c.code;
        EXPECT_EQ(rec.NTRACE, c.traces) << c.code;
        EXPECT_EQ(rec.NSAMP, 1000);
        EXPECT_FLOAT_EQ(rec.DELAY, c.delay) << c.code;
        EXPECT_FLOAT_EQ(rec.SAMPINT, 0.125f);
        EXPECT_EQ(rec.SHOTNUM, 3);
        // The last sample of the last trace is traces*1000-1000, e.g. 6*1000-1000 = 5000 for code
        // '0'; SAMPMAX is traces*1000-1, so 5999 there.
        EXPECT_FLOAT_EQ(rec.TRACES(1000, c.traces), c.traces * 1000 - 1000);
        EXPECT_FLOAT_EQ(rec.TRACEMAX(1), 999.0f);
        EXPECT_FLOAT_EQ(rec.SAMPMIN, 0.0f);
        EXPECT_FLOAT_EQ(rec.SAMPMAX, c.traces * 1000 - 1);
    }
}

TEST_F(SuspensReader, HeaderFieldEdges)
{
    SuspensFixture f;
    // A shot field holding no digits reads as shot 1 and shows no message.
    f.shot = " A ";
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.SHOTNUM, 1);
    EXPECT_EQ(MessagesShown(), 0);

    const struct {
        void (*change)(SuspensFixture&);
        const char* message;
    } bad[] = {
        {[](SuspensFixture& s) { s.code = '3'; }, "Invalid code for measurement items (byte 113): \"3\""},
        {[](SuspensFixture& s) { s.sampint = "1x5"; }, "ERROR READING DATA"},
        {[](SuspensFixture& s) { s.field91 = " ? "; }, "ERROR READING DATA"},
        {[](SuspensFixture& s) {
             s.code = '0';
             s.delay = "4-";
         },
         "ERROR READING DATA"},
        {[](SuspensFixture& s) { s.nsamp = "10a0"; }, "ERROR READING DATA"},
        {[](SuspensFixture& s) { s.nsamp = "  * "; }, "ERROR READING DATA"}, // the blank 9999999
        {[](SuspensFixture& s) { s.tracesWritten = 3; }, "Cannot read traces from \"SUSPENS\" file"},
    };
    // Each case starts from a default fixture with one field damaged, and clears the transcript so
    // MessageShown sees only this read's message.
    for (const auto& b : bad) {
        KitTranscriptClear();
        SuspensFixture damaged;
        b.change(damaged);
        EXPECT_EQ(Read(damaged), -1) << b.message;
        EXPECT_TRUE(MessageShown(b.message)) << b.message;
    }

    KitTranscriptClear();
    std::int32_t status = 0;
    // A 1000-byte file of blanks must fail with the header message, not the data message.
    ReadSuspensFile(rec, WriteFixture("stub.sus", FixtureBytes(1000, ' ')), status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("Cannot read \"SUSPENS\" header from file: \""));
}

TEST_F(SuspensReader, LargestSampleCount)
{
    SuspensFixture f;
    f.code = '2';
    f.nsamp = "9999";
    f.sample = [](int i, int k) { return i * 3 + k % 7000; };
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.TRACES(9999, 2), 6.0f + 2999.0f);
}

TEST_F(SuspensReader, PendingCancelStopsSilentlyAndStaysPending)
{
    // The scripted poll reports a Cancel during the read; the reader returns -1 with no message,
    // and the later poll still sees the Cancel, so it is left pending for the caller.
    ScriptPolls({3});
    EXPECT_EQ(Read(SuspensFixture()), -1);
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_TRUE(PollInterrupt(false));
}

} // namespace
