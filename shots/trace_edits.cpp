// Edits of a shot record's layout.
#include "shots/trace_edits.h"

#include "support/message_boxes.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr char kNoneLeft[] = "There are no traces left!";

// Clamps NTRACE to 0 and to the shortest of the four geometry arrays, so FlipShot stays inside
// every one of them even when NTRACE is larger or negative.
int Traces(const TraceRecord& r)
{
    return std::clamp(r.NTRACE, 0,
                      std::min({r.GEOLOC.Extent(), r.GEOELE.Extent(), r.GOFF.Extent(), r.GEOLOCY.Extent()}));
}

// Trace h's column and per-trace entries into slot l.
void CopyTrace(TraceRecord& r, int h, int l)
{
    // 2-D float arrays get all Extent(1) values of column h copied into column l; other arrays get
    // entry h copied to entry l; an array shorter than h is left alone.
    ForEachTraceArray(r, [&](auto& a) {
        using Array = std::remove_reference_t<decltype(a)>;
        if constexpr (std::is_same_v<Array, FArray<float, 2>>) {
            if (a.Extent(2) >= h)
                std::copy_n(&a(1, h), a.Extent(1), &a(1, l));
        } else {
            if (a.Extent() >= h)
                a(l) = a(h);
        }
    });
}

} // namespace

void FlipShot(TraceRecord& r)
{
    const int ntr = Traces(r);
    // Pairs trace i with its mirror ntr + 1 - i; for ntr = 5 it swaps 1 with 5 and 2 with 4, and
    // trace 3 stays.
    for (int i = 1; i <= ntr / 2; ++i) {
        const int k = ntr + 1 - i;
        std::swap(r.GEOLOC(i), r.GEOLOC(k));
        std::swap(r.GEOELE(i), r.GEOELE(k));
        std::swap(r.GOFF(i), r.GOFF(k));
        std::swap(r.GEOLOCY(i), r.GEOLOCY(k));
    }
}

bool RemoveTraces(TraceRecord& r, RemoveRange& range, const std::function<int(int&, int&, int&, int&)>& ask)
{
    // ask may rewrite the four range fields through its references; a missing ask or a nonzero
    // return leaves the record unchanged.
    if (!ask || ask(range.first, range.last, range.number, range.increment) != 0)
        return false;
    const int ntr = r.NTRACE;
    if (range.last < range.first || range.increment < 1 || range.first < 1)
        return false;
    // A contiguous run up to the last trace needs no copying: NTRACE is cut to first - 1, dropping
    // every trace from first on.
    if (range.last == ntr && range.increment <= 1) {
        if (range.first > 1) {
            r.NTRACE = range.first - 1;
            return true;
        }
        ShowInfo(kNoneLeft);
        return false;
    }
    range.last = std::min(range.last, ntr);
    std::vector<bool> keep(static_cast<std::size_t>(std::max(ntr, 0)), true);
    int removed = 0;
    // Group starts run first, first + increment, and so on, not beyond last; first 2, last 10,
    // increment 3 gives 3 groups starting at 2, 5 and 8.
    const int groups = (range.last - range.first + range.increment) / range.increment;
    for (int m = 0; m < groups; ++m) {
        const int s = range.first + m * range.increment;
        const int e = std::min(s + range.number - 1, ntr);
        // A number below 1, or a start past ntr, makes the group empty and ends the loop.
        if (s > e)
            break;
        for (int t = s; t <= e; ++t) {
            // Groups that overlap (number > increment) count each trace only once.
            if (keep[static_cast<std::size_t>(t - 1)]) {
                keep[static_cast<std::size_t>(t - 1)] = false;
                ++removed;
            }
        }
    }
    const int left = ntr - removed;
    if (left < 1) {
        ShowInfo(kNoneLeft);
        return false;
    }
    if (removed == 0)
        return false;
    // h walks to the next kept trace and never falls behind l, so copies only move traces forward;
    // for keep = T, F, T, trace 3 goes to slot 2.
    int h = 0;
    for (int l = 1; l <= left; ++l) {
        do
            ++h;
        while (!keep[static_cast<std::size_t>(h - 1)]);
        if (h != l)
            CopyTrace(r, h, l);
    }
    r.NTRACE = left;
    return true;
}
