// FArray: the program's arrays, indexed as the file layouts and formulas index them.
// Each dimension has a lower bound (1 unless given) and an extent; storage is
// column-major (first subscript fastest), exactly as the arrays lie in the binary files,
// so data() can be written or read as one block. Subscripts are checked in every build
// but Release (KESTRAIL_CHECK_BOUNDS).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/array_arena.h"
#include "support/large_blocks.h"

// Leaves elements that are made without a value default-initialised (indeterminate for
// numbers), for arrays whose every element the caller writes next; takes large arrays
// from large blocks, and the storage of an array made in an arena from the arena (which
// travels with the storage when an array is moved, and stays behind when one is copied).
template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    DefaultInitAllocator() noexcept = default;
    explicit DefaultInitAllocator(ArenaRef in) noexcept : arena(std::move(in)) {}
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>& other) noexcept : arena(other.arena)
    {
    }

    DefaultInitAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        if (arena)
            if (void* p = arena.get()->Take(n * sizeof(T)))
                return static_cast<T*>(p);
        if (n < kLargeBlockBytes / sizeof(T))
            return std::allocator<T>::allocate(n);
        void* block = AllocateLargeBlock(n * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n)
    {
        if (arena && arena.get()->Holds(p))
            return; // the arena's block goes as a whole
        if (n < kLargeBlockBytes / sizeof(T))
            std::allocator<T>::deallocate(p, n);
        else
            FreeLargeBlock(p, n * sizeof(T));
    }
    friend bool operator==(const DefaultInitAllocator& a, const DefaultInitAllocator& b)
    {
        return a.arena == b.arena;
    }
    template <typename U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    ArenaRef arena;
};

struct FBounds {
    int lo = 1;
    int hi = 0;
    int extent() const { return hi >= lo ? hi - lo + 1 : 0; }
};

template <typename T, int Rank = 1>
class FArray {
    static_assert(Rank >= 1 && Rank <= 4, "FArray supports ranks 1 to 4");

public:
    FArray() = default;
    FArray(const FArray&) = default;
    FArray& operator=(const FArray&) = default;

    // A moved-from array is left empty and unallocated, never "allocated with no data".
    FArray(FArray&& other) noexcept
        : data_(std::move(other.data_)), bounds_(other.bounds_), allocated_(other.allocated_)
    {
        other.Free();
    }

    FArray& operator=(FArray&& other) noexcept
    {
        if (this != &other) {
            data_ = std::move(other.data_);
            bounds_ = other.bounds_;
            allocated_ = other.allocated_;
            other.Free();
        }
        return *this;
    }

    // Extents with lower bound 1; a negative extent counts as 0.
    template <typename... Extent>
        requires(sizeof...(Extent) == Rank)
    explicit FArray(Extent... extents)
    {
        Allocate(extents...);
    }

    // Allocate with lower bound 1, every element set to fill. Returns false (and leaves
    // the array empty) when the memory cannot be had.
    template <typename... Extent>
        requires(sizeof...(Extent) == Rank)
    bool Allocate(Extent... extents)
    {
        return AllocateBounds(BoundsFromOne(extents...));
    }

    // Allocate with lower bound 1, elements left unset (indeterminate numbers): for a
    // caller that writes every element before anything reads it, and saves a pass over
    // large arrays.
    template <typename... Extent>
        requires(sizeof...(Extent) == Rank)
    bool AllocateForOverwrite(Extent... extents)
    {
        return AllocateStorage(BoundsFromOne(extents...), nullptr);
    }

    // As AllocateForOverwrite, with the storage taken from arena (on its own when the
    // arena is full). An array that already has storage of this size keeps it.
    bool AllocateForOverwriteIn(const ArenaRef& arena, int extent)
        requires(Rank == 1)
    {
        return AllocateStorage(BoundsFromOne(extent), nullptr, &arena);
    }

    // As Allocate (every element T{}), with the storage taken from arena (on its own when
    // the arena is empty or full). An array that already has storage of this size keeps it.
    template <typename... Extent>
        requires(sizeof...(Extent) == Rank)
    bool AllocateIn(const ArenaRef& arena, Extent... extents)
    {
        const T fill{};
        return AllocateStorage(BoundsFromOne(extents...), &fill, &arena);
    }

    bool AllocateBounds(const std::array<FBounds, Rank>& bounds, const T& fill = T{})
    {
        return AllocateStorage(bounds, &fill);
    }

