// The SEG-Y questions and the sample-count positions that outlive a read or write.
#include "tracefiles/segy_prompts.h"

// A function-local static, so every caller shares one set of questions, and answers installed once
// stay for the whole run.
SegyPrompts& SegyQuestions()
{
    static SegyPrompts prompts;
    return prompts;
}

// The positions a question edits persist here, so the next read or write starts from them (63 and
// 197 at first).
SampleCountPositions& SegySampleCountPositions()
{
    static SampleCountPositions positions;
    return positions;
}

int AskSegyInteger(const std::string& prompt, std::int32_t& value)
{
    const auto& ask = SegyQuestions().AskInteger;
    // An uninstalled question returns -1, as Cancel does, and leaves value untouched.
    return ask ? ask(prompt, value) : -1;
}

int AskSampleCountPosIn(SampleCountPositions& positions)
{
    const auto& ask = SegyQuestions().AskSampleCountPosIn;
    return ask ? ask(positions) : -1;
}

int AskSampleCountPosOut(SampleCountPositions& positions)
{
    const auto& ask = SegyQuestions().AskSampleCountPosOut;
    return ask ? ask(positions) : -1;
}
