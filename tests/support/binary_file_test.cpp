/*
 * Checks the handle-based binary file routines: open modes, little-endian writes, reads with
 * shortfall counts, seek and skip positions, tag records, byte swapping and nibble splitting. The
 * routines return 0 on success, a positive count of bytes not transferred, or a negative value on
 * failure. For buffered handles, two helper templates run one lambda on a direct handle and on a
 * buffered handle and log every return value. The logs, and the bytes written or read, must then
 * match.
 */
#include "support/binary_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads the whole file into memory so its bytes on disk can be compared directly.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using CallLog = std::vector<std::int64_t>;

// Makes calls write one file through the file's own handle and another through a buffered
// handle (beforeFlush runs just before that one is flushed); the two call logs.
template <typename Calls, typename BeforeFlush>
std::pair<CallLog, CallLog> WrittenBothWays(const std::string& directPath, const std::string& bufferedPath,
                                            Calls calls, BeforeFlush beforeFlush)
{
    std::pair<CallLog, CallLog> logs;
    // The direct file is closed before the buffered one is opened, so the two handles never
    // coexist.
    int h = BinOpenNew(directPath);
    calls(h, logs.first);
    BinClose(h);
    h = BinOpenNewBuffered(bufferedPath);
    EXPECT_GE(h, 0);
    calls(h, logs.second);
    // Runs before the flush, so the caller can check that the buffered file is still empty on
    // disk.
    beforeFlush();
    EXPECT_EQ(BinFlush(h), 0);
    // A second flush with nothing pending must still report 0.
    EXPECT_EQ(BinFlush(h), 0) << "once";
    BinClose(h);
    return logs;
}

// Makes calls read a file through its own handle and through a buffered one; whether the
// two call logs and the data read agree.
template <typename Data, typename Calls> void ExpectReadBothWaysAlike(const std::string& path, Calls calls)
{
    CallLog direct;
    CallLog buffered;
    Data directData;
    Data bufferedData;
    int h = BinOpenRead(path);
    calls(h, direct, directData);
    BinClose(h);
    h = BinOpenReadBuffered(path);
    // The assertion returns early if the buffered open fails. Data must support == for the final
    // comparison.
    ASSERT_GE(h, 0);
    calls(h, buffered, bufferedData);
    BinClose(h);
    EXPECT_EQ(buffered, direct);
    EXPECT_TRUE(bufferedData == directData);
}

} // namespace

using BinaryFile = TempFolderTest;

TEST_F(BinaryFile, WritesLittleEndianAsInMemoryAndReadsBack)
{
    const std::string name = PathOf("a.bin");
    int h = BinOpenNew(name);
    ASSERT_GE(h, 0);
    // Expected bytes on disk: 0x01020304 as 04 03 02 01, and 1.0f as 00 00 80 3F.
    const std::int32_t value = 0x01020304;
    const float real = 1.0f;
    EXPECT_EQ(BinWriteChars(h, "AB", 2), 0);
    EXPECT_EQ(BinWrite(h, &value, 4), 0);
    EXPECT_EQ(BinWrite(h, &real, 4), 0);
    EXPECT_EQ(BinClose(h), 0);

    EXPECT_EQ(FileBytes(name),
              (std::vector<unsigned char>{'A', 'B', 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F}));

    h = BinOpenRead(name);
    ASSERT_GE(h, 0);
    std::string text;
    EXPECT_EQ(BinReadText(h, text, 2), 0);
    EXPECT_EQ(text, "AB");
    std::int32_t back = 0;
    EXPECT_EQ(BinRead(h, &back, 4), 0);
    EXPECT_EQ(back, value);
    float realBack = 0;
    // Eight bytes are asked for but only four remain, so the four read arrive and the call returns
    // the missing 4.
    EXPECT_EQ(BinRead(h, &realBack, 8), 4) << "shortfall at the end of the file";
    EXPECT_EQ(realBack, real);
    BinClose(h);
}

TEST_F(BinaryFile, OpenModes)
{
    const std::string name = PathOf("m.bin");
    EXPECT_EQ(BinOpenRead(name), -1);
    EXPECT_EQ(BinOpenUpdate(name), -1) << "update needs an existing file";
    int h = BinOpenNew(name);
    ASSERT_GE(h, 0);
    BinWriteChars(h, "old content", 11);
    BinClose(h);
    // Opening anew an 11-byte file leaves it at 0 bytes.
    h = BinOpenNew(name);
    BinClose(h);
    EXPECT_EQ(std::filesystem::file_size(name), 0u) << "an existing file is replaced";

    // Writing two bytes into the empty file through an update handle gives a 2-byte file.
    h = BinOpenUpdate(name);
    ASSERT_GE(h, 0);
    EXPECT_EQ(BinWriteChars(h, "xy", 2), 0);
    BinClose(h);
    EXPECT_EQ(std::filesystem::file_size(name), 2u);
}

