// Memory for the program's largest arrays (a record's traces, a large project's shots and
// pick arrays): taken in huge pages where the system offers them, so that filling 100 MB
// costs a few dozen page faults, not tens of thousands, and freed blocks kept for the next
// arrays of their sizes, the block freed last reused first.
#pragma once

#include <cstddef>

// Arrays from this size on come from AllocateLargeBlock.
inline constexpr std::size_t kLargeBlockBytes = 8u << 20;

// How many freed blocks are kept, and how many bytes the kept blocks other than the one
// freed last may hold together: a project holds two large blocks that a load over it
// needs again, beside a record's.
inline constexpr int kKeptLargeBlocks = 4;
inline constexpr std::size_t kKeptLargeBlockBytes = std::size_t(512) << 20;

// bytes of memory, not initialised; nullptr when it cannot be had.
void* AllocateLargeBlock(std::size_t bytes);
// Releases memory of bytes from AllocateLargeBlock (kept for reuse, within the bounds above).
void FreeLargeBlock(void* block, std::size_t bytes);
