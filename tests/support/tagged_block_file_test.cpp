/*
 * Tests a binary file made of an eight-character magic followed by tagged blocks. Each block
 * header holds a tag, a version, an index and a byte count, and an end block closes the file. A
 * reader calls ReadFileMagic first. It then repeats ReadBlockHeader, following each header with
 * either ReadBlockData or SkipBlockData, until the tag equals kEndFileTag. The cases cover
 * destinations of a different size from the block, a foreign magic, a header cut short, skipping a
 * large unknown block, and damaged byte counts, which must all be refused.
 */
#include "support/tagged_block_file.h"

#include "support/binary_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using TaggedBlockFile = TempFolderTest;

namespace {

const std::string kMagic = "TestMagc";

} // namespace

TEST_F(TaggedBlockFile, WriteBlocksAndReadThemBackUntilEndFile)
{
    const std::string name = PathOf("p.kvq");
    int h = BinOpenNew(name);
    ASSERT_GE(h, 0);
    const std::array<std::int32_t, 3> counts = {4, 5, 6};
    const std::array<float, 2> reals = {1.5f, -2.0f};
    EXPECT_EQ(BinWriteChars(h, kMagic.data(), 8), 0);
    // The 12 bytes are the three int32 counts.
    EXPECT_EQ(WriteBlock(h, "MAINHEAD", 1, 0, counts.data(), 12), 0);
    EXPECT_EQ(WriteBlock(h, "EMPTY", 1, 0, nullptr, 0), 0);
    EXPECT_EQ(WriteBlock(h, "GEOLOC", 2, 7, reals.data(), 8), 0);
    EXPECT_EQ(WriteEndBlock(h), 0);
    BinClose(h);

    h = BinOpenUpdate(name);
    ASSERT_GE(h, 0);
    ASSERT_TRUE(ReadFileMagic(h, kMagic));
    std::vector<std::string> tags;
    std::array<std::int32_t, 2> head = {-1, -1}; // smaller than the stored block
    std::array<float, 3> geo = {9, 9, 9};        // larger than the stored block
    BlockHeader header;
    int status = 0;
    // The loop stops on a read error or at the end block. Tags come back padded with blanks to
    // eight characters, which is why "GEOLOC  " and "EMPTY   " are compared with their padding.
    while ((status = ReadBlockHeader(h, header)) == 0 && header.tag != kEndFileTag) {
        tags.push_back(header.tag);
        if (header.tag == "MAINHEAD") {
            // The destination holds 8 of the 12 stored bytes. The next ReadBlockHeader must still
            // land on the following header, so the unread rest of the block has to be passed over.
            EXPECT_EQ(ReadBlockData(h, head.data(), sizeof head, header.nbytes), 0);
        } else if (header.tag == "GEOLOC  ") {
            EXPECT_EQ(header.version, 2);
            EXPECT_EQ(header.index, 7);
            // The destination is 12 bytes and only 8 are stored, so the third float keeps its 9.
            EXPECT_EQ(ReadBlockData(h, geo.data(), sizeof geo, header.nbytes), 0);
        } else {
            EXPECT_EQ(SkipBlockData(h, header.nbytes), 0);
        }
    }
    EXPECT_EQ(status, 0);
    // After the loop, header still holds the end block, with version 1.
    EXPECT_EQ(header.tag, "ENDFILE ");
    EXPECT_EQ(header.version, 1);
    EXPECT_EQ(tags, (std::vector<std::string>{"MAINHEAD", "EMPTY   ", "GEOLOC  "}));
    EXPECT_EQ(head, (std::array<std::int32_t, 2>{4, 5})) << "only what the destination holds";
    EXPECT_EQ(geo, (std::array<float, 3>{1.5f, -2.0f, 9})) << "the rest left as it was";
    BinClose(h);
}

