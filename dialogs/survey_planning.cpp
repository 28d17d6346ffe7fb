/*
 * Turns a SurveyPlan into a new survey. The dialog functions put the plan through ShotFields and
 * ShowUntilFilled, read it back and refuse empty or oversized plans. They then call BuildAndTake,
 * which builds the shots into a separate Spread and swaps that in only when every allocation
 * worked. BuildPlannedSurvey must place all shots before making them, because MakeShot reads each
 * shot's inline place for its elevation. New stations are built aside too and moved into the model
 * only after a successful build, so a failure leaves both survey and model as they were.
 */
#include "dialogs/survey_planning.h"

#include <cstdint>
#include <string>
#include <utility>

#include "dialogs/required_values.h"
#include "dialogs/shown_values.h"
#include "exchange/topography_import.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/array_shifts.h"
#include "support/field_helpers.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "survey/spread_storage.h"
#include "survey/station_closure.h"

using namespace SurveyPlanField;

namespace {

constexpr char kPlannedName[] = "design *";
// Marks a value as unset; kBlankAbove is the limit above which a spacing counts as blank.
constexpr float kBlank = 1e20f;
constexpr float kBlankAbove = 1e10f;
// A plan beyond this many pick slots (48 bytes each) or shots is refused before anything
// is made: the dialog takes counts up to 2147483647.
constexpr std::int64_t kMostPickSlots = 10'000'000;
constexpr std::int64_t kMostShots = 1'000'000;
// A limit on reciprocal-cube cells, counted as shots × shots × layers.
constexpr std::int64_t kMostCubeCells = 50'000'000;

constexpr char kSpacingFormat[] = "(f9.1)";
constexpr std::int32_t kInitialGeophones = 24;
constexpr float kInitialSpacing = 1.0f;

std::int64_t ShotCount(const SurveyPlan& plan)
{
    // Counted in 64 bits so large dialog counts cannot overflow. For example, 3 far pairs, end
    // shots and 5 interior shots give 6 + 2 + 5 = 13.
    return (plan.FarShots ? 2 * static_cast<std::int64_t>(plan.FarShotPairs) : 0) + (plan.EndShots ? 2 : 0) +
           (plan.InteriorShots ? static_cast<std::int64_t>(plan.InteriorShotCount) : 0);
}

float ElevationAt(const LayeredModel& stations, float x)
{
    // Without stations every elevation is 0; otherwise it is interpolated linearly along the NTOPO
    // stations.
    if (stations.NTOPO < 1)
        return 0.0f;
    return InterpLinear(stations.XTOPO.data(), stations.ZTOPO.data(), stations.NTOPO, x);
}

// The shots' places in index order: end shots, far pairs (left first), interior shots.
// Distances grow by repeated addition in single precision, as the plan's numbers are
// defined.
void PlaceShots(const SurveyPlan& plan, PlanVariant variant, float s, float L, FArray<SpreadShot>& shots)
{
    // Shot indices are 1-based and pre-incremented, so shots must hold ShotCount(plan) entries.
    int i = 0;
    const std::int32_t n = plan.GeophoneCount;
    if (plan.EndShots) {
        // With n = 24 and s = 2, replacing end shots sit on the first and last geophones at 2 and
        // 48. Otherwise they sit half a spacing outside, at 1 and 49.
        const float f = plan.EndShotsReplaceGeophone ? 0.0f : 0.5f;
        shots(++i).shotInline = (1.0f - f) * s;
        shots(++i).shotInline = (static_cast<float>(n) + f) * s;
    }
    if (plan.FarShots) {
        // Pair k lies k far spacings beyond the line's ends, at 0 − k·spacing and L + k·spacing.
        float distance = 0.0f;
        for (std::int32_t k = 1; k <= plan.FarShotPairs; ++k) {
            distance += plan.FarShotSpacing;
            shots(++i).shotInline = 0.0f - distance;
            shots(++i).shotInline = L + distance;
        }
    }
    if (plan.InteriorShots) {
        // The count is widened before adding 1 so a count of 2147483647 cannot overflow. With L =
        // 48 and 3 shots, e is 12: Create places them at 11.5, 23.5 and 35.5, and Edit at 12.5,
        // 24.5 and 36.5.
        const float e = L / static_cast<float>(plan.InteriorShotCount + std::int64_t{1});
        float place = variant == PlanVariant::Create ? -0.5f : 0.5f;
        for (std::int32_t k = 1; k <= plan.InteriorShotCount; ++k) {
            place += e;
            shots(++i).shotInline = place;
        }
    }
}

bool MakeShot(SpreadShot& shot, int number, std::int32_t n, float s, float L, const LayeredModel& stations)
{
    int status = 0;
    // Returns false when the shot's n-entry arrays cannot be had, and the caller then stops
    // building.
    AllocShotArrays(shot, n, status);
    if (status != 0)
        return false;
    shot.tracePath.clear();
    shot.traceKind = kTraceNone;
    shot.plannedSpacing = s;
    shot.plannedLength = L;
    shot.pickCount = n;
    shot.shotNumber = number;
    shot.hidden = false;
    shot.shotDepth = 0;
    shot.upholeTime = 0;
    shot.delay = 0;
    shot.shotOffline = 0;
    shot.fileShotOffline = 0;
    // Receivers span the line from the first geophone at s to the last at L.
    shot.firstReceiverInline = s;
    shot.firstReceiverOffline = 0;
    shot.lastReceiverInline = L;
    shot.lastReceiverOffline = 0;
    shot.smallestPick = s;
    shot.largestPick = L;
    // Depends on shotInline having been set by PlaceShots.
    shot.shotElevation = ElevationAt(stations, shot.shotInline);
    shot.fileShotInline = shot.shotInline;
    for (std::int32_t g = 1; g <= n; ++g) {
        // Geophone g sits at g·s, so with n = 24 and s = 2 they run from 2 to 48 = L.
        const float x = static_cast<float>(g) * s;
        shot.OFFSETS(g) = x;
        shot.MapLoc(g) = g;
        shot.GEOLOCZ(g) = ElevationAt(stations, x);
        shot.GEOLOCE(g) = x;
        shot.GEOLOCN(g) = 0;
        shot.OFFLINES(g) = 0;
        shot.GEOLOC(g) = x;
        shot.GEOLOCY(g) = 0;
        shot.ILAYER(g) = 0;
        shot.LMASK(g) = 0;
        // No times until the synthetic survey fills them.
        shot.TRTIMES(g) = kBlank;
        shot.SYNTIMES(g) = kBlank;
    }
    return true;
}

// The geophone under the first end shot leaves its list; both end shots keep n - 1 picks.
void DropGeophonesUnderEndShots(Spread& planned, std::int32_t n)
{
    // Shots 1 and 2 are the end shots because PlaceShots puts them first.
    SpreadShot& first = planned.shots(1);
    for (FArray<float>* a : {&first.OFFSETS, &first.GEOLOCZ, &first.GEOLOCE, &first.GEOLOC})
        ShiftReals(a->data(), n, -1);
    ShiftInts(first.MapLoc.data(), n, -1);
    first.pickCount = n - 1;
    // Cutting the count drops the second shot's last entry, the geophone at L, where that end shot
    // stands when it replaces a geophone.
    planned.shots(2).pickCount = n - 1;
}

bool PlanFits(std::int64_t shots, std::int32_t n, const Spread& current)
{
    // Cube cells count only when the survey has layers and reciprocal cubes in use. For example,
    // 1,000 shots over 60 layers need 60,000,000 cells and are refused.
    const std::int64_t cubes = current.layerCount > 0 && current.recipCubesInUse
                                   ? shots * shots * static_cast<std::int64_t>(current.layerCount)
                                   : 0;
    if (shots <= kMostShots && shots * static_cast<std::int64_t>(n) <= kMostPickSlots &&
        cubes <= kMostCubeCells)
        return true;
    ShowInfo("The planned survey is too large: " + std::to_string(shots) + " shots of " + std::to_string(n) +
             " geophones");
    return false;
}

// The shot fields both dialogs share, put and read back.
class ShotFields {
  public:
    void Put(const SurveyPlan& plan)
    {
        // Checked boxes are written as -1; Checked reads them back by bit 1, so both -1 and 1
        // count as checked.
        PutCheckBox(kEndShots, plan.EndShots ? -1 : 0);
        PutCheckBox(kEndShotsReplaceGeophone, plan.EndShotsReplaceGeophone ? -1 : 0);
        PutCheckBox(kFarShots, plan.FarShots ? -1 : 0);
        WDialogPutInteger(kFarShotPairs, plan.FarShotPairs);
        farSpacing_.Put(kFarShotSpacing, plan.FarShotSpacing, kSpacingFormat);
        PutCheckBox(kInteriorShots, plan.InteriorShots ? -1 : 0);
        WDialogPutInteger(kInteriorShotCount, plan.InteriorShotCount);
    }
    bool Filled() const { return ValueGiven(farSpacing_.Get(), "the far shot spacing"); }
    void Get(SurveyPlan& plan) const
    {
        plan.EndShots = Checked(kEndShots);
        plan.EndShotsReplaceGeophone = Checked(kEndShotsReplaceGeophone);
        plan.FarShots = Checked(kFarShots);
        WDialogGetInteger(kFarShotPairs, plan.FarShotPairs);
        plan.FarShotSpacing = farSpacing_.Get();
        plan.InteriorShots = Checked(kInteriorShots);
        WDialogGetInteger(kInteriorShotCount, plan.InteriorShotCount);
    }

