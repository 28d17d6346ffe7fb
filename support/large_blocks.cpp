// Memory for the largest arrays.
#include "support/large_blocks.h"

#include <cstdlib>
#include <mutex>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kHugePage = 2u << 20;

// The block freed last, kept for the next array of about its size: records are read one
// after the other, mostly of one size, and fresh memory costs a page fault and a cleared
// page for every page touched.
struct KeptBlock {
    std::mutex lock;
    void* block = nullptr;
    std::size_t bytes = 0;
};

KeptBlock& Kept()
{
    static KeptBlock kept;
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
        KeptBlock& kept = Kept();
        std::lock_guard<std::mutex> guard(kept.lock);
        if (kept.block && kept.bytes >= rounded && kept.bytes / 2 <= rounded) {
            void* block = kept.block;
            kept.block = nullptr;
            return block;
        }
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
    KeptBlock& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    std::free(kept.block);
    kept.block = block;
    kept.bytes = Rounded(bytes);
}
