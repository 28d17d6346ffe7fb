// Reader of BISON-2 seismograph files: a fixed-column text header whose length grows
// with the trace count, then the traces back to back as 16-bit or 32-bit integers or in
// a packed form (four 16-bit mantissas and four 4-bit exponents per 10 bytes).
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on failure, an end of file
// inside the trace data included (messages shown here, none for a failed allocation).
// batch is unused: the whole file is always read.
void ReadBison2File(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool batch);