  private:
    static bool Checked(int field)
    {
        std::int32_t flag = 0;
        GetCheckBox(field, flag);
        return (flag & 1) != 0;
    }
    ShownReal farSpacing_;
};

// Shows the loaded dialog until Cancel (false) or an OK with every spacing given.
bool ShowUntilFilled(int dialog, const ShotFields& shots, const ShownReal* geophoneSpacing)
{
    // Cancel ends the loop at once; an OK with a spacing missing shows the dialog again.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        const bool ok = WDialogQuery(1) == kButtonOk;
        WDialogSelect(dialog);
        if (!ok)
            return false;
        // The geophone spacing is checked only when the dialog has that field; the edit dialog
        // passes null.
        if ((!geophoneSpacing || ValueGiven(geophoneSpacing->Get(), "the geophone spacing")) &&
            shots.Filled())
            return true;
    }
}

// The flat line from the first to the last geophone, closed as every station table is.
void FlatStations(LayeredModel& stations, float first, float last)
{
    // Two stations at elevation 0 fill 2 of 6 entries, leaving the four closing entries. Eastings
    // and northings are blanked before WriteStationClosure writes the closure.
    stations.NTOPO = 2;
    for (FArray<float>* a : {&stations.XTOPO, &stations.ZTOPO, &stations.XEAST, &stations.YNORTH})
        a->Allocate(6);
    stations.XTOPO(1) = first;
    stations.XTOPO(2) = last;
    stations.ZTOPO(1) = 0;
    stations.ZTOPO(2) = 0;
    for (int k = 1; k <= 6; ++k) {
        stations.XEAST(k) = kBlank;
        stations.YNORTH(k) = kBlank;
    }
    WriteStationClosure(stations);
}

