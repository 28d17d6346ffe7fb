// CopyTraceRecord: a deep copy of a shot's traces for processing that must leave the
// source as read.
#pragma once

#include "tracefiles/trace_record.h"

// Makes dest a copy of source's traces, geometry, picks and descriptor values. Not
// copied: the file-specific parts (format code, shot number, units, radar flag, kept
// SEG-Y headers, SEG-2 file strings) and the dead-trace flags, which come fresh. When
// the arrays cannot be had, dest is left without arrays (NTRACE and NSAMP 0).
void CopyTraceRecord(TraceRecord& dest, const TraceRecord& source);
