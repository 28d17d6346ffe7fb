// The one entry point for reading a shot's traces: identify the file's format, call its
// reader, complete the record.
#pragma once

#include <cstdint>
#include <string>

#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// Format codes as IdentifyTraceFormat returns them and IFORMAT holds them.
enum TraceFormatCode {
    kTraceFileMissing = -1,
    kTraceFormatUnknown = 0,
    kFormatAbem = 1,
    kFormatBison1 = 2,
    kFormatBison2 = 3,
    kFormatR6First = 4,
    kFormatR6Second = 5,
    kFormatGeometrics2401 = 6,
    kFormatOyo = 7,
    kFormatScintrex = 8,
    kFormatSeg2 = 9,
    kFormatSegy = 10,
    kFormatMultiplexedTf = 11,
    kFormatDolang = 12,
    kFormatFpx = 13,
    kFormatSuspens = 14,
};

// The format code of fileName (trailing blanks ignored). A file missing under its name
// but present in the current folder under its bare name is taken from there, and
// fileName then holds the bare name. Shows the message for -1 and 0.
int IdentifyTraceFormat(std::string& fileName);

// Reads fileName into rec. flags bit 0: the file is SEG-Y, read without identification.
// recordIndex and segyOption concern SEG-Y files only. prompts asks what the file leaves
// open (a sample interval, a SEG-Y record). status: 0 read, -1 failed or cancelled
// (message shown).
void ReadTraceFile(TraceRecord& rec, const std::string& fileName, std::int32_t& recordIndex,
                   std::int32_t& status, bool batch, bool segyOption, std::int32_t flags,
                   const TraceFilePrompts& prompts);
