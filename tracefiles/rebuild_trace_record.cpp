// Releasing and allocating a record's arrays for new counts.
#include "tracefiles/rebuild_trace_record.h"

#include <algorithm>

bool RebuildTraceRecord(TraceRecord& rec, int nsamp, int ntrace, TraceSamples samples)
{
    std::int32_t status = 0;
    // Arrays of the same counts keep their storage (AllocTraceRecord sets them afresh);
    // others are released first, so old and new never hold memory together.
    if (!rec.TRACES.Allocated() || rec.NSAMP != std::max(nsamp, 0) || rec.NTRACE != std::max(ntrace, 0))
        FreeTraceRecord(rec, status);
    rec.NSAMP = std::max(nsamp, 0);
    rec.NTRACE = std::max(ntrace, 0);
    AllocTraceRecord(rec, status, samples);
    if (status == 0)
        return true;
    FreeTraceRecord(rec, status);
    rec.NSAMP = 0;
    rec.NTRACE = 0;
    return false;
}
