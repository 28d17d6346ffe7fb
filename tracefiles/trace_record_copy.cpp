// Deep copy of a TraceRecord.
#include "tracefiles/trace_record_copy.h"

#include <algorithm>

#include "tracefiles/rebuild_trace_record.h"

void CopyTraceRecord(TraceRecord& dest, const TraceRecord& source)
{
    if (&dest == &source)
        return; // releasing dest would release the source
    dest.TRNAME = source.TRNAME;
    dest.SAMPINT = source.SAMPINT;
    dest.reserved36 = source.reserved36;
    dest.DELAY = source.DELAY;
    dest.UPHOLE = source.UPHOLE;
    dest.SHOTX = source.SHOTX;
    dest.SHOTDEPTH = source.SHOTDEPTH;
    dest.SHOTELEV = source.SHOTELEV;
    dest.TRSPACING = source.TRSPACING;
    dest.SAMPMIN = source.SAMPMIN;
    dest.SAMPMAX = source.SAMPMAX;
    dest.LPICKS = source.LPICKS;
    dest.SHOTY = source.SHOTY;

    if (!RebuildTraceRecord(dest, source.NSAMP, source.NTRACE))
        return;
    // Alloc presets these three; the source's values describe the traces.
    dest.TRNAME = source.TRNAME;
    dest.LPICKS = source.LPICKS;
    dest.SHOTY = source.SHOTY;

    const int ntr = std::max(source.NTRACE, 0);
    ForEachTraceArrayPair(dest, source, [&](auto& d, const auto& s) {
        if (static_cast<const void*>(&d) == &dest.SEGYTRHD || static_cast<const void*>(&d) == &dest.LDEAD)
            return;
        if constexpr (requires { s(1, 1); }) {
            if (d.Extent(2) == 0)
                return;
            // Column by column: the source may hold more rows or columns than it uses.
            const int rows = std::min(d.Extent(1), s.Extent(1));
            const int cols = std::min(ntr, s.Extent(2));
            for (int i = 1; i <= cols && rows > 0; ++i)
                std::copy_n(&s(1, i), rows, d.At(1, i));
        } else {
            const int n = std::min(ntr, s.Extent());
            std::copy_n(s.data(), n, d.data());
        }
    });
}
