// Reader of OYO seismograph files in their three header layouts (recognised by a model
// tag in the header, which may start at byte 0 or byte 256 of the file), with 8-, 16- or
// 32-bit samples.
#pragma once
#include <cstdint>
#include <string>

#include "tracefiles/trace_record.h"

// Reads the file into rec. status: 0 read completely, -1 on failure or Cancel (messages
// shown here, none for a failed allocation or Cancel). showProgress is unused.
void ReadOyoFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool showProgress);
