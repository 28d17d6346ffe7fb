#include "tracefiles/seg2_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/kit_testing.h"
#include "seg2_fixtures.h"
#include "support/interrupt_poll.h"
#include "tracefiles/seg2_reader.h"

namespace {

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

std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8;
}
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

class Seg2Writer : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { SetInterruptEventSource(nullptr); }
};

} // namespace

TEST_F(Seg2Writer, FloatFileHasTheLayoutAndReadsBackInBothByteOrders)
{
    const TraceRecord rec = MakeRecord(24, 1000);
    for (bool msb : {false, true}) {
        const std::string path = Seg2ScratchPath(msb ? "w_be.sg2" : "w_le.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, msb, 1, false, false), 0);
        const auto b = ReadBytes(path);
        if (!msb) {
            EXPECT_EQ(b[0], 0x55);
            EXPECT_EQ(b[1], 0x3A);
            EXPECT_EQ(Le16(b, 2), 1);
            EXPECT_EQ(Le16(b, 4), 96);
            EXPECT_EQ(Le16(b, 6), 24);
            for (int i = 0; i < 24; ++i) {
                const std::uint32_t p = Le32(b, 32 + 4 * i);
                EXPECT_EQ(p % 4, 0u);
                EXPECT_EQ(Le16(b, p), 0x4422);
                EXPECT_EQ((p + Le16(b, p + 2)) % 4, 0u);
                EXPECT_EQ(b[p + 12], 4);
            }
            const std::string text(b.begin(), b.end());
            EXPECT_NE(text.find("TRACE_SORT AS_ACQUIRED"), std::string::npos);
            EXPECT_NE(text.find("UNITS m"), std::string::npos);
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
            EXPECT_EQ(back.GEOLOC(i), rec.GEOLOC(i)) << "positions at 0.25 m are kept";
            for (int k = 1; k <= 1000; ++k)
                ASSERT_EQ(back.TRACES(k, i), rec.TRACES(k, i));
        }
    }
}

TEST_F(Seg2Writer, IntegerFormatsScaleToThePeakOfTheSamplesWritten)
{
    TraceRecord rec = MakeRecord(2, 50);
    for (int k = 1; k <= 50; ++k)
        rec.TRACES(k, 2) = 0.0f;  // all zero: written as zeros
    rec.TRACES(7, 1) = -40000.0f; // far above the stale TRACEMAX of 1 (F9)
    struct Case {
        int format;
        float peak;
    } cases[] = {{3, 32000.0f}, {2, 2000000.0f}};
    for (const Case& c : cases) {
        const std::string path = Seg2ScratchPath("int.sg2");
        ASSERT_EQ(SEG2OUT(rec, path, false, c.format, false, false), 0);
        TraceRecord back;
        std::int32_t status = 1;
        SEG2IN(back, path, status, false);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(back.TRACES(7, 1), -c.peak);
        EXPECT_EQ(back.TRACEMAX(1), c.peak);
        EXPECT_EQ(back.TRACEMAX(2), 0.0f);
    }
}

TEST_F(Seg2Writer, RemoveDelayShiftsSamplesButKeepsPickTimes)
{
    TraceRecord rec = MakeRecord(1, 100);
    rec.DELAY = 10.0f;
    rec.IBPICK(1) = 8; // 12 ms from the shot
    const std::string path = Seg2ScratchPath("delay.sg2");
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
    for (float dt : {0.125f, 0.0625f, 0.03125f, 1.0f / 48.0f}) {
        TraceRecord rec = MakeRecord(1, 10);
        rec.SAMPINT = dt;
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
    big.NTRACE = 16384;
    EXPECT_EQ(SEG2OUT(big, path, false, 1, false, false), -1);

    static int polls;
    polls = 0;
    SetInterruptEventSource([](int& type, EventRecord& ev) {
        type = ++polls == 50 ? PushButton : 0;
        ev = EventRecord{};
    });
    const TraceRecord rec = MakeRecord(200, 10);
    EXPECT_EQ(SEG2OUT(rec, path, false, 1, false, false), -1) << "F11: failure reported";
    const auto kept = ReadBytes(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "original recording") << "F10";
    EXPECT_FALSE(std::filesystem::exists(path + ".kestrail-tmp"));
}
