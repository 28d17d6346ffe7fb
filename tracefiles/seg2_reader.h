// SEG2IN: reads a SEG-2 file (revision 1, either byte order, data formats 1 to 5).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tracefiles/pending_picks.h"
#include "tracefiles/trace_record.h"

// Reads fileName into rec. status: 0 read, -1 failed or cancelled (message shown). First
// breaks met while the record has no positive sample interval go to pending, when given,
// for the caller to convert once it has one. A trace whose DESCALING_FACTOR is negative
// is read with that sign in its samples (zeros kept) and the factor's magnitude in
// DESCALE. batch is passed by every caller as false.
void SEG2IN(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool batch,
            PendingPicks* pending = nullptr);

// Bytes of one trace's data block of ns samples in data format 1 to 5.
std::int64_t Seg2DataBytes(int format, std::int64_t ns);

// Converts one data block (as read, in the file's byte order) into TRACES(1..ns, i),
// negated when negate is set (zeros kept), and the trace's peak. The buffer is swapped in
// place when swap is set. error: set for format 3 in a big-endian file (message shown),
// nothing stored.
void ConvertSeg2Samples(TraceRecord& rec, std::vector<unsigned char>& buffer, int i, int format, int ns,
                        bool swap, bool negate, bool& error);