TEST_F(BinaryFile, SeekAndSkipReportPositions)
{
    const std::string name = PathOf("s.bin");
    int h = BinOpenNew(name);
    BinWriteChars(h, "0123456789", 10);
    // Starting pos at -7 shows that the skip writes the position back.
    std::int64_t pos = -7;
    EXPECT_EQ(BinSkip(h, 0, pos), 0);
    EXPECT_EQ(pos, 10) << "delta 0 reports the position";
    EXPECT_EQ(BinSeek(h, 3), 0);
    EXPECT_EQ(BinSkip(h, 0, pos), 0);
    EXPECT_EQ(pos, 3);
    // From 3 a skip of -2 lands on 1, so the next character read is '1'.
    EXPECT_EQ(BinSkip(h, -2, pos), 0);
    EXPECT_EQ(pos, 1);
    char c = 0;
    BinReadChars(h, &c, 1);
    EXPECT_EQ(c, '1');
    // After that read the position is 2, and -5 would take it to -3.
    EXPECT_LT(BinSkip(h, -5, pos), 0) << "before the start";
    EXPECT_LT(BinSeek(h, -1), 0);
    EXPECT_EQ(BinSeek(h, 0), 0);
    BinClose(h);
    EXPECT_LT(BinSeek(-1, 0), 0) << "bad handle";
}

TEST_F(BinaryFile, ReadTextWithCountBeyondTheFileAllocatesNoMore)
{
    const std::string name = PathOf("t.bin");
    int h = BinOpenNew(name);
    BinWriteChars(h, "abc", 3);
    BinSeek(h, 1);
    std::string text;
    // A count taken from a damaged file: the shortfall is reported, nothing huge allocated.
    EXPECT_EQ(BinReadText(h, text, std::int64_t{1} << 40), (std::int64_t{1} << 40) - 2);
    EXPECT_EQ(text, "bc");
    // A negative count reads nothing, returns 0 and leaves the text empty.
    EXPECT_EQ(BinReadText(h, text, -3), 0);
    EXPECT_EQ(text, "");
    BinClose(h);
}

TEST_F(BinaryFile, WriteTagPadsTheTagToEightCharacters)
{
    const std::string name = PathOf("tag.bin");
    int h = BinOpenNew(name);
    // Expected layout: 8 tag characters, padded with spaces, then three 4-byte integers, 20 bytes
    // in all.
    EXPECT_EQ(BinWriteTag(h, "GEO", 1, 2, 3), 0);
    BinClose(h);
    const auto bytes = FileBytes(name);
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "GEO     ");
    std::int32_t fields[3];
    std::memcpy(fields, bytes.data() + 8, 12);
    EXPECT_EQ(fields[0], 1);
    EXPECT_EQ(fields[1], 2);
    EXPECT_EQ(fields[2], 3);
    EXPECT_NE(BinWriteTag(-1, "GEO", 1, 2, 3), 0) << "a bad handle comes up short";
}

TEST(ByteOrder, SwapsReverseItemsAndTwiceRestores)
{
    unsigned char b2[] = {1, 2, 3, 4};
    // The count is in items, not bytes: two 2-byte items swap as (1,2) and (3,4).
    SwapBytes2(b2, 2);
    EXPECT_EQ(std::vector<unsigned char>(b2, b2 + 4), (std::vector<unsigned char>{2, 1, 4, 3}));

    unsigned char b4[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<unsigned char> original(b4, b4 + 8);
    SwapBytes4(b4, 2);
    EXPECT_EQ(std::vector<unsigned char>(b4, b4 + 8), (std::vector<unsigned char>{4, 3, 2, 1, 8, 7, 6, 5}));
    // Swapping the same items again brings back the original order.
    SwapBytes4(b4, 2);
    EXPECT_EQ(std::vector<unsigned char>(b4, b4 + 8), original);

    unsigned char b8[] = {1, 2, 3, 4, 5, 6, 7, 8};
    SwapBytes8(b8, 1);
    EXPECT_EQ(std::vector<unsigned char>(b8, b8 + 8), (std::vector<unsigned char>{8, 7, 6, 5, 4, 3, 2, 1}));
    SwapBytes8(b8, 0);
    SwapBytes8(b8, -1);
    EXPECT_EQ(b8[0], 8) << "n < 1 changes nothing";
}

TEST(ByteOrder, SplitNibblesAsSignedFourBitNumbers)
{
    // Each byte yields its low nibble first, then its high one. A nibble of 8 or more counts as
    // that value minus 16: 0xF7 gives 7 then -1, and 0x8F gives -1 then -8.
    const unsigned char bytes[2] = {0xF7, 0x8F};
    int out[4];
    SplitNibbles(bytes, out);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], -1);
    EXPECT_EQ(out[2], -1);
    EXPECT_EQ(out[3], -8);
}

