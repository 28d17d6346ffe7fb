// The installed answer to the sample-interval question.
#include "tracefiles/trace_file_questions.h"

RealNumberQuestion& AskRealNumberQuestion()
{
    static RealNumberQuestion question;
    return question;
}

int AskRealNumber(const std::string& prompt, float& value)
{
    const RealNumberQuestion& ask = AskRealNumberQuestion();
    return ask ? ask(prompt, value) : -1;
}
