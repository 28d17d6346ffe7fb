// Reader of ABEM seismograph files: a 2048-byte header whose first 622 bytes are
// fixed-column text, then one 2048-byte block of 1000 little-endian int16 samples per
// channel.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on an unopenable, short, foreign
// or refused file, a failed allocation or Cancel (messages shown here). batch is unused:
// the reader shows no progress of its own.
void ReadAbemFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool batch);