TEST_F(TaggedBlockFile, OtherMagicIsRefused)
{
    const std::string name = PathOf("x.bin");
    int h = BinOpenNew(name);
    BinWriteChars(h, "Kestrail", 8);
    BinClose(h);
    h = BinOpenRead(name);
    EXPECT_FALSE(ReadFileMagic(h, kMagic));
    // Seeking back to 0 lets the same eight bytes be read again. The third call then finds nothing
    // left and is refused.
    BinSeek(h, 0);
    EXPECT_TRUE(ReadFileMagic(h, "Kestrail"));
    EXPECT_FALSE(ReadFileMagic(h, "Kestrail")) << "nothing left to read";
    BinClose(h);
}

TEST_F(TaggedBlockFile, FileEndingWithoutEndFileIsAReadError)
{
    const std::string name = PathOf("cut.kvq");
    int h = BinOpenNew(name);
    BinWriteChars(h, kMagic.data(), 8);
    const std::int32_t one = 1;
    WriteBlock(h, "MAINHEAD", 1, 0, &one, 4);
    // Four bytes, far fewer than a full header, follow the last whole block.
    BinWriteChars(h, "SHOT", 4); // a header cut short
    BinClose(h);

    h = BinOpenRead(name);
    ASSERT_TRUE(ReadFileMagic(h, kMagic));
    BlockHeader header;
    ASSERT_EQ(ReadBlockHeader(h, header), 0);
    EXPECT_EQ(SkipBlockData(h, header.nbytes), 0);
    // A header cut short counts as a read error (−1), not as the end of the file.
    EXPECT_EQ(ReadBlockHeader(h, header), -1);
    BinClose(h);
}

TEST_F(TaggedBlockFile, UnknownBlockIsSkippedWholeToTheNextHeader)
{
    const std::string name = PathOf("skip.kvq");
    const std::vector<char> big(100000, 'z');
    int h = BinOpenNew(name);
    BinWriteChars(h, kMagic.data(), 8);
    WriteBlock(h, "FUTURE", 1, 0, big.data(), static_cast<std::int32_t>(big.size()));
    WriteEndBlock(h);
    BinClose(h);

    h = BinOpenRead(name);
    ReadFileMagic(h, kMagic);
    BlockHeader header;
    ASSERT_EQ(ReadBlockHeader(h, header), 0);
    EXPECT_EQ(SkipBlockData(h, header.nbytes), 0);
    std::int64_t pos = 0;
    BinSkip(h, 0, pos);
    // BinSkip by 0 reports the current position. The expected value is 8 bytes of magic, a 20-byte
    // header and the 100000 data bytes, so the whole block was skipped.
    EXPECT_EQ(pos, 8 + 20 + 100000);
    ASSERT_EQ(ReadBlockHeader(h, header), 0);
    EXPECT_EQ(header.tag, kEndFileTag);
    BinClose(h);
}

TEST_F(TaggedBlockFile, DamagedByteCountsAreRejected)
{
    struct Case {
        const char* what;
        std::int32_t nbytes;
        int dataBytes;
    };
    const Case cases[] = {
        {"negative count", -4, 0},
        {"count past the end of the file", 1 << 30, 16},
        {"count one past the end", 17, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = PathOf("bad.kvq");
        int h = BinOpenNew(name);
        // No magic is written here, and ReadBlockHeader is called straight at the start of the
        // file.
        BinWriteTag(h, "MAINHEAD", 1, 0, c.nbytes);
        const std::vector<char> data(c.dataBytes, 'd');
        BinWriteChars(h, data.data(), c.dataBytes);
        BinClose(h);
        h = BinOpenRead(name);
        BlockHeader header;
        // Each count is either negative or larger than the 16 or fewer data bytes that follow, and
        // the header read must fail.
        EXPECT_EQ(ReadBlockHeader(h, header), -1);
        BinClose(h);
    }
    // A −1 handle with a −1 byte count is refused by both the reader and the skipper.
    EXPECT_EQ(ReadBlockData(-1, nullptr, 0, -1), -1);
    EXPECT_EQ(SkipBlockData(-1, -1), -1);
}
