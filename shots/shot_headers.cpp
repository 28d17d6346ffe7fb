// Stepping through the shots' headers.
#include "shots/shot_headers.h"

#include "exchange/store_shot_picks.h"
#include "shots/shot_loading.h"
#include "views/section_columns.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Delays at or above this count as blank, and the record then keeps the delay read from its file.
constexpr float kBlank = 1e10f;

} // namespace

void EditShotHeaders(Spread& spread, TraceRecord& record, const LayeredModel& model, int& shotIndex,
                     const std::string& projectFolder, const TraceFilePrompts& prompts,
                     const ShotHeaderEdit& edit, bool& tracesLoaded, int& status)
{
    // Status stays -1 when the loop never runs, so an index outside 1 to shots or an empty editor
    // reports failure.
    status = -1;
    // The count is bounded by both the stated count and the array, so shots(shotIndex) stays
    // inside it.
    const int shots = std::min(spread.shotCount, spread.shots.Extent());
    while (shotIndex >= 1 && shotIndex <= shots && edit) {
        SpreadShot& shot = spread.shots(shotIndex);
        std::string path;
        if (!LocateTraceFile(shot, projectFolder, path, false))
            return;
        // The shot is read aside, so a failed read returns with record still holding the shot
        // shown before.
        TraceRecord fresh;
        ReadShotTraces(shot, path, fresh, prompts, status);
        if (status != 0)
            return;
        record = std::move(fresh);
        record.LPICKSAVED = kTrue32;
        tracesLoaded = true;
        record.SHOTNUM = shot.shotNumber;
        record.SHOTX = shot.fileShotInline;
        record.SHOTY = shot.fileShotOffline;
        record.SHOTDEPTH = shot.shotDepth;
        record.UPHOLE = shot.upholeTime;
        record.SHOTELEV = TopographyAt(model, record.SHOTX);
        if (shot.delay < kBlank)
            record.DELAY = shot.delay;
        SetRecordUnit(record, spread.unitCaption);
        PicksIntoRecord(shot, spread.stationSpacing, model, PickRule::kStepping, record);
        record.LPICKS = kTrue32;

        int mode = 1;
        // With 5 shots, index 5 gives 1, index 3 gives 0 and index 1 gives -1. A single shot gives
        // 1, because the last-shot test comes first.
        const int position = shotIndex >= shots ? 1 : shotIndex > 1 ? 0 : -1;
        edit(record, mode, position, status);
        if (status != 0) {
            status = -1;
            return;
        }
        // The picks are stored before moving on, so OK and every Next or Previous keep the edits,
        // while Cancel returns above without storing.
        StoreShotPicks(record, spread, shotIndex, status);
        if (status != 0)
            return;
        if (mode == 0)
            return;
        if (mode > 0 && shotIndex < shots)
            ++shotIndex;
        else if (mode < 0 && shotIndex > 1)
            --shotIndex;
    }
}
