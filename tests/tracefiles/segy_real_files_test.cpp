// SEGYIN on SEG-Y and SU files written by other tools (tests/data): every file
// reads without a crash, and those in formats the reader covers give the samples and
// counts their README states (ObsPy's expected samples come as .npy files).
#include "tracefiles/segy_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "test_paths.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/trace_file_prompts.h"

namespace {

// The samples of a little-endian float32 .npy array of shape (1, n) or (n,).
std::vector<float> ReadNpy(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 10 || std::memcmp(bytes.data(), "\x93NUMPY", 6) != 0)
        return {};
    const std::size_t headerLength =
        static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    const std::string header(bytes.data() + 10, headerLength);
    if (header.find("'<f4'") == std::string::npos)
        return {};
    const std::size_t start = 10 + headerLength;
    std::vector<float> values((bytes.size() - start) / 4);
    std::memcpy(values.data(), bytes.data() + start, values.size() * 4);
    return values;
}

class SegyRealFiles : public ::testing::Test {
  protected:
    TraceFilePrompts prompts;

    void SetUp() override
    {
        KitTranscriptClear();
        SegySampleCountPositions() = SampleCountPositions{};
    }

    int ReadReal(const std::string& relative, TraceRecord& rec)
    {
        std::int32_t record = 0;
        std::int32_t status = 99;
        SEGYIN(rec, TestDataPath(relative), record, status, true, prompts);
        return status;
    }
};

} // namespace

TEST_F(SegyRealFiles, CoveredFilesGiveTheirStatedValues)
{
    // f3 states no trace count: the count offered from the file size is accepted.
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    const struct {
        const char* file;
        int ntrace, nsamp;
        float sampint, first, peak1; // peak1 < 0: not stated
    } cases[] = {
        {"segyio/small.sgy", 25, 50, 4.0f, 1.2f, 1.20049f},
        {"segyio/small-lsb.sgy", 25, 50, 4.0f, 1.2f, 1.20049f},
        {"segyio/text-embed-null.sgy", 25, 50, 4.0f, 1.2f, 1.20049f},
        {"segyio/f3.sgy", 414, 75, 4.0f, 0.0f, -1.0f},
        {"segyio/f3-lsb.sgy", 414, 75, 4.0f, 0.0f, -1.0f},
        {"segyio/multiformats/Format1msb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/multiformats/Format1lsb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/multiformats/Format2msb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/multiformats/Format3msb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/multiformats/Format5msb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/multiformats/Format5lsb.sgy", 414, 75, 4.0f, 0.0f, 7056.0f},
        {"segyio/shot-gather.sgy", 61, 25, 1.0f, 2.0f, -1.0f},
        {"segyio/tiny.sgy", 6, 4, 1.0f, 0.0f, -1.0f},
        {"segyio/delay-scalar.sgy", 1, 251, 4.0f, 0.0f, 250.0f},
    };
    for (const auto& c : cases) {
        TraceRecord rec;
        ASSERT_EQ(ReadReal(c.file, rec), 0) << c.file;
        EXPECT_EQ(rec.NTRACE, c.ntrace) << c.file;
        EXPECT_EQ(rec.NSAMP, c.nsamp) << c.file;
        EXPECT_FLOAT_EQ(rec.SAMPINT, c.sampint) << c.file;
        if (c.first != 0.0f) {
            EXPECT_NEAR(rec.TRACES(1, 1), c.first, 1e-5) << c.file;
        }
        if (c.peak1 >= 0.0f) {
            EXPECT_NEAR(rec.TRACEMAX(1), c.peak1, 1e-4) << c.file;
        }
    }
}

TEST_F(SegyRealFiles, ObspyCutsMatchTheirExpectedSamples)
{
    const struct {
        const char* file;
        int nsamp;
        float sampint;
    } cases[] = {
        {"obspy/segy/example.y_first_trace", 500, 2.0f},
        {"obspy/segy/ld0042_file_00018.sgy_first_trace", 2050, 2.0f},
        {"obspy/segy/1.sgy_first_trace", 8000, 0.25f},
    };
    for (const auto& c : cases) {
        TraceRecord rec;
        ASSERT_EQ(ReadReal(c.file, rec), 0) << c.file;
        const std::vector<float> expected = ReadNpy(TestDataPath(std::string(c.file) + ".npy"));
        ASSERT_EQ(static_cast<int>(expected.size()), c.nsamp) << c.file;
        ASSERT_EQ(rec.NTRACE, 1) << c.file;
        ASSERT_EQ(rec.NSAMP, c.nsamp) << c.file;
        EXPECT_FLOAT_EQ(rec.SAMPINT, c.sampint) << c.file;
        for (int k = 1; k <= c.nsamp; ++k)
            ASSERT_EQ(rec.TRACES(k, 1), expected[k - 1]) << c.file << " sample " << k;
    }
}

