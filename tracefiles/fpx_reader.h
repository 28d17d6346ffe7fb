// Reader of FPX trace files: fixed 512-byte records holding a header, receiver positions,
// elevations and offsets, optional picks, and four records of int16 samples per trace.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on failure (messages shown here,
// none for a failed allocation). Shows no progress and cannot be cancelled.
void FPIXIN(TraceRecord& rec, const std::string& fileName, std::int32_t& status);
