/*
 * Checks that the spread and shot header images place each field at a fixed byte offset, with text
 * padded with blanks and true stored as -1. It also checks that loading an image and storing it
 * again gives back the same bytes. IntAt and RealAt copy 4 bytes from an offset in the machine's
 * byte order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "survey/stored_headers.h"

namespace {

template <typename Image> std::int32_t IntAt(const Image& image, int offset)
{
    std::int32_t v;
    std::memcpy(&v, image.data() + offset, 4);
    return v;
}

template <typename Image> float RealAt(const Image& image, int offset)
{
    float v;
    std::memcpy(&v, image.data() + offset, 4);
    return v;
}

TEST(StoredHeaders, SpreadFieldsLieAtTheirFileOffsets)
{
    Spread s;
    s.projectName = "LINE1";
    s.shotCount = 7;
    s.pickCapacity = 48;
    s.layerCount = 2;
    s.reserved = 1234;
    s.recipCubesInUse = true;
    s.unitCaption = "(ft)";
    s.northing2 = 6.5e6f;
    const SpreadHeaderImage image = StoreSpreadHeader(s);
    // The project name fills 32 bytes: 5 characters and 27 blanks.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), 32), "LINE1" + std::string(27, ' '));
    EXPECT_EQ(IntAt(image, 32), 7);
    EXPECT_EQ(IntAt(image, 36), 48);
    EXPECT_EQ(IntAt(image, 60), 2);
    EXPECT_EQ(IntAt(image, 72), 1234);
    EXPECT_EQ(IntAt(image, 80), 0);
    // recipCubesInUse true is stored as -1.
    EXPECT_EQ(IntAt(image, 84), -1);
    // The unit caption is padded with blanks to 8 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 88), 8), "(ft)    ");
    EXPECT_FLOAT_EQ(RealAt(image, 116), 6.5e6f);

    Spread back;
    LoadSpreadHeader(image, back);
    EXPECT_EQ(back.projectName, "LINE1");
    EXPECT_EQ(back.unitCaption, "(ft)");
    EXPECT_TRUE(back.recipCubesInUse);
    // The round trip must reproduce every byte, including reserved and northing2, which are not
    // checked field by field.
    EXPECT_EQ(StoreSpreadHeader(back), image);
}

TEST(StoredHeaders, ShotFieldsLieAtTheirFileOffsets)
{
    SpreadShot shot;
    shot.pickCount = 24;
    shot.shotNumber = 3;
    shot.tracePath = "C:\\DATA\\SHOT1.SG2";
    shot.recordNumber = 5;
    shot.traceKind = kTraceSeg2;
    shot.hidden = true;
    shot.delay = -4.0f;
    shot.importFormat = 6;
    shot.picksPresent = true;
    const ShotHeaderImage image = StoreShotHeader(shot);
    EXPECT_EQ(IntAt(image, 0), 24);
    EXPECT_EQ(IntAt(image, 20), 3);
    // The 17-character path starts at byte 48, and blanks fill the rest of its field up to byte
    // 303.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 48), 17), "C:\\DATA\\SHOT1.SG2");
    EXPECT_EQ(image[48 + 17], ' ');
    EXPECT_EQ(image[303], ' ');
    EXPECT_EQ(IntAt(image, 304), 5);
    EXPECT_EQ(IntAt(image, 324), 2);
    // hidden is stored as -1.
    EXPECT_EQ(IntAt(image, 328), -1);
    EXPECT_FLOAT_EQ(RealAt(image, kShotDelayOffset), -4.0f);
    EXPECT_EQ(IntAt(image, 344), 6);
    EXPECT_EQ(IntAt(image, 348), -1);

    SpreadShot back;
    LoadShotHeader(image, back);
    EXPECT_EQ(back.tracePath, shot.tracePath);
    EXPECT_EQ(StoreShotHeader(back), image);
}

TEST(StoredHeaders, LogicalsAreReadByTheirLowestBit)
{
    ShotHeaderImage image{};
    // 1 has its lowest bit set and reads as true; 2 is nonzero but has that bit clear, so it reads
    // as false.
    const std::int32_t odd = 1, even = 2;
    std::memcpy(image.data() + 328, &odd, 4);
    std::memcpy(image.data() + 348, &even, 4);
    SpreadShot shot;
    LoadShotHeader(image, shot);
    EXPECT_TRUE(shot.hidden);
    EXPECT_FALSE(shot.picksPresent);
}

} // namespace