// A table without stations still carries its closing entries.
void KeepClosureRoom(LayeredModel& stations)
{
    // An imported table is kept when it has stations and room for four closing entries. Otherwise
    // it becomes an empty table of four blank entries.
    if (stations.NTOPO > 0 && stations.XTOPO.Extent() >= stations.NTOPO + 4)
        return;
    stations.NTOPO = 0;
    for (FArray<float>* a : {&stations.XTOPO, &stations.ZTOPO, &stations.XEAST, &stations.YNORTH})
        a->Allocate(4);
    for (int k = 1; k <= 4; ++k) {
        stations.XEAST(k) = kBlank;
        stations.YNORTH(k) = kBlank;
    }
    WriteStationClosure(stations);
}

void TakeStations(LayeredModel& model, LayeredModel& stations)
{
    // The stations' arrays are moved out, so stations is emptied and must not be used again.
    model.NTOPO = stations.NTOPO;
    model.XTOPO = std::move(stations.XTOPO);
    model.ZTOPO = std::move(stations.ZTOPO);
    model.XEAST = std::move(stations.XEAST);
    model.YNORTH = std::move(stations.YNORTH);
}

// The build of both dialogs after OK: status 0 with the survey replaced, else -1 with
// everything as it was.
int BuildAndTake(Spread& spread, const SurveyPlan& plan, PlanVariant variant, const LayeredModel& stations)
{
    if (ShotCount(plan) < 1) {
        ShowInfo("No shots selected");
        return -1;
    }
    // Built aside so that a failed build leaves spread untouched.
    Spread planned;
    if (BuildPlannedSurvey(plan, variant, stations, spread, planned) != 0)
        return -1;
    TakePlannedSurvey(spread, planned);
    return 0;
}

} // namespace

int BuildPlannedSurvey(const SurveyPlan& plan, PlanVariant variant, const LayeredModel& stations,
                       const Spread& current, Spread& planned)
{
    const std::int64_t count = ShotCount(plan);
    const std::int32_t n = plan.GeophoneCount;
    if (count < 1 || n < 1 || !PlanFits(count, n, current))
        return -1;
    // Fits in 32 bits because PlanFits has limited the count to 1,000,000.
    const std::int32_t N = static_cast<std::int32_t>(count);
    const float s = plan.GeophoneSpacing;
    // L is the position of the last geophone.
    const float L = static_cast<float>(n) * s;

    // Clearing planned first means any earlier content is dropped before allocation.
    planned = Spread();
    planned.layerCount = current.layerCount;
    planned.recipCubesInUse = current.recipCubesInUse;
    int status = 0;
    AllocSpread(planned, N, status);
    bool made = status == 0;
    if (made) {
        PlaceShots(plan, variant, s, L, planned.shots);
        // The loop stops at the first shot that fails, after clearing its CALCFLAG.
        for (std::int32_t i = 1; i <= N && made; ++i) {
            made = MakeShot(planned.shots(i), i, n, s, L, stations);
            planned.CALCFLAG(i) = 0;
        }
    }
    if (!made) {
        ShowInfo("Cannot allocate arrays for the planned survey");
        // Resetting planned releases whatever part of the plan was already allocated.
        planned = Spread();
        return -1;
    }
    if (plan.EndShots && plan.EndShotsReplaceGeophone)
        DropGeophonesUnderEndShots(planned, n);
    planned.shotCount = N;
    planned.pickCapacity = n;
    planned.stationSpacing = s;
    planned.lineStart = s;
    planned.lineEnd = L;
    planned.projectName = kPlannedName;
    planned.saved = false;
    return 0;
}

