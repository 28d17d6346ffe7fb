// Masks, point deletions, reciprocal times and faults of the GRM window.
#include "grm/grm_edits.h"

#include <algorithm>
#include <vector>

#include "grm/grm_segment_access.h"
#include "support/sorting.h"
#include "grm/segment_depths.h"
#include "support/array_stats.h"

namespace {

// Reciprocal-time edits shift time-depths with this floor.
constexpr float kNoFloor = -1.0e20f;

// Null for k outside 1..HeldSegments, so callers test and use the segment in one step.
GrmSegment* HeldSegment(TimeInterceptResults& results, int k)
{
    return k >= 1 && k <= HeldSegments(results) ? &results.Segments(k) : nullptr;
}

// A time/intercept row of a column that the results hold and count.
bool HeldFlatRow(const TimeInterceptResults& results, int row, int column)
{
    // NVFLAT(column) is the row count of the column; the mask cell must be held too, because
    // callers write it.
    return row >= 1 && results.NVFLAT.Contains(column) && row <= results.NVFLAT(column) &&
           results.FlatRowMask.Contains(row, column);
}

// Only the composite is invalidated; the project is not marked changed and Refresh is not enabled.
GrmEditEffects CompositeOnly()
{
    GrmEditEffects effects;
    effects.compositeInvalid = true;
    return effects;
}

// Removes points first..last (1-based) from the segment's point arrays: the later points
// move down and the vacated places at the end are set to 0.
void RemovePoints(GrmSegment& s, int n, int first, int last)
{
    // For example, n 6, first 2, last 3: removed is 2, points 4..6 move to places 2..4, places 5
    // and 6 are zeroed, and PointCount becomes 4. The count comes from n, not from PointCount.
    const int removed = last - first + 1;
    for (FArray<float>* a : {&s.Positions, &s.TimeDepths, &s.Depths}) {
        float* p = a->data();
        std::copy(p + last, p + n, p + first - 1);
        std::fill(p + n - removed, p + n, 0.0f);
    }
    s.PointCount = n - removed;
}

// The velocity pieces after points first..last went: indices beyond them move down,
// indices within them close up, and a piece left with no point goes.
void RemovePointsFromPieces(GrmSegment& s, int first, int last)
{
    const int removed = last - first + 1;
    // Example with first 2 and last 3: piece 1..4 becomes 1..2; piece 2..3 becomes 2..1 and is
    // dropped; piece 3..5 becomes 2..3; piece 4..6 becomes 2..4.
    const auto shifted = [&](int i, bool start) {
        if (i > last)
            return i - removed;
        if (i >= first)
            return start ? first : first - 1;
        return i;
    };
    const int pieces = HeldPieces(s);
    int kept = 0;
    // Compaction in place: kept never exceeds p, so no unread piece is overwritten.
    for (int p = 1; p <= pieces; ++p) {
        const int a = shifted(s.PieceFirst(p), true);
        const int b = shifted(s.PieceLast(p), false);
        if (b < a)
            continue;
        ++kept;
        s.PieceFirst(kept) = a;
        s.PieceLast(kept) = b;
        s.PieceVelocities(kept) = s.PieceVelocities(p);
    }
    s.PieceCount = kept;
}

void DeletePoints(GrmSegment& s, int n, int first, int last)
{
    RemovePoints(s, n, first, last);
    RemovePointsFromPieces(s, first, last);
}

// Ascending, as the fault drag leaves them.
void SortFaults(LayeredModel& model)
{
    if (model.NFAULTS > 1)
        SortReals(&model.FAULTPOS(1), model.NFAULTS);
}

} // namespace

// The flags act independently. The result tells the caller whether Refresh must be enabled.
bool ApplyGrmEditEffects(const GrmEditEffects& effects, Spread& spread, bool& upToDate,
                         CompositeSection& composite)
{
    if (effects.projectChanged)
        spread.saved = false;
    if (effects.compositeInvalid)
        composite.DDVALID = false;
    if (effects.outOfDate)
        upToDate = false;
    return effects.outOfDate;
}

void ClearMenuTargets(GrmMenuTargets& targets)
{
    // Resetting to the default clears every target at once.
    targets = GrmMenuTargets{};
}

void ChoosePointMenuTarget(GrmMenuTargets& targets, int segment, int point)
{
    // Each Choose function clears first, so only one kind of target is set at a time. This matters
    // because SetMenuTargetMask acts on a segment target and a flat-row target alike.
    ClearMenuTargets(targets);
    targets.MenuSegment = segment;
    targets.MenuPoint = point;
}

