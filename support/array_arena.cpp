// One block of memory shared by many small arrays.
#include "support/array_arena.h"

#include "support/large_blocks.h"

#include <new>

namespace {

// Every array starts on a cache line of its own, so that one array's loops never share a
// line with the next array's.
constexpr std::size_t kAlign = 64;

std::size_t Aligned(std::size_t bytes)
{
    return (bytes + kAlign - 1) / kAlign * kAlign;
}

} // namespace

ArenaRef ArrayArena::Make(std::size_t bytes)
{
    if (bytes == 0 || Aligned(bytes) < bytes)
        return {};
    bytes = Aligned(bytes);
    char* block = static_cast<char*>(AllocateLargeBlock(bytes));
    if (!block)
        return {};
    auto* arena = new (std::nothrow) ArrayArena(block, bytes);
    if (!arena) {
        FreeLargeBlock(block, bytes);
        return {};
    }
    arena->references_ = 1;
    return ArenaRef(arena);
}

void ArrayArena::Destroy(ArrayArena* arena)
{
    delete arena;
}

ArrayArena::~ArrayArena()
{
    FreeLargeBlock(block_, bytes_);
}

void* ArrayArena::Take(std::size_t bytes)
{
    const std::size_t taken = Aligned(bytes);
    if (taken < bytes || taken > bytes_ - used_)
        return nullptr;
    void* p = block_ + used_;
    used_ += taken;
    return p;
}

std::size_t ArrayArena::BytesFor(std::size_t count, std::size_t bytes)
{
    const std::size_t each = Aligned(bytes);
    if (each < bytes || (each != 0 && count > static_cast<std::size_t>(-1) / each))
        return static_cast<std::size_t>(-1);
    return count * each;
}
