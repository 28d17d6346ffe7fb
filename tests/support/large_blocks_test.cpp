#include "support/large_blocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t kMB = std::size_t(1) << 20;

} // namespace

// A freed block serves the next array that does not leave more than half of it unused;
// one too small or too large for it gets memory of its own, and the block stays kept.
TEST(LargeBlocks, TheBlockFreedLastServesTheNextArrayOfAboutItsSize)
{
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    } cases[] = {
        {16 * kMB, 16 * kMB, true},   {16 * kMB, 16 * kMB - 100, true}, {16 * kMB, 9 * kMB, true},
        {16 * kMB, 7 * kMB, true},    {16 * kMB, 6 * kMB, false},       {16 * kMB, 16 * kMB + 1, false},
        {100 * kMB, 100 * kMB, true},
    };
    for (const Case& c : cases) {
        void* block = AllocateLargeBlock(c.freed);
        ASSERT_NE(block, nullptr);
        FreeLargeBlock(block, c.freed);
        void* next = AllocateLargeBlock(c.asked);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next == block, c.reused) << c.freed << " bytes freed, " << c.asked << " asked";
        if (!c.reused) {
            EXPECT_EQ(AllocateLargeBlock(c.freed), block) << c.freed << " bytes, kept beside the other";
            FreeLargeBlock(block, c.freed);
        }
        FreeLargeBlock(next, c.asked);
    }
}

// A project holds two large blocks, its shots and its pick arrays: after its release both
// serve the next load, whichever goes first and is asked for first.
TEST(LargeBlocks, FreedBlocksOfTwoSizesBothComeBack)
{
    const std::size_t shots = 26 * kMB;
    const std::size_t picks = 92 * kMB;
    for (const bool shotsFreedFirst : {true, false})
        for (const bool shotsAskedFirst : {true, false}) {
            void* shotBlock = AllocateLargeBlock(shots);
            void* pickBlock = AllocateLargeBlock(picks);
            ASSERT_NE(shotBlock, nullptr);
            ASSERT_NE(pickBlock, nullptr);
            if (shotsFreedFirst) {
                FreeLargeBlock(shotBlock, shots);
                FreeLargeBlock(pickBlock, picks);
            } else {
                FreeLargeBlock(pickBlock, picks);
                FreeLargeBlock(shotBlock, shots);
            }
            void* first = AllocateLargeBlock(shotsAskedFirst ? shots : picks);
            void* second = AllocateLargeBlock(shotsAskedFirst ? picks : shots);
            EXPECT_EQ(first, shotsAskedFirst ? shotBlock : pickBlock)
                << "freed " << (shotsFreedFirst ? "shots" : "picks") << " first";
            EXPECT_EQ(second, shotsAskedFirst ? pickBlock : shotBlock)
                << "freed " << (shotsFreedFirst ? "shots" : "picks") << " first";
            FreeLargeBlock(first, shotsAskedFirst ? shots : picks);
            FreeLargeBlock(second, shotsAskedFirst ? picks : shots);
        }
}

// Of many blocks of one size freed, the newest come back first, as many as are kept.
TEST(LargeBlocks, TheNewestFreedBlocksComeBackNewestFirst)
{
    const std::size_t bytes = 12 * kMB;
    std::vector<void*> freed;
    for (int i = 0; i < kKeptLargeBlocks + 2; ++i) {
        freed.push_back(AllocateLargeBlock(bytes));
        ASSERT_NE(freed.back(), nullptr);
    }
    for (void* block : freed)
        FreeLargeBlock(block, bytes);
    std::vector<void*> taken;
    for (int i = 0; i < kKeptLargeBlocks; ++i)
        taken.push_back(AllocateLargeBlock(bytes));
    for (int i = 0; i < kKeptLargeBlocks; ++i)
        EXPECT_EQ(taken[i], freed[freed.size() - 1 - i]) << "taken " << i;
    for (void* block : taken)
        FreeLargeBlock(block, bytes);
}