// A buffered handle answers every call as a handle on the file itself would: the same
// shortfalls, positions and bytes; a small written file reaches the disk when flushed.
TEST_F(BinaryFile, BufferedHandlesAnswerAsTheFileWould)
{
    auto write = [](int h, std::vector<std::int64_t>& log) {
        std::int64_t pos = 0;
        // Byte trace: 10 characters, then 4 bytes over places 4 to 7, then a skip from 8 to 14.
        // The 20-byte tag then ends at 34, and the skip of -100 from 34 must fail.
        log.push_back(BinWriteChars(h, "0123456789", 10));
        log.push_back(BinSeek(h, 4));
        const std::int32_t value = 0x41424344;
        log.push_back(BinWrite(h, &value, sizeof value));
        log.push_back(BinSkip(h, 6, pos)); // past the end: the gap fills with zeros
        log.push_back(pos);
        log.push_back(BinWriteTag(h, "AB", 1, 2, 3));
        log.push_back(BinSkip(h, -100, pos));
    };
    const auto [direct, whole] = WrittenBothWays(PathOf("direct.bin"), PathOf("whole.bin"), write, [&] {
        EXPECT_EQ(std::filesystem::file_size(PathOf("whole.bin")), 0u) << "nothing written before the flush";
    });
    EXPECT_EQ(whole, direct);
    const std::vector<unsigned char> bytes = FileBytes(PathOf("direct.bin"));
    ASSERT_EQ(bytes.size(), 34u);
    EXPECT_EQ(FileBytes(PathOf("whole.bin")), bytes);

    auto read = [](int file, std::vector<std::int64_t>& log, std::string& data) {
        std::int64_t pos = 0;
        char chars[12] = {};
        // Read trace: size 34, 8 bytes, a seek to 24, 4 bytes, and a skip to 32. Only 2 of the 50
        // text bytes remain, a read at the end gives a shortfall of 4, and the position is 34.
        log.push_back(BinSize(file));
        log.push_back(BinReadChars(file, chars, 8));
        log.push_back(BinSeek(file, 24));
        log.push_back(BinRead(file, chars + 8, 12 - 8)); // whole
        log.push_back(BinSkip(file, 4, pos));
        log.push_back(pos);
        std::string text;
        log.push_back(BinReadText(file, text, 50)); // 2 of 50
        log.push_back(BinRead(file, chars, 4));     // at the end: nothing
        log.push_back(BinSkip(file, 0, pos));
        log.push_back(pos);
        data = std::string(chars, sizeof chars) + text;
    };
    ExpectReadBothWaysAlike<std::string>(PathOf("direct.bin"), read);
    // A missing file and a missing folder both fail the buffered opens with -1.
    EXPECT_EQ(BinOpenReadBuffered(PathOf("missing.bin")), -1);
    EXPECT_EQ(BinOpenNewBuffered(PathOf("no folder/x.bin")), -1);
}

