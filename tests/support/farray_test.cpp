#include "support/farray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

TEST(FArray, ColumnMajorWithOneBasedSubscripts)
{
    FArray<float, 2> a(3, 2);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i)
            a(i, j) = static_cast<float>(10 * i + j);
    // First subscript fastest, as the arrays lie in the files.
    const float expected[] = {11, 21, 31, 12, 22, 32};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(a.data()[k], expected[k]);
    EXPECT_EQ(a.At(1, 2), a.data() + 3);
}

TEST(FArray, LowerBoundsAndContains)
{
    FArray<int, 1> a;
    ASSERT_TRUE(a.AllocateBounds({FBounds{0, 4}}, 7));
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(a(0), 7);
    EXPECT_TRUE(a.Contains(4));
    EXPECT_FALSE(a.Contains(5));
    EXPECT_FALSE(a.Contains(-1));
}

TEST(FArray, NegativeExtentIsEmptyAndHugeRequestFailsCleanly)
{
    FArray<double, 2> a(-3, 4);
    EXPECT_EQ(a.size(), 0u);
    FArray<double, 2> b;
    EXPECT_FALSE(b.Allocate(2000000000, 2000000000));
    EXPECT_FALSE(b.Allocated());
}

// Four extents from a damaged file whose product, 2^64, wraps around size_t to 0.
TEST(FArray, ExtentProductPastSizeTFailsInsteadOfWrapping)
{
    FArray<char, 4> a;
    EXPECT_FALSE(a.Allocate(65536, 65536, 65536, 65536));
    EXPECT_FALSE(a.Allocated());
    EXPECT_EQ(a.size(), 0u);
}

#ifdef KESTRAIL_CHECK_BOUNDS
TEST(FArrayDeathTest, SubscriptOutsideBoundsStops)
{
    FArray<int, 2> a(2, 2);
    EXPECT_DEATH(a(3, 1), "outside");
}
#endif

TEST(FArray, MovedFromArrayIsUnallocated)
{
    FArray<int, 1> a(4);
    FArray<int, 1> b(std::move(a));
    EXPECT_TRUE(b.Allocated());
    EXPECT_EQ(b.size(), 4u);
    EXPECT_FALSE(a.Allocated());
    EXPECT_EQ(a.size(), 0u);
    FArray<int, 1> c;
    c = std::move(b);
    EXPECT_FALSE(b.Allocated());
    EXPECT_EQ(c.Extent(), 4);
}

TEST(FArray, LargeArraysReusedForTheNextRecordStartAsAsked)
{
    // A large array's memory is kept for the next one of about its size: an array
    // allocated with a fill value must not show what the last one held.
    constexpr int kRows = 1000;
    constexpr int kColumns = 3000; // 12 MB of floats
    FArray<float, 2> first;
    ASSERT_TRUE(first.AllocateForOverwrite(kRows, kColumns));
    first.Fill(7.0f);
    first.Free();
    FArray<float, 2> second(kRows, kColumns);
    EXPECT_EQ(second(1, 1), 0.0f);
    EXPECT_EQ(second(kRows, kColumns), 0.0f);
    EXPECT_EQ(std::count(second.data(), second.data() + second.size(), 0.0f),
              static_cast<std::ptrdiff_t>(second.size()));
}

// Arrays made in an arena take its memory one after the other and fall back to their own
// when it is full; a moved array keeps its storage, a copy gets memory of its own, and
// the arena's memory lasts as long as one of its arrays (the sanitizer builds catch a
// use after its release or a leak).
TEST(FArray, ArraysMadeInAnArenaShareItsBlock)
{
    ArenaRef arena = ArrayArena::Make(ArrayArena::BytesFor(2, 96 * sizeof(float)));
    ASSERT_TRUE(arena);
    FArray<float> a;
    FArray<std::int32_t> b;
    FArray<float> c;
    ASSERT_TRUE(a.AllocateForOverwriteIn(arena, 96));
    ASSERT_TRUE(b.AllocateForOverwriteIn(arena, 95));
    ASSERT_TRUE(c.AllocateForOverwriteIn(arena, 96));
    EXPECT_TRUE(arena.get()->Holds(a.data()));
    EXPECT_TRUE(arena.get()->Holds(b.data()));
    EXPECT_FALSE(arena.get()->Holds(c.data())) << "the arena was full";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.data()) % 64, 0u) << "each array on a line of its own";
    a.Fill(1.5f);
    b.Fill(-1);

    FArray<float> copied = a;
    EXPECT_FALSE(arena.get()->Holds(copied.data()));
    const float* storage = a.data();
    FArray<float> moved = std::move(a);
    EXPECT_EQ(moved.data(), storage);
    arena = ArenaRef(); // the arrays keep the block
    EXPECT_EQ(moved(96), 1.5f);
    EXPECT_EQ(copied(1), 1.5f);
    EXPECT_EQ(b(95), -1);
    moved = copied; // into the arena's storage, which it keeps
    EXPECT_EQ(moved.data(), storage);
    EXPECT_TRUE(b.AllocateForOverwriteIn(ArenaRef(), 10)) << "without an arena: memory of its own";
    EXPECT_EQ(b.Extent(), 10);
}
