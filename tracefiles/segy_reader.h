// SEGYIN: reads one shot record of a SEG-Y file into a TraceRecord.
#pragma once

#include <cstdint>
#include <string>

#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// Reads one record (shot) of fileName: the data traces followed by the auxiliary traces,
// with NTRACE lowered by NAUX at the end. Either byte order; sample formats 1 (IBM float;
// in a little-endian file IEEE float unless the first trace shows IBM numbers, as the
// record's NOTE then says), 2, 3 and 5; extended textual headers are skipped. With
// useTraceHeaders the trace headers give geometry, picks and per-trace values, the
// headers are kept for writing back, and a file of several records asks which one to
// read; without, the binary header alone decides and the record read last is taken.
// recordNumber returns the record read. prompts asks for the trace count, the record and
// the sample-count positions when the file needs them.
// status: 0 after a complete or knowingly shortened read (a message said why), -1 after
// a failure or Cancel (the message has been shown).
void SEGYIN(TraceRecord& rec, const std::string& fileName, std::int32_t& recordNumber, std::int32_t& status,
            bool useTraceHeaders, const TraceFilePrompts& prompts);
