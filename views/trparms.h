// TRPARMS: how the traces of a shot are plotted. The first ten fields (40 bytes) are
// also the TRPARMS block of the binary trace file, so their order and widths are fixed;
// logicals there are 4-byte words, true -1 and false 0, tested on bit 0.
#pragma once
#include <cstddef>
#include <cstdint>

struct TRPARMS {
    float clip = 2.0f;              // trace clip, in trace spacings
    float overlap = 2.0f;           // largest excursion, in trace spacings
    float agcWindow = 0.3f;         // AGC window as a fraction of the trace length
    std::int32_t gainMethod = 2;    // 1 global maximum, 2 each trace's maximum, 3 AGC
    std::int32_t timeLines = 2;     // 1 none, 2 at major divisions, 3 at minor divisions
    std::int32_t vertical = -1;     // logical: traces plotted vertically
    std::int32_t variableArea = -1; // logical: variable-area fill
    std::int32_t plotPicks = -1;    // logical: first breaks drawn
    std::int32_t byPosition = 0;    // logical: traces at their geophone positions, else by number
    float pixelSize = 1.0f;         // scale of the fill pixel
    // Not stored in trace files.
    std::int32_t firstTrace = 0; // a range when 1 <= firstTrace < lastTrace, else all traces
    std::int32_t lastTrace = 0;
    std::int32_t fixedMaximum = 0; // logical: scale with maximum instead of the data
    float maximum = 0.0f;
};

// Bytes of TRPARMS that the binary trace file stores.
constexpr std::size_t kTrparmsStoredBytes = 40;
static_assert(offsetof(TRPARMS, firstTrace) == kTrparmsStoredBytes,
              "TRPARMS' stored part must keep the file layout");
