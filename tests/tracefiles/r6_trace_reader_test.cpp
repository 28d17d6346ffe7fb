// Binary-header reader: the 6-byte real, both header variants, read-only files, and
// sample counts beyond the trace blocks.
#include "tracefiles/r6_trace_reader.h"

#include <cstring>
#include <filesystem>

#include "oldformat_fixtures.h"

namespace {

// Tests the binary-header reader at two levels. R6HeaderNumber gets hand-made 6-, 8- and 4-byte
// inputs. ReadR6TraceFile gets fixture images of both header variants, a read-only file, oversized
// sample counts and truncated files. The Read helper writes the image under a name and reads it
// with the fixture's variant. Status starts at 99, so only a value the reader writes can pass.
class R6Reader : public OldFormatTest {
  protected:
    std::int32_t Read(const R6Fixture& f, const std::string& name = "shot.r6")
    {
        std::int32_t status = 99;
        ReadR6TraceFile(rec, WriteFixture(name, f.Build()), status, false, f.variant);
        return status;
    }
    TraceRecord rec;
};

TEST(R6HeaderNumber, SixByteReals)
{
    // Byte 0 sets the scale 2^(b0 - 129), and byte 5's top bit is the sign. The other bits form a
    // fraction below an implied leading 1, highest bits in byte 5. For example, 131 with 0x40
    // gives 4 x 1.5 = 6, and 126 gives 0.125.
    const struct {
        unsigned char b[6];
        float value;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0.0f},
        {{129, 0, 0, 0, 0, 0}, 1.0f},
        {{129, 0, 0, 0, 0, 0x80}, -1.0f},
        {{130, 0, 0, 0, 0, 0}, 2.0f},
        {{130, 0, 0, 0, 0, 0x80}, -2.0f},
        {{131, 0, 0, 0, 0, 0x40}, 6.0f}, // 4 x 1.5
        {{126, 0, 0, 0, 0, 0}, 0.125f},
        // The next fraction bit rounds the last kept byte up, never carrying beyond it.
        {{129, 0, 0x80, 0, 0, 0}, 1.0f + 0x1p-23f},
        {{129, 0, 0x7F, 0, 0, 0}, 1.0f},
        {{129, 0, 0x80, 0xFF, 0, 0}, 1.0f + 255 * 0x1p-23f},
        // Exponent bytes below the single-precision range.
        {{1, 0, 0, 0, 0, 0x40}, 0.0f},
        {{0, 5, 0, 0, 0, 0}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R6HeaderNumber(c.b, 6), c.value) << int(c.b[0]) << " " << int(c.b[2]) << " " << int(c.b[5]);

    unsigned char d[8];
    const double v = -0.00025;
    std::memcpy(d, &v, 8);
    // With length 8 the bytes are read as a native double and narrowed to float. With length 4 the
    // expected result is 0.
    EXPECT_EQ(R6HeaderNumber(d, 8), static_cast<float>(v));
    EXPECT_EQ(R6HeaderNumber(d, 4), 0.0f);

    // The fixture's writer and the reader agree on ordinary values.
    for (double x : {250.5, -7.5, 0.00025, 1e6, -3.0e-7}) {
        unsigned char six[6];
        SixByteReal(x, six);
        EXPECT_FLOAT_EQ(R6HeaderNumber(six, 6), static_cast<float>(x)) << x;
    }
}

TEST_F(R6Reader, SixByteHeader)
{
    R6Fixture f; // 24 traces of 500 samples; the rest of each block holds 30000
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(rec.NTRACE, 24);
    EXPECT_EQ(rec.NSAMP, 500);
    // The seconds values come back in milliseconds: 0.00025 s gives 0.25 and -0.002 s gives -2.
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.25f);
    EXPECT_FLOAT_EQ(rec.DELAY, -2.0f);
    // A high cut of 250.5 is stored as 251 for the traces.
    EXPECT_EQ(rec.IHICUT(24), 251);
    EXPECT_EQ(rec.ILOCUT(1), 10);
    EXPECT_EQ(rec.INOTCH(12), 50);
    EXPECT_FLOAT_EQ(rec.SHOTX, -7.5f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 2.0f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(2), 0.0f);
    // Only receiver 1 takes the first-receiver position; receiver 2 stays 0. Offsets are receiver
    // minus shot, 2 + 7.5 = 9.5 and 0 + 7.5 = 7.5, and the spacing is kept as its magnitude.
    EXPECT_FLOAT_EQ(rec.GOFF(1), 9.5f);
    EXPECT_FLOAT_EQ(rec.GOFF(2), 7.5f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 2.5f);
    EXPECT_FALSE(IsTrue32(rec.LPICKS));
    // Samples are 10 i + k, so trace 1 sample 1 is 11 and trace 24 sample 500 is 740.
    EXPECT_FLOAT_EQ(rec.TRACES(1, 1), 11.0f);
    EXPECT_FLOAT_EQ(rec.TRACES(500, 24), 740.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(24), 740.0f);
    EXPECT_FLOAT_EQ(rec.SAMPMAX, 740.0f); // the unused block tail is not read as samples
    EXPECT_FLOAT_EQ(rec.SAMPMIN, 11.0f);
}

