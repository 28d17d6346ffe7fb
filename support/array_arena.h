// ArrayArena: one block of memory that many small arrays made together share, for the
// arrays a load makes by the thousand (a project's twelve per-pick arrays a shot), or the
// few arrays of a survey that come and go together (its shots, flags and cubes). The
// arrays take their storage from the block one after the other instead of one allocation
// each; the block goes when the last array made in it has let go of it, and it is the
// kept large block (see large_blocks.h), so that loading a project after another was
// released touches no fresh memory.
#pragma once

#include <cstddef>
#include <utility>

class ArrayArena;

// A counted reference to an arena: the arena lives while one exists.
class ArenaRef {
  public:
    ArenaRef() = default;
    ArenaRef(const ArenaRef& other) noexcept;
    ArenaRef(ArenaRef&& other) noexcept : arena_(other.arena_) { other.arena_ = nullptr; }
    ArenaRef& operator=(ArenaRef other) noexcept
    {
        std::swap(arena_, other.arena_);
        return *this;
    }
    ~ArenaRef();

    ArrayArena* get() const { return arena_; }
    explicit operator bool() const { return arena_ != nullptr; }
    friend bool operator==(const ArenaRef& a, const ArenaRef& b) { return a.arena_ == b.arena_; }

  private:
    friend class ArrayArena;
    explicit ArenaRef(ArrayArena* arena) : arena_(arena) {}
    ArrayArena* arena_ = nullptr;
};

class ArrayArena {
  public:
    // An arena of at least bytes; empty when the memory cannot be had.
    static ArenaRef Make(std::size_t bytes);

    // Room for bytes, aligned to a cache line; nullptr when the rest of the block is too
    // small (the caller then allocates on its own).
    void* Take(std::size_t bytes);
    // Whether p lies in the block (memory from Take, which is never given back singly).
    bool Holds(const void* p) const { return p >= block_ && p < block_ + bytes_; }

    // What an arena of count arrays of bytes each needs.
    static std::size_t BytesFor(std::size_t count, std::size_t bytes);

  private:
    friend class ArenaRef;
    ArrayArena(char* block, std::size_t bytes) : block_(block), bytes_(bytes) {}
    ~ArrayArena();
    // After the last reference has gone.
    static void Destroy(ArrayArena* arena);

    char* block_;
    std::size_t bytes_;
    std::size_t used_ = 0;
    long references_ = 0;
};

inline ArenaRef::ArenaRef(const ArenaRef& other) noexcept : arena_(other.arena_)
{
    if (arena_)
        ++arena_->references_;
}

inline ArenaRef::~ArenaRef()
{
    if (arena_ && --arena_->references_ == 0)
        ArrayArena::Destroy(arena_);
}