void TakePlannedSurvey(Spread& spread, Spread& planned)
{
    int status = 0;
    // The old shots are released before the planned arrays are moved in. Fields not copied here,
    // such as the layer count, keep the survey's values.
    FreeSpread(spread, status);
    spread.shotCount = planned.shotCount;
    spread.pickCapacity = planned.pickCapacity;
    spread.stationSpacing = planned.stationSpacing;
    spread.lineStart = planned.lineStart;
    spread.lineEnd = planned.lineEnd;
    spread.projectName = planned.projectName;
    spread.saved = false;
    spread.shots = std::move(planned.shots);
    spread.CALCFLAG = std::move(planned.CALCFLAG);
    spread.RECIP = std::move(planned.RECIP);
    spread.XYVALUES = std::move(planned.XYVALUES);
    spread.KOLOR = std::move(planned.KOLOR);
}

void PlanSurvey(Spread& spread, LayeredModel& model, SurveyPlan& plan, ImportColumns& columns, int& status)
{
    WDialogLoad(kDlgSurveyPlanning);
    WDialogPutInteger(kGeophoneCount, plan.GeophoneCount);
    ShownReal spacing;
    spacing.Put(kGeophoneSpacing, plan.GeophoneSpacing, kSpacingFormat);
    ShotFields shots;
    shots.Put(plan);
    WDialogPutRadioButton(plan.PlanImportTopography ? kImportTopography : kFlatTopography);
    if (!ShowUntilFilled(kDlgSurveyPlanning, shots, &spacing)) {
        status = -1;
        return;
    }
    WDialogGetInteger(kGeophoneCount, plan.GeophoneCount);
    plan.GeophoneSpacing = spacing.Get();
    shots.Get(plan);
    int position = 1;
    // Radio position 1 means import topography; any other position means a flat line.
    WDialogGetRadioButton(kImportTopography, position);
    plan.PlanImportTopography = position <= 1;

    // Both checks come before the import, so no file dialog opens for a plan that would be
    // refused.
    if (ShotCount(plan) < 1) {
        ShowInfo("No shots selected");
        status = -1;
        return;
    }
    if (!PlanFits(ShotCount(plan), plan.GeophoneCount, spread)) {
        status = -1;
        return;
    }
    // The new stations are made aside and taken over with the planned shots.
    LayeredModel stations;
    const float s = plan.GeophoneSpacing;
    if (plan.PlanImportTopography) {
        status = 0;
        ImportTopography(stations, true, status, columns);
        // Bit 1 of the import status means it was cancelled or failed; that status is returned and
        // the survey and model are unchanged.
        if (status & 1)
            return;
        KeepClosureRoom(stations);
    } else {
        // The flat line runs from the first geophone at s to the last at n·s.
        FlatStations(stations, s, static_cast<float>(plan.GeophoneCount) * s);
    }
    status = BuildAndTake(spread, plan, PlanVariant::Create, stations);
    // The model takes the new stations only when the survey was replaced.
    if (status == 0)
        TakeStations(model, stations);
}

void EditSurveyPlan(Spread& spread, const LayeredModel& model, SurveyPlan& plan, int& status)
{
    WDialogLoad(kDlgEditSurveyPlan);
    ShotFields shots;
    shots.Put(plan);
    if (!ShowUntilFilled(kDlgEditSurveyPlan, shots, nullptr)) {
        status = -1;
        return;
    }
    shots.Get(plan);
    // The survey scan leaves a blank spacing when no shot has picks.
    if (plan.GeophoneCount < 3 || !(plan.GeophoneSpacing <= kBlankAbove)) {
        plan.GeophoneCount = kInitialGeophones;
        plan.GeophoneSpacing = kInitialSpacing;
    }
    // The shots are rebuilt over the model's stations as they are, with interior shots placed by
    // the Edit variant.
    status = BuildAndTake(spread, plan, PlanVariant::Edit, model);
}
