/*
 * Checks BlockReader on a 100-byte file read through 7-byte blocks. Read copies a span and returns
 * how many of its bytes the file lacked. NextRun hands out a pointer to a run of whole items
 * inside the current block, and Seek moves either within the block or elsewhere in the file. The
 * last two tests show that a block one reader leaves behind exposes none of its bytes to the next
 * reader, and that the OpenedFile form reads on past the size it is given.
 */
#include "tracefiles/block_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/binary_file.h"
#include "tracefiles/segy_fixtures.h"

namespace {

// A file of n bytes whose byte k is k mod 251, read through a block of 7 bytes: every run
// of the cases below meets the end of a block somewhere inside it.
class BlockReaderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Byte k of the file is k mod 251, so in 100 bytes each byte's value equals its offset.
        // The handle stays open for the whole test and TearDown closes it.
        path = SegyScratchPath("block_reader.bin");
        SegyBytes bytes(kFileBytes);
        for (int k = 0; k < kFileBytes; ++k)
            bytes[k] = static_cast<unsigned char>(k % 251);
        WriteSegyBytes(path, bytes);
        handle = BinOpenRead(path);
        ASSERT_GE(handle, 0);
    }
    void TearDown() override { BinClose(handle); }

    // Whether buffer holds the file's bytes from offset on.
    static bool HoldsFileBytes(const std::vector<unsigned char>& buffer, std::int64_t offset)
    {
        for (std::size_t k = 0; k < buffer.size(); ++k)
            if (buffer[k] != static_cast<unsigned char>((offset + k) % 251))
                return false;
        return true;
    }

    static constexpr int kFileBytes = 100;
    std::string path;
    int handle = -1;
};

} // namespace

TEST_F(BlockReaderTest, ReadsCopyRunsAcrossBlocksAndCountWhatTheFileLacks)
{
    BlockReader file(handle, 7);
    struct Step {
        std::int64_t bytes;
        std::int64_t missing;
    } steps[] = {{3, 0}, {9, 0}, {20, 0}, {1, 0}, {60, 0}, {10, 3}, {5, 5}};
    std::int64_t offset = 0;
    for (const Step& s : steps) {
        std::vector<unsigned char> buffer(static_cast<std::size_t>(s.bytes));
        EXPECT_EQ(file.Read(buffer.data(), s.bytes), s.missing) << "at " << offset;
        // Drops the tail Read could not fill; offset then advances only by the bytes received.
        buffer.resize(static_cast<std::size_t>(s.bytes - s.missing));
        EXPECT_TRUE(HoldsFileBytes(buffer, offset)) << "at " << offset;
        offset += s.bytes - s.missing;
    }
}

TEST_F(BlockReaderTest, RunsHoldWholeItemsWhereverTheBlockEnds)
{
    // Items of 4 bytes through 7-byte blocks: most blocks end inside an item, which then
    // starts the next run.
    BlockReader file(handle, 7);
    std::vector<unsigned char> header(2);
    // After the 2 header bytes, the 98 left make 24 items. Each run is a multiple of 4 and no
    // longer than the 7-byte block, so every run holds exactly one item.
    ASSERT_EQ(file.Read(header.data(), 2), 0); // the items start off the block's grid
    std::int64_t offset = 2;
    std::vector<unsigned char> items;
    for (;;) {
        const unsigned char* run = nullptr;
        // Asks for up to 30 items of 4 bytes; 0 marks the end of the whole items.
        const std::int64_t got = file.NextRun(run, 4 * 30, 4);
        if (got == 0)
            break;
        EXPECT_EQ(got % 4, 0);
        EXPECT_LE(got, 7);
        items.insert(items.end(), run, run + got);
    }
    EXPECT_EQ(items.size(), 96u) << "the 2 bytes at the end make no item";
    EXPECT_TRUE(HoldsFileBytes(items, offset));
}

