// The SEG-2 string and line terminators: set by the reader from each file and by the
// writer to its own before it writes.
#pragma once

#include <array>
#include <cstdint>

struct Seg2TerminatorRecord {
    std::int32_t stringLength = 1;
    std::int32_t lineLength = 2;
    std::array<char, 2> stringChars{0x11, 0x00};
    std::array<char, 2> lineChars{0x0D, 0x0A};
};

inline Seg2TerminatorRecord Seg2Terminators;