TEST_F(R6Reader, DoubleHeaderCarriesNoGeometry)
{
    R6Fixture f;
    f.variant = 1;
    f.ntrace = 2;
    f.nsamp = 1024;
    f.sample = [](int i, int k) { return -i * k; };
    // These presets show that the doubles header clears the geometry.
    rec.SHOTX = 12.0f;
    rec.SHOTY = 3.0f;
    rec.TRSPACING = 4.0f;
    ASSERT_EQ(Read(f), 0);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 0.25f);
    EXPECT_FLOAT_EQ(rec.DELAY, -2.0f);
    EXPECT_EQ(rec.IHICUT(2), 251);
    EXPECT_FLOAT_EQ(rec.SHOTX, 0.0f);
    EXPECT_FLOAT_EQ(rec.SHOTY, 0.0f);
    EXPECT_FLOAT_EQ(rec.TRSPACING, 0.0f);
    EXPECT_FLOAT_EQ(rec.GOFF(2), 0.0f);
    // Samples -i k give -2048 for trace 2 sample 1024, so its peak magnitude is 2048.
    EXPECT_FLOAT_EQ(rec.TRACES(1024, 2), -2048.0f);
    EXPECT_FLOAT_EQ(rec.TRACEMAX(2), 2048.0f);
}

TEST_F(R6Reader, ReadsAReadOnlyFile)
{
    R6Fixture f;
    f.ntrace = 2;
    const std::string path = WriteFixture("readonly.r6", f.Build());
    // Only read permission is set, and the read must still return 0.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    std::int32_t status = 99;
    ReadR6TraceFile(rec, path, status, false, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(R6Reader, SampleCountsBeyondTheBlockAreRefused)
{
    R6Fixture f;
    f.ntrace = 2;
    f.nsamp = 2000;
    rec.NSAMP = 9;
    // 2000 samples are more than a trace block holds. The message names 1024, and NSAMP keeps its
    // preset 9.
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("1024"));
    EXPECT_EQ(rec.NSAMP, 9);
}

TEST_F(R6Reader, ShortFiles)
{
    R6Fixture f;
    f.blocks = 23;
    // Only 23 of 24 blocks are written, so the read fails at trace 24. Traces read earlier remain,
    // e.g. trace 23 sample 3 is 233.
    EXPECT_EQ(Read(f), -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
    EXPECT_FLOAT_EQ(rec.TRACES(3, 23), 23 * 10 + 3);

    KitTranscriptClear();
    FixtureBytes stub = R6Fixture().Build();
    // This leaves the file one byte short of the 985-byte header of 6-byte reals.
    stub.resize(984);
    std::int32_t status = 0;
    ReadR6TraceFile(rec, WriteFixture("stub.r6", stub), status, false, 0);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(MessageShown("Error reading file "));
}

} // namespace
