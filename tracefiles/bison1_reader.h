// Reader of BISON-1 seismograph files: a 441-byte fixed-column text header, then one
// 975-byte block of signed 8-bit samples per trace.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on failure (messages shown
// here, none for a failed allocation). batch is unused.
void ReadBison1File(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool batch);
