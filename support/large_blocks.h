// Memory for the program's largest arrays (a record's traces): taken in huge pages where
// the system offers them, so that filling 100 MB costs a few dozen page faults, not
// tens of thousands, and the block freed last reused for the next record.
#pragma once

#include <cstddef>

// Arrays from this size on come from AllocateLargeBlock.
inline constexpr std::size_t kLargeBlockBytes = 8u << 20;

// bytes of memory, not initialised; nullptr when it cannot be had.
void* AllocateLargeBlock(std::size_t bytes);
// Releases memory of bytes from AllocateLargeBlock (the last one is kept for reuse).
void FreeLargeBlock(void* block, std::size_t bytes);