TEST_F(SegyRealFiles, LittleEndianIbmFilesGiveTheirStatedSamples)
{
    // Code 1 in these little-endian files means IBM floats, as their sources state (their
    // samples are checked with the covered files above).
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    for (const char* file : {"segyio/small-lsb.sgy", "segyio/multiformats/Format1lsb.sgy"}) {
        TraceRecord rec;
        ASSERT_EQ(ReadReal(file, rec), 0) << file;
        EXPECT_EQ(FixedTextTrim(rec.NOTE), "Little-endian format 1 samples read as IBM floats") << file;
        EXPECT_EQ(SegyGet16(rec.SEGYBIN.data(), 25), 1) << file;
    }

    TraceRecord rec;
    const char* planes = "obspy/segy/planes.segy_first_trace";
    ASSERT_EQ(ReadReal(planes, rec), 0);
    const std::vector<float> expected = ReadNpy(TestDataPath(std::string(planes) + ".npy"));
    ASSERT_EQ(expected.size(), 512u);
    ASSERT_EQ(rec.NTRACE, 1);
    ASSERT_EQ(rec.NSAMP, 512);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 4.0f);
    for (int k = 1; k <= 512; ++k)
        ASSERT_EQ(rec.TRACES(k, 1), expected[k - 1]) << "sample " << k;
}

TEST_F(SegyRealFiles, LittleEndianIeeeUnderCode1StaysIeee)
{
    // The recording system's own text header says "Sample Format: MSDOS IEEE", and its
    // words are what IEEE floats look like (one in eleven would be an unnormalised IBM
    // float): read as IEEE, not as the IBM values ObsPy's reference holds.
    const char* file = "obspy/segy/00001034.sgy_first_trace";
    TraceRecord rec;
    ASSERT_EQ(ReadReal(file, rec), 0);
    ASSERT_EQ(rec.NTRACE, 1);
    ASSERT_EQ(rec.NSAMP, 2001);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 2.0f);
    EXPECT_EQ(FixedTextTrim(rec.NOTE), "Little-endian format 1 samples read as IEEE floats");
    std::ifstream in(TestDataPath(file), std::ios::binary);
    std::vector<float> words(2001);
    in.seekg(3600 + 240);
    in.read(reinterpret_cast<char*>(words.data()), 4 * 2001);
    ASSERT_TRUE(in);
    EXPECT_NEAR(words[0], -3.797562e-05f, 1e-10);
    for (int k = 1; k <= 2001; ++k)
        ASSERT_EQ(rec.TRACES(k, 1), words[k - 1]) << "sample " << k;
}

TEST_F(SegyRealFiles, ExtendedTextualHeadersAreSkipped)
{
    // multi-text states no trace count: the count offered from the file size is taken.
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    TraceRecord rec;
    ASSERT_EQ(ReadReal("segyio/multi-text.sgy", rec), 0);
    EXPECT_EQ(rec.NTRACE, 1);
    EXPECT_EQ(rec.NSAMP, 1);
    EXPECT_EQ(rec.TRACES(1, 1), 0.0f);
    EXPECT_EQ(MessagesShown(), 0);

    // Six traces of four samples: trace t starts at 1.2, 1.21, 2.2, 2.21, 3.2, 3.21.
    ASSERT_EQ(ReadReal("segyio/stanzas-known-count.sgy", rec), 0);
    ASSERT_EQ(rec.NTRACE, 6);
    ASSERT_EQ(rec.NSAMP, 4);
    EXPECT_FLOAT_EQ(rec.SAMPINT, 1.0f);
    const float starts[6] = {1.2f, 1.21f, 2.2f, 2.21f, 3.2f, 3.21f};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_NEAR(rec.TRACES(1, t), starts[t - 1], 1e-5) << t;
        EXPECT_NEAR(rec.TRACES(4, t), starts[t - 1] + 0.00003f, 1e-5) << t;
    }
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(SegyRealFiles, EveryOtherFileReadsOrFailsCleanly)
{
    // Negative intervals, a 60000-sample count, a cut-off file, Seismic Unix files without
    // file headers, 1-byte samples, a file without traces: each either reads or fails, without touching
    // memory outside what it allocated.
    const char* files[] = {
        "segyio/multiformats/Format8msb.sgy",
        "segyio/text.sgy",
        "segyio/interval-neg-bin-neg-trace.sgy",
        "segyio/interval-neg-bin-pos-trace.sgy",
        "segyio/interval-pos-bin-neg-trace.sgy",
        "segyio/long.sgy",
        "segyio/broken.sgy",
        "segyio/small.su",
        "segyio/small-lsb.su",
        "obspy/segy/1.su_first_trace",
    };
    // Questions are answered as a user who accepts what is offered would.
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    prompts.askSampleCountPosIn = [](SampleCountPositions&) { return 0; };
    for (const char* file : files) {
        TraceRecord rec;
        KitTranscriptClear();
        const int status = ReadReal(file, rec);
        EXPECT_TRUE(status == 0 || status == -1) << file;
        if (status == 0) {
            EXPECT_GE(rec.NTRACE, 0) << file;
            EXPECT_LE(rec.NTRACE + rec.NAUX, rec.TRACES.Extent(2)) << file;
            EXPECT_EQ(rec.NSAMP, rec.TRACES.Extent(1)) << file;
        }
    }
}
