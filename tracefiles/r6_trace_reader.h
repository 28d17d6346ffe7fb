// Reader of the binary-header seismograph files (format codes 4 and 5): a 985-byte header
// of 6-byte reals or a 1197-byte header of 8-byte IEEE reals, then one 2048-byte block
// of 1024 little-endian int16 samples per trace.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec; variant 0 for the 985-byte header, 1 for the 1197-byte one.
// status: 0 read completely, -1 on failure (messages shown here, none for a failed
// allocation). headerOnly is false from every caller and not used.
void ReadR6TraceFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool headerOnly,
                     int variant);

// The value of a 6-byte real (length 6: exponent byte with bias 129, 39-bit fraction
// least significant byte first, sign in bit 7 of the last byte) or of a little-endian
// IEEE double (length 8), as a single-precision real; any other length gives 0.
float R6HeaderNumber(const unsigned char* bytes, int length);
