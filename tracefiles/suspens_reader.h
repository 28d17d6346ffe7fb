// Reader of SUSPENS logger files: a 1024-byte fixed-column text header, then 2, 4 or 6
// traces of little-endian int16 samples.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on failure or when a Cancel is
// pending before the traces are read (then silently, and the Cancel stays pending for
// the caller's series of reads).
void ReadSuspensFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status);