TEST_F(BlockReaderTest, SeeksInsideTheBlockOrInTheFile)
{
    BlockReader file(handle, 7);
    std::vector<unsigned char> buffer(3);
    // Offsets 5, 2 and 6 stay near the block just read, while 40 and 38 move far. At 99 only one
    // byte is left, so 2 are missing.
    for (std::int64_t offset : {5, 2, 6, 40, 38, 99, 0}) {
        ASSERT_EQ(file.Seek(offset), 0) << offset;
        const std::int64_t missing = file.Read(buffer.data(), 3);
        EXPECT_EQ(missing, std::max<std::int64_t>(offset + 3 - kFileBytes, 0)) << offset;
        std::vector<unsigned char> got(buffer.begin(), buffer.end() - missing);
        EXPECT_TRUE(HoldsFileBytes(got, offset)) << offset;
    }
}

TEST_F(BlockReaderTest, ABlockKeptFromAnEarlierFileHandsOutNothingOfIt)
{
    {
        BlockReader first(handle, 7);
        std::vector<unsigned char> all(kFileBytes);
        // The first reader reads all 100 bytes before it goes out of scope.
        ASSERT_EQ(first.Read(all.data(), kFileBytes), 0);
    }
    const std::string shortPath = SegyScratchPath("block_reader_short.bin");
    WriteSegyBytes(shortPath, SegyBytes(5, 0xEE));
    const int shortHandle = BinOpenRead(shortPath);
    ASSERT_GE(shortHandle, 0);
    {
        BlockReader second(shortHandle, 7); // takes the block the first reader left
        std::vector<unsigned char> got(10, 0);
        // Of the 10 bytes asked for, 5 are missing. The buffer's zeros past them show that nothing
        // of the 100-byte file was copied, and NextRun then finds no run.
        EXPECT_EQ(second.Read(got.data(), 10), 5);
        EXPECT_EQ(std::count(got.begin(), got.begin() + 5, 0xEE), 5);
        EXPECT_EQ(std::count(got.begin() + 5, got.end(), 0), 5) << "no byte of the earlier file";
        const unsigned char* run = nullptr;
        EXPECT_EQ(second.NextRun(run, 4, 1), 0);
    }
    BinClose(shortHandle);
}

TEST_F(BlockReaderTest, AFileReadWholeGivesTheSameBytesAndReadsOnPastTheSizeAtItsOpen)
{
    struct Case {
        const char* name;
        std::int64_t sizeAtOpen;
    } cases[] = {{"the size as it is", kFileBytes}, {"grown since the open", 60}, {"empty at the open", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int h = BinOpenRead(path);
        ASSERT_GE(h, 0);
        {
            BlockReader file(h, BlockReader::OpenedFile{c.sizeAtOpen});
            std::vector<unsigned char> buffer(30);
            ASSERT_EQ(file.Read(buffer.data(), 30), 0);
            EXPECT_TRUE(HoldsFileBytes(buffer, 0));
            ASSERT_EQ(file.Seek(55), 0);
            EXPECT_EQ(file.Read(buffer.data(), 30), 0);
            EXPECT_TRUE(HoldsFileBytes(buffer, 55));
            EXPECT_EQ(file.Read(buffer.data(), 30), 15) << "the file's end, wherever the size put it";
            ASSERT_EQ(file.Seek(3), 0);
            const unsigned char* run = nullptr;
            // One call returns all 8 bytes from offset 3.
            ASSERT_EQ(file.NextRun(run, 8, 8), 8);
            EXPECT_TRUE(HoldsFileBytes(std::vector<unsigned char>(run, run + 8), 3));
        }
        BinClose(h);
    }
    // A smaller file after the larger one, in the block that one left.
    const std::string shortPath = SegyScratchPath("block_reader_whole_short.bin");
    WriteSegyBytes(shortPath, SegyBytes(5, 0xEE));
    const int shortHandle = BinOpenRead(shortPath);
    ASSERT_GE(shortHandle, 0);
    {
        BlockReader file(shortHandle, BlockReader::OpenedFile{5});
        std::vector<unsigned char> got(10, 0);
        EXPECT_EQ(file.Read(got.data(), 10), 5);
        EXPECT_EQ(std::count(got.begin(), got.begin() + 5, 0xEE), 5);
        EXPECT_EQ(std::count(got.begin() + 5, got.end(), 0), 5) << "no byte of the earlier file";
    }
    BinClose(shortHandle);
}
