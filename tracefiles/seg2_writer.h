// SEG2OUT: writes a TraceRecord as a SEG-2 file that SEG2IN and other readers read back.
#pragma once

#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Writes rec to fileName. msbFirst: big-endian file. format: 1 32-bit floats, 2 32-bit
// integers, other values 16-bit integers (integers scaled so that each trace's peak is
// 2,000,000 or 32,000, each trace's DESCALING_FACTOR scaled back so that a sample times
// the factor is the record's value times its own factor). removeDelay: the samples are
// shifted so the file starts at time zero. The file is written beside its final name and put in place only when complete,
// so a failure or Cancel leaves an existing file as it was. Returns 0 when written, -1
// otherwise (message shown).
int SEG2OUT(const TraceRecord& rec, const std::string& fileName, bool msbFirst, std::int32_t format,
            bool batch, bool removeDelay);

// Appends one string (2-byte length, text, terminator 0x11) to out.
void AppendSeg2String(std::string& out, const std::string& text, bool msbFirst);
