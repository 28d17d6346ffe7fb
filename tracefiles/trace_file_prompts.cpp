// The trace-file questions and the sample-count positions that outlive a read or write.
#include "tracefiles/trace_file_prompts.h"

// A function-local static, made on the first call, so positions edited through the prompts hold
// for every later read and write in the run.
SampleCountPositions& SegySampleCountPositions()
{
    static SampleCountPositions positions;
    return positions;
}

int TraceFilePrompts::AskRealNumber(const std::string& prompt, float& value) const
{
    // Each Ask method forwards to its std::function when one is set. An empty one answers -1, the
    // same as Cancel, so a caller that installed no answer still gets a defined result.
    return askRealNumber ? askRealNumber(prompt, value) : -1;
}

int TraceFilePrompts::AskInteger(const std::string& prompt, std::int32_t& value) const
{
    return askInteger ? askInteger(prompt, value) : -1;
}

int TraceFilePrompts::AskSampleCountPosIn(SampleCountPositions& positions) const
{
    return askSampleCountPosIn ? askSampleCountPosIn(positions) : -1;
}

int TraceFilePrompts::AskSampleCountPosOut(SampleCountPositions& positions) const
{
    return askSampleCountPosOut ? askSampleCountPosOut(positions) : -1;
}

int TraceFilePrompts::AskGoOn(const std::string& question) const
{
    return askGoOn ? askGoOn(question) : -1;
}
