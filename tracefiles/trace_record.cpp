// Allocation and release of a TraceRecord's per-trace arrays.
#include "tracefiles/trace_record.h"

#include <algorithm>

void AllocTraceRecord(TraceRecord& rec, std::int32_t& status, TraceSamples samples)
{
    const int ns = std::max(rec.NSAMP, 0);
    const int ntr = std::max(rec.NTRACE, 0);
    status = 0;
    int index = 0;
    ForEachTraceArray(rec, [&](auto& a) {
        ++index;
        if (status != 0)
            return;
        bool ok;
        if constexpr (requires { a.Allocate(ns, ntr); })
            ok = samples == TraceSamples::kLeftForReader ? a.AllocateForOverwrite(ns, ntr)
                                                         : a.Allocate(ns, ntr);
        else
            ok = a.Allocate(ntr);
        if (!ok)
            status = index; // which array failed, for the caller's message
    });
    if (status != 0)
        return;

    SetFixedText(rec.TRNAME, "NewRecord*");
    rec.NAUX = 0;
    rec.LPICKS = kFalse32;
    rec.SHOTY = 0.0f;
    rec.KEEPSEGY = 0;
    // Every array starts zeroed (GOFF, TRACEMAX and TRACES included, so no reader or
    // writer ever sees undefined values); only these differ.
    rec.IFXGAIN.Fill(1);
    rec.IVSTACK.Fill(1);
    FixedText<30> blank;
    blank.fill(' ');
    rec.SOURCE.Fill(blank);
    FixedText<12> blank12;
    blank12.fill(' ');
    rec.TRACETYPE.Fill(blank12);
    FixedText<60> blank60;
    blank60.fill(' ');
    rec.TRTEXT.Fill(blank60);
}

void FreeTraceRecord(TraceRecord& rec, std::int32_t& status)
{
    if (!rec.TRACES.Allocated())
        return;
    ForEachTraceArray(rec, [](auto& a) { a.Free(); });
    status = 0;
}