// Files many buffers long, written and read in pieces of every size, with seeks back
// into what already reached the file, gaps past the end and reads across buffer ends:
// the same bytes, shortfalls and positions as on the file's own handle.
TEST_F(BinaryFile, BufferedHandlesAnswerAsTheFileWouldOverManyBuffers)
{
    // A varied byte pattern lets a misplaced or duplicated byte show up as a difference.
    std::vector<unsigned char> pattern(3 << 20);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
    auto write = [&](int h, std::vector<std::int64_t>& log) {
        std::int64_t pos = 0;
        std::size_t at = 0;
        // Each size is written twice, 2,589,402 bytes in all. The sizes include 262144 and 262145,
        // which straddle a power of two.
        for (std::size_t piece : {1u, 20u, 384u, 70000u, 262144u, 262145u, 700000u, 7u})
            for (int k = 0; k < 2; ++k, at += piece)
                log.push_back(BinWrite(h, pattern.data() + at, static_cast<std::int64_t>(piece)));
        // Bytes 100 to 103 are overwritten, then a skip takes the position from 104 to 300104.
        log.push_back(BinSeek(h, 100)); // back into bytes the file already holds
        log.push_back(BinWriteChars(h, "BACK", 4));
        log.push_back(BinSkip(h, 300000, pos)); // forward over the file's bytes
        log.push_back(pos);
        log.push_back(BinWriteChars(h, "AHEAD", 5));
        // Seeking 1000 bytes past the end leaves a gap before "GAP", so the size becomes
        // 2,590,405.
        log.push_back(BinSeek(h, static_cast<std::int64_t>(at) + 1000)); // past the end
        log.push_back(BinWriteChars(h, "GAP", 3));
        log.push_back(BinSkip(h, 0, pos));
        log.push_back(pos);
        log.push_back(BinSize(h));
    };
    const auto [direct, buffered] =
        WrittenBothWays(PathOf("direct.bin"), PathOf("buffered.bin"), write, [] {});
    EXPECT_EQ(buffered, direct);
    const std::vector<unsigned char> bytes = FileBytes(PathOf("direct.bin"));
    ASSERT_GT(bytes.size(), 2500000u);
    EXPECT_EQ(FileBytes(PathOf("buffered.bin")), bytes);

    auto read = [](int file, std::vector<std::int64_t>& log, std::vector<unsigned char>& data) {
        std::int64_t pos = 0;
        // The 4 MiB buffer starts zeroed, so places a short read never fills still compare equal
        // on both sides.
        data.assign(std::size_t{4} << 20, 0);
        std::size_t at = 0;
        // Twice each size comes to 3,049,390 bytes, more than the file holds, so the later reads
        // come up short on both handles.
        for (std::size_t piece : {8u, 12u, 384u, 262143u, 262145u, 1000000u, 3u})
            for (int k = 0; k < 2; ++k, at += piece)
                log.push_back(BinRead(file, data.data() + at, static_cast<std::int64_t>(piece)));
        // Skips back from where the short reads left off into bytes that were read earlier.
        log.push_back(BinSkip(file, -500000, pos)); // back into an earlier buffer's bytes
        log.push_back(pos);
        log.push_back(BinRead(file, data.data() + at, 600000));
        log.push_back(BinSeek(file, 10));
        log.push_back(BinRead(file, data.data(), 30));
        // A seek past the end must succeed, while the read there transfers nothing.
        log.push_back(BinSeek(file, std::int64_t{3} << 20)); // past the end
        log.push_back(BinRead(file, data.data() + 40, 10));
        log.push_back(BinSkip(file, 0, pos));
        log.push_back(pos);
    };
    ExpectReadBothWaysAlike<std::vector<unsigned char>>(PathOf("direct.bin"), read);
}

// Pieces read in place give the file's bytes wherever they fall against the buffer's
// runs; a piece the file no longer holds whole is refused without moving, and a read then
// takes what is left.
TEST_F(BinaryFile, ReadViewsGiveTheFileBytesInPlace)
{
    std::vector<unsigned char> pattern((std::size_t{1} << 20) + 77);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
    {
        std::ofstream out(PathOf("view.bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(pattern.data()), static_cast<std::streamsize>(pattern.size()));
    }
    const int h = BinOpenReadBuffered(PathOf("view.bin"));
    ASSERT_GE(h, 0);
    std::size_t at = 0;
    // One round of pieces is 65,967 bytes, so the pieces fall at ever different places against the
    // buffer.
    const std::int64_t pieces[] = {20, 384, 65536, 20, 7}; // 20-byte headers cross every run's end
    // The loop stops while more than 70,000 bytes remain, so every piece it asks for still fits in
    // the file.
    for (int k = 0; at + 70000 < pattern.size(); ++k) {
        const std::int64_t n = pieces[k % std::size(pieces)];
        const char* view = BinReadView(h, n);
        ASSERT_NE(view, nullptr) << at;
        ASSERT_EQ(std::memcmp(view, pattern.data() + at, static_cast<std::size_t>(n)), 0) << at;
        at += static_cast<std::size_t>(n);
    }
    // 65536 bytes were accepted above and one more is refused.
    EXPECT_EQ(BinReadView(h, 65537), nullptr) << "longer than a view may be";
    const std::size_t left = pattern.size() - at;
    std::int64_t pos = 0;
    EXPECT_EQ(BinReadView(h, static_cast<std::int64_t>(left) + 1), nullptr);
    EXPECT_EQ(BinSkip(h, 0, pos), 0);
    EXPECT_EQ(pos, static_cast<std::int64_t>(at)) << "a refused view leaves the position";
    EXPECT_EQ(BinRemaining(h), static_cast<std::int64_t>(left));
    std::vector<unsigned char> rest(left + 5);
    // Asking for 5 bytes more than are left reads the rest and reports 5 short.
    EXPECT_EQ(BinRead(h, rest.data(), static_cast<std::int64_t>(rest.size())), 5);
    EXPECT_EQ(std::memcmp(rest.data(), pattern.data() + at, left), 0);
    EXPECT_EQ(BinReadView(h, 1), nullptr) << "at the end";
    BinClose(h);

    const int direct = BinOpenRead(PathOf("view.bin"));
    EXPECT_EQ(BinReadView(direct, 20), nullptr) << "only buffered handles read in place";
    // A direct handle still reports how much remains, here the whole file, as nothing was read.
    EXPECT_EQ(BinRemaining(direct), static_cast<std::int64_t>(pattern.size()));
    BinClose(direct);
}
