// The questions the trace-file readers and writers put to the user, passed to them by
// the caller as the project file gets its services: the shell fills them from the
// dialogs, tests with their own answers. A question without an answer counts as Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// 1-based first bytes of a 4-byte sample count in the SEG-Y binary header and in each
// trace header, for counts that do not fit the 16-bit fields. Kept for the whole run.
struct SampleCountPositions {
    std::int32_t binaryHeader = 63;
    std::int32_t traceHeader = 197;
};

SampleCountPositions& SegySampleCountPositions();

struct TraceFilePrompts {
    // prompt, value (in/out); 0 after OK, -1 after Cancel.
    std::function<int(const std::string& prompt, float& value)> askRealNumber;
    std::function<int(const std::string& prompt, std::int32_t& value)> askInteger;
    // Edit the positions for reading and for writing; 0 after OK, -1 after Cancel.
    std::function<int(SampleCountPositions& positions)> askSampleCountPosIn;
    std::function<int(SampleCountPositions& positions)> askSampleCountPosOut;
    // A question before a write that would lose data: 0 to go on, -1 to cancel.
    std::function<int(const std::string& question)> askGoOn;

    // The same questions, -1 for a missing answer.
    int AskRealNumber(const std::string& prompt, float& value) const;
    int AskInteger(const std::string& prompt, std::int32_t& value) const;
    int AskSampleCountPosIn(SampleCountPositions& positions) const;
    int AskSampleCountPosOut(SampleCountPositions& positions) const;
    int AskGoOn(const std::string& question) const;
};