void ChooseFlatMenuTarget(GrmMenuTargets& targets, int row, int column)
{
    ClearMenuTargets(targets);
    targets.MenuFlatSegment = row;
    targets.MenuFlatLayer = column;
}

void ChooseFaultMenuTarget(GrmMenuTargets& targets, int fault)
{
    ClearMenuTargets(targets);
    targets.ChosenFault = fault;
}

void ChooseNewFaultTarget(GrmMenuTargets& targets, float x, const GraphFrame& frame)
{
    ClearMenuTargets(targets);
    targets.NewFault = true;
    targets.NewFaultX = x;
    targets.FaultFrame = frame;
}

GrmEditEffects SetMenuTargetMask(TimeInterceptResults& results, const GrmMenuTargets& targets, bool masked)
{
    bool changed = false;
    if (GrmSegment* s = HeldSegment(results, targets.MenuSegment)) {
        s->Masked = masked;
        changed = true;
    }
    if (HeldFlatRow(results, targets.MenuFlatSegment, targets.MenuFlatLayer)) {
        // A masked row is stored as -1 and an unmasked row as 0.
        results.FlatRowMask(targets.MenuFlatSegment, targets.MenuFlatLayer) = masked ? -1 : 0;
        changed = true;
    }
    return changed ? CompositeOnly() : GrmEditEffects{};
}

namespace {

// Changes the mask flag of what the shot-pair window shows: its GRM segment, or else its
// time/intercept row; false when it shows neither.
template <typename Flag>
bool ChangeShownMask(TimeInterceptResults& results, int shownSegment, int shownFlatSegment, int shownFlatLayer,
                     Flag change)
{
    // The segment takes precedence. The flat row is tried only when shownSegment is 0 or less, so
    // a positive segment number the results do not hold changes nothing.
    if (GrmSegment* s = HeldSegment(results, shownSegment)) {
        s->Masked = change(s->Masked);
        return true;
    }
    if (shownSegment <= 0 && HeldFlatRow(results, shownFlatSegment, shownFlatLayer)) {
        std::int32_t& flag = results.FlatRowMask(shownFlatSegment, shownFlatLayer);
        // Any nonzero flag reads as masked; the result is written back as -1 or 0.
        flag = change(flag != 0) ? -1 : 0;
        return true;
    }
    return false;
}

} // namespace

GrmEditEffects ToggleShownMask(TimeInterceptResults& results, int shownSegment, int shownFlatSegment,
                               int shownFlatLayer, bool& masked)
{
    // The lambda passes the new state out through masked for the caller's status.
    const auto toggle = [&masked](bool was) { return masked = !was; };
    if (!ChangeShownMask(results, shownSegment, shownFlatSegment, shownFlatLayer, toggle))
        return {};
    // Unlike UnmaskShown and SetMenuTargetMask, the toggle also sets outOfDate, which enables
    // Refresh.
    GrmEditEffects effects;
    effects.compositeInvalid = true;
    effects.outOfDate = true;
    return effects;
}

GrmEditEffects UnmaskShown(TimeInterceptResults& results, int shownSegment, int shownFlatSegment,
                           int shownFlatLayer)
{
    const auto unmask = [](bool) { return false; };
    return ChangeShownMask(results, shownSegment, shownFlatSegment, shownFlatLayer, unmask) ? CompositeOnly()
                                                                                           : GrmEditEffects{};
}

namespace {

// A deletion on point `point` of segment k: deletes points first..last as remove(n)
// says, or masks the segment when fewer than two points would remain.
GrmEditEffects DeleteOrMask(TimeInterceptResults& results, int k, int point,
                            const std::function<bool(int n, int& first, int& last)>& remove)
{
    GrmSegment* s = HeldSegment(results, k);
    const int n = s ? HeldPoints(*s) : 0;
    if (!s || point < 1 || point > n)
        return {};
    int first = 0;
    int last = 0;
    // When fewer than two points would remain, the whole segment is masked instead; both paths
    // invalidate only the composite.
    if (remove(n, first, last))
        DeletePoints(*s, n, first, last);
    else
        s->Masked = true;
    return CompositeOnly();
}

} // namespace

GrmEditEffects DeleteSegmentPoint(TimeInterceptResults& results, int k, int point)
{
    // Deletes only when n > 2: with n 3, deleting point 2 leaves 2 points; with n 2, the segment
    // is masked.
    return DeleteOrMask(results, k, point, [point](int n, int& first, int& last) {
        first = last = point;
        return n > 2;
    });
}

