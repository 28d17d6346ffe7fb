// Questions the SEG-Y reader and writer put to the user. The dialogs subsystem installs
// the answers at start-up; an unanswered question counts as Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// 1-based first bytes of a 4-byte sample count in the binary header and in each trace
// header, for counts that do not fit the 16-bit fields. Kept for the whole run.
struct SampleCountPositions {
    std::int32_t binaryHeader = 63;
    std::int32_t traceHeader = 197;
};

struct SegyPrompts {
    // prompt, value (in/out); returns 0 after OK, -1 after Cancel.
    std::function<int(const std::string& prompt, std::int32_t& value)> AskInteger;
    // Edit the positions; 0 after OK, -1 after Cancel.
    std::function<int(SampleCountPositions& positions)> AskSampleCountPosIn;
    std::function<int(SampleCountPositions& positions)> AskSampleCountPosOut;
};

SegyPrompts& SegyQuestions();
SampleCountPositions& SegySampleCountPositions();

// The same questions with Cancel for a missing answer.
int AskSegyInteger(const std::string& prompt, std::int32_t& value);
int AskSampleCountPosIn(SampleCountPositions& positions);
int AskSampleCountPosOut(SampleCountPositions& positions);
