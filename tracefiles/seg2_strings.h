// SEG-2 descriptor strings: the keyword vocabulary of file and trace strings.
#pragma once

#include <string>

#include "tracefiles/trace_record.h"

// One file descriptor string (terminator removed, unprintables blanked, 3 or more
// characters) into the record's file strings and UNITS. Never fails.
void ParseSeg2FileString(const std::string& text, TraceRecord& rec, bool& failed);

// One trace descriptor string of trace i into the record's header values and element i of
// the per-trace arrays. firstBreak (seconds) is only written, by FIRST_BREAK;
// receiverPositions is only set, by RECEIVER_LOCATION. failed is set by a bad value of
// SAMPLE_INTERVAL, RECEIVER_LOCATION or SOURCE_LOCATION, which ends the file read.
void ParseSeg2TraceString(TraceRecord& rec, const std::string& text, int i, float& firstBreak,
                          bool& receiverPositions, bool& failed);