GrmEditEffects DeleteSegmentToEnd(TimeInterceptResults& results, int k, int point)
{
    // point - 1 points remain, so the deletion needs point > 2: with point 3 and n 5, points 3..5
    // go and 2 remain.
    return DeleteOrMask(results, k, point, [point](int n, int& first, int& last) {
        first = point;
        last = n;
        return point > 2;
    });
}

GrmEditEffects DeleteSegmentFromStart(TimeInterceptResults& results, int k, int point)
{
    // n - point points remain, and n - 1 > point means at least 2: with n 5 and point 3, points
    // 1..3 go and 2 remain.
    return DeleteOrMask(results, k, point, [point](int n, int& first, int& last) {
        first = 1;
        last = point;
        return n - 1 > point;
    });
}

bool SegmentReciprocalTime(const Spread& spread, const TimeInterceptResults& results, int k, float& value)
{
    if (k < 1 || k > HeldSegments(results))
        return false;
    const GrmSegment& s = results.Segments(k);
    // RECIP is indexed by the segment's forward shot, reverse shot and layer; a combination the
    // array does not hold gives false.
    if (!spread.RECIP.Contains(s.ForwardIndex, s.ReverseIndex, s.Layer))
        return false;
    value = spread.RECIP(s.ForwardIndex, s.ReverseIndex, s.Layer);
    return true;
}

GrmEditEffects SetSegmentReciprocalTime(Spread& spread, TimeInterceptResults& results, int k, float value,
                                        const SurfaceVelocityTable& surface)
{
    float old = 0;
    if (!SegmentReciprocalTime(spread, results, k, old))
        return {};
    GrmSegment& s = results.Segments(k);
    // tG = (tAY + tBY - tAB) / 2: a reciprocal time larger by d lowers every time-depth by d / 2.
    const int n = std::min(s.PointCount, s.TimeDepths.Extent());
    if (n > 0)
        OffsetWithFloor(s.TimeDepths.data(), n, (old - value) * 0.5f, kNoFloor);
    // The spread and the segment both take the new value, and the status marks it as the user's.
    // The depths are then converted again from the shifted time-depths.
    spread.RECIP(s.ForwardIndex, s.ReverseIndex, s.Layer) = value;
    s.RecipTime = value;
    s.RecipStatus = kRecipEditedByUser;
    ConvertSegmentDepths(results, k, surface.positions, surface.velocities, surface.count);
    GrmEditEffects effects;
    effects.projectChanged = true;
    effects.compositeInvalid = true;
    return effects;
}

bool AddFault(LayeredModel& model, float x, const FaultListGrowth& grow)
{
    // A negative count is treated as 0; an existing list must be fully held before it grows.
    const int n = std::max(model.NFAULTS, 0);
    if (n > 0 && !model.FAULTPOS.Contains(n))
        return false;
    model.NFAULTS = n + 1;
    // The growth runs only when the new count exceeds the capacity or the storage.
    if (model.NFAULTS > model.faultCapacity || !model.FAULTPOS.Contains(model.NFAULTS)) {
        // The growth frees the old list before it makes the new one: keep a copy to put
        // back when it fails.
        FArray<float> kept = model.FAULTPOS;
        const int capacity = model.faultCapacity;
        bool error = false;
        grow(model, error);
        // The old list, capacity and count are restored on an error, or when the grown storage
        // still cannot hold the new count.
        if (error || !model.FAULTPOS.Contains(model.NFAULTS)) {
            model.FAULTPOS = std::move(kept);
            model.faultCapacity = capacity;
            model.NFAULTS = n;
            return false;
        }
    }
    // The new fault is written last and then sorted, so its number becomes its rank by position.
    model.FAULTPOS(model.NFAULTS) = x;
    SortFaults(model);
    return true;
}

bool DeleteFault(LayeredModel& model, int f)
{
    const int n = model.NFAULTS;
    if (f < 1 || f > n || !model.FAULTPOS.Contains(n))
        return false;
    // Later positions move down one place; the slot past the new count keeps its old value.
    for (int i = f; i < n; ++i)
        model.FAULTPOS(i) = model.FAULTPOS(i + 1);
    model.NFAULTS = n - 1;
    SortFaults(model);
    return true;
}

GrmEditEffects FaultEditEffects()
{
    GrmEditEffects effects;
    // Fault edits change the project and put the interpretation out of date, but leave the
    // composite valid.
    effects.projectChanged = true;
    effects.outOfDate = true;
    return effects;
}
