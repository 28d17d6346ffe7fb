// Memory for the largest arrays.
#include "support/large_blocks.h"

#include <array>
#include <cstdlib>
#include <mutex>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kHugePage = 2u << 20;

// The blocks freed last, newest first, each kept for the next array of about its size:
// records are read one after the other, mostly of one size, a load over a project needs
// again the blocks the project it replaces lets go of, and fresh memory costs a page
// fault and a cleared page for every page touched.
struct KeptBlocks {
    struct Block {
        void* block = nullptr;
        std::size_t bytes = 0;
    };
    std::mutex lock;
    std::array<Block, kKeptLargeBlocks> blocks{};
    int count = 0;

    // The newest block that fits rounded bytes without wasting more than half of itself,
    // taken out; nullptr when none does.
    void* Take(std::size_t rounded)
    {
        for (int i = 0; i < count; ++i) {
            if (blocks[i].bytes < rounded || blocks[i].bytes / 2 > rounded)
                continue;
            void* block = blocks[i].block;
            for (int j = i; j + 1 < count; ++j)
                blocks[j] = blocks[j + 1];
            blocks[--count] = {};
            return block;
        }
        return nullptr;
    }

    // Keeps block as the newest; the oldest go while the count or the bytes of all but
    // the newest pass the bounds.
    void Keep(void* block, std::size_t rounded)
    {
        std::size_t older = 0;
        int kept = 0;
        while (kept < count && kept + 1 < kKeptLargeBlocks &&
               older + blocks[kept].bytes <= kKeptLargeBlockBytes)
            older += blocks[kept++].bytes;
        for (int i = kept; i < count; ++i)
            std::free(blocks[i].block);
        for (int i = kept; i > 0; --i)
            blocks[i] = blocks[i - 1];
        blocks[0] = {block, rounded};
        count = kept + 1;
    }
};

KeptBlocks& Kept()
{
    static KeptBlocks kept;
    return kept;
}

std::size_t Rounded(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    const std::size_t rounded = Rounded(bytes);
    if (rounded < bytes)
        return nullptr;
    {
        KeptBlocks& kept = Kept();
        std::lock_guard<std::mutex> guard(kept.lock);
        if (void* block = kept.Take(rounded))
            return block;
    }
    void* block = std::aligned_alloc(kHugePage, rounded);
#ifdef __linux__
    // Only a hint: without huge pages the memory is the same, taken in small pages.
    if (block)
        ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes)
{
    if (!block)
        return;
    KeptBlocks& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.Keep(block, Rounded(bytes));
}