    void Free()
    {
        Storage().swap(data_);
        bounds_ = {};
        allocated_ = false;
    }

    bool Allocated() const { return allocated_; }
    std::size_t size() const { return data_.size(); }
    int Extent(int dim = 1) const { return bounds_[dim - 1].extent(); }
    int Lower(int dim = 1) const { return bounds_[dim - 1].lo; }
    int Upper(int dim = 1) const { return bounds_[dim - 1].hi; }
    const std::array<FBounds, Rank>& Bounds() const { return bounds_; }

    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    std::span<T> span() { return data_; }
    std::span<const T> span() const { return data_; }
    std::size_t ByteSize() const { return data_.size() * sizeof(T); }

    void Fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }

    template <typename... Index>
        requires(sizeof...(Index) == Rank)
    T& operator()(Index... index)
    {
        return data_[Offset(index...)];
    }

    template <typename... Index>
        requires(sizeof...(Index) == Rank)
    const T& operator()(Index... index) const
    {
        return data_[Offset(index...)];
    }

    // Whether a subscript lies inside the bounds, for code that checks outside input.
    template <typename... Index>
        requires(sizeof...(Index) == Rank)
    bool Contains(Index... index) const
    {
        const int idx[Rank] = {static_cast<int>(index)...};
        for (int d = 0; d < Rank; ++d)
            if (idx[d] < bounds_[d].lo || idx[d] > bounds_[d].hi)
                return false;
        return true;
    }

    // Address of element (index...) and all after it in storage order: the start of a
    // column for I/O of one trace or one shot.
    template <typename... Index>
        requires(sizeof...(Index) == Rank)
    T* At(Index... index)
    {
        return data_.data() + Offset(index...);
    }

private:
    using Storage = std::vector<T, DefaultInitAllocator<T>>;

    template <typename... Extent> static std::array<FBounds, Rank> BoundsFromOne(Extent... extents)
    {
        std::array<FBounds, Rank> b{};
        int d = 0;
        ((b[d++] = FBounds{1, static_cast<int>(extents)}), ...);
        return b;
    }

    // Elements set to *fill, or left unset when fill is null.
    bool AllocateStorage(const std::array<FBounds, Rank>& bounds, const T* fill, const ArenaRef* arena = nullptr)
    {
        std::size_t total = 1;
        for (const FBounds& b : bounds) {
            // Extents may come from a file: a product past size_t must fail, not wrap.
            if (__builtin_mul_overflow(total, static_cast<std::size_t>(b.extent()), &total)) {
                Free();
                return false;
            }
        }
        if (allocated_ && data_.size() == total) {
            // Same size again (a record read after another of its size): the storage is
            // kept, only the values are set.
            if (fill)
                std::fill(data_.begin(), data_.end(), *fill);
        } else {
            try {
                Storage fresh(arena ? typename Storage::allocator_type(*arena)
                                    : typename Storage::allocator_type());
                if (fill)
                    fresh.assign(total, *fill);
                else
                    fresh.resize(total);
                data_.swap(fresh);
            } catch (const std::bad_alloc&) {
                Free();
                return false;
            } catch (const std::length_error&) {
                Free();
                return false;
            }
        }
        bounds_ = bounds;
        for (FBounds& b : bounds_)
            if (b.hi < b.lo)
                b.hi = b.lo - 1;
        allocated_ = true;
        return true;
    }

    template <typename... Index>
    std::size_t Offset(Index... index) const
    {
        const int idx[Rank] = {static_cast<int>(index)...};
        std::size_t offset = 0;
        std::size_t stride = 1;
        for (int d = 0; d < Rank; ++d) {
#ifdef KESTRAIL_CHECK_BOUNDS
            if (idx[d] < bounds_[d].lo || idx[d] > bounds_[d].hi) {
                std::fprintf(stderr, "FArray: subscript %d of dimension %d outside %d..%d\n", idx[d], d + 1,
                             bounds_[d].lo, bounds_[d].hi);
                std::abort();
            }
#endif
            offset += static_cast<std::size_t>(idx[d] - bounds_[d].lo) * stride;
            stride *= static_cast<std::size_t>(bounds_[d].extent());
        }
        return offset;
    }

    Storage data_;
    std::array<FBounds, Rank> bounds_{};
    bool allocated_ = false;
};
