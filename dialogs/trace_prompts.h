// Prompts of the trace-file family that no command reaches yet: overwriting a file, the
// wavelet-pick training ranges and the header of a raw SEG-Y record.
#pragma once
#include <array>
#include <string>

#include "tracefiles/trace_record.h"

// "File already exists!" with the name. answer: the button pressed, kButtonYes,
// PromptField::kYesToAll, kButtonNo or kButtonCancel.
void AskFileOverwrite(const std::string& fileName, int& answer);

// Starting, ending and increment values (fractions, shown in per cent) of the later-pick
// increase, the smallest amplitude and the sidelobe difference, in that order. OK: the
// nine values read back, status 0; Cancel: -1, nothing changes.
void EditWaveletPickTraining(std::array<float, 9>& values, int& status);

// The start trace, sample format (1 float, 2 int32, 3 int16; others check none) and the
// record's header values. OK: all read back (format 0 when none is checked), status 0;
// Cancel: -1, nothing changes.
void AskRawShotHeader(TraceRecord& record, int& startTrace, int& format, int& status);
