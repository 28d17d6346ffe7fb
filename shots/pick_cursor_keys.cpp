// Moving a shot window's pick cursor and sizing its pick window.
#include "shots/pick_cursor_keys.h"

#include <algorithm>

#include "kit/kit_events.h"
#include "shots/trace_display.h"
#include "support/plot_frames.h"
#include "tracefiles/real_to_int.h"

namespace {

// The pick window shows no fewer samples than this either side of the cursor.
constexpr int kSmallestHalfWidth = 23;

bool StepSample(const TraceRecord& r, int step, PickCursor& cursor, CursorWords& words)
{
    // The sample stays within 1 .. NSAMP. The time is advanced by step × SAMPINT rather than
    // recomputed, so whatever offset it already carries is kept.
    const int sample = cursor.Sample + step;
    if (sample < 1 || sample > r.NSAMP)
        return false;
    cursor.Sample = sample;
    words.time += static_cast<float>(step) * r.SAMPINT;
    return true;
}

bool StepTrace(const TraceRecord& r, const TRPARMS& params, int halfWidth, int step, PickCursor& cursor,
               CursorWords& words)
{
    const int trace = cursor.Trace + step;
    const bool byPosition = IsTrue32(params.byPosition);
    // A trace must lie within both NTRACE and the pick array. When the display is by position,
    // GEOLOC must hold the trace as well.
    if (trace < 1 || trace > std::min(r.NTRACE, r.IBPICK.Extent()) ||
        (byPosition && !r.GEOLOC.Contains(trace)))
        return false;
    cursor.Trace = trace;
    // By number, the coordinate moves by the step and is assumed to be a trace number already. By
    // position, it becomes the new trace's location.
    words.traceCoord = byPosition ? r.GEOLOC(trace) : words.traceCoord + static_cast<float>(step);
    const int pick = r.IBPICK(trace);
    // A trace without a pick (0) keeps the cursor's sample.
    if (pick > 0 && pick - halfWidth < cursor.Sample && cursor.Sample < pick + halfWidth) {
        cursor.Sample = pick;
        words.time = static_cast<float>(pick) * r.SAMPINT + r.DELAY;
    }
    return true;
}

bool PageSample(const TraceRecord& r, int halfWidth, int direction, PickCursor& cursor, CursorWords& words)
{
    // Up needs halfWidth < Sample, so the result is at least 1: halfWidth 50 from sample 51 gives
    // 1. Down needs Sample < NSAMP - halfWidth, so the result is at most NSAMP - 1.
    const bool fits = direction < 0 ? halfWidth < cursor.Sample : cursor.Sample < r.NSAMP - halfWidth;
    if (!fits)
        return false;
    cursor.Sample += direction * halfWidth;
    words.time += static_cast<float>(direction * halfWidth) * r.SAMPINT;
    return true;
}

} // namespace

bool PickCursorKeyOf(int keyCode, PickCursorKey& key)
{
    switch (keyCode) {
    case kKeyUp:
        key = PickCursorKey::Up;
        return true;
    case kKeyDown:
        key = PickCursorKey::Down;
        return true;
    case kKeyLeft:
        key = PickCursorKey::Left;
        return true;
    case kKeyRight:
        key = PickCursorKey::Right;
        return true;
    case kKeyPageUp:
        key = PickCursorKey::PageUp;
        return true;
    case kKeyPageDown:
        key = PickCursorKey::PageDown;
        return true;
    default:
        return false;
    }
}

bool MovePickCursor(PickCursorKey key, const TraceRecord& record, const TRPARMS& params, int halfWidth,
                    PickCursor& cursor, CursorWords& words)
{
    // In a vertical display, Up and Down move along the samples and Left and Right move across the
    // traces. A horizontal display swaps the two pairs. The page keys always move along the
    // samples.
    const bool vertical = IsTrue32(params.vertical);
    switch (key) {
    case PickCursorKey::Up:
        return vertical ? StepSample(record, -1, cursor, words)
                        : StepTrace(record, params, halfWidth, -1, cursor, words);
    case PickCursorKey::Down:
        return vertical ? StepSample(record, 1, cursor, words)
                        : StepTrace(record, params, halfWidth, 1, cursor, words);
    case PickCursorKey::Left:
        return vertical ? StepTrace(record, params, halfWidth, -1, cursor, words)
                        : StepSample(record, -1, cursor, words);
    case PickCursorKey::Right:
        return vertical ? StepTrace(record, params, halfWidth, 1, cursor, words)
                        : StepSample(record, 1, cursor, words);
    case PickCursorKey::PageUp:
        return PageSample(record, halfWidth, -1, cursor, words);
    case PickCursorKey::PageDown:
        return PageSample(record, halfWidth, 1, cursor, words);
    }
    // Reached only for a value outside the enum.
    return false;
}

void PickCursorWindowPoint(const CursorWords& words, const GraphFrame& frame, const TRPARMS& params, int& x,
                           int& y)
{
    const bool vertical = IsTrue32(params.vertical);
    const float px = WorldToPageX(vertical ? words.traceCoord : words.time, frame);
    const float py = WorldToPageY(vertical ? words.time : words.traceCoord, frame);
    // Page units plus the frame origin are scaled to window units, with y counted down from 10000.
    // Example: page x 2.0 with XORIG 1.5 gives 3500, and page y 2 with YORIG 2 gives 10000 - 5000
    // = 5000.
    x = NintToInt32((px + frame.XORIG) * 1000.0f);
    y = NintToInt32(10000.0f - (py + frame.YORIG) * 1250.0f);
}

bool ContractPickWindow(int& halfWidth)
{
    if (halfWidth <= kSmallestHalfWidth)
        return false;
    // A tenth is removed by integer division: 50 becomes 45. The check comes first, so 24 can drop
    // to 22, below the smallest size.
    halfWidth -= halfWidth / 10;
    return true;
}

bool EnlargePickWindow(int& halfWidth, int sampleCount)
{
    if (halfWidth >= sampleCount / 3)
        return false;
    // The limit is checked before growing, so the result can pass a third of the samples by up to
    // a tenth. Example: 99 with 300 samples becomes 108.
    halfWidth += halfWidth / 10;
    return true;
}

bool SetTracePick(TraceRecord& record, GraphFrame& frame, TRPARMS& params, int pickColour, int trace,
                  int sample)
{
    // Only traces that both NTRACE and the pick array hold can be set.
    if (trace < 1 || trace > std::min(record.NTRACE, record.IBPICK.Extent()))
        return false;
    // The picks are drawn in exclusive-or: drawing them again takes the old set off.
    DrawPicks(record, frame, params, pickColour);
    record.IBPICK(trace) = sample;
    DrawPicks(record, frame, params, pickColour);
    // The record now counts as holding picks, and its picks as not saved.
    record.LPICKS = kTrue32;
    record.LPICKSAVED = kFalse32;
    return true;
}
