#include "survey/spread_storage.h"

#include "support/array_arena.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace {

constexpr int kFailed = -1;

// Releases arrays in order, stopping at the first that does not exist.
template <typename... A> int ReleaseGroup(A&... arrays)
{
    bool ok = true;
    ((ok = ok && arrays.Allocated() ? (arrays.Free(), true) : false), ...);
    return ok ? 0 : kFailed;
}

void FreeSimpleInterpretation(SpreadShot& shot)
{
    shot.forwardStarts.Free();
    shot.forwardEnds.Free();
    shot.forwardStartTimes.Free();
    shot.forwardEndTimes.Free();
    shot.forwardVelocities.Free();
    shot.reverseStarts.Free();
    shot.reverseEnds.Free();
    shot.reverseStartTimes.Free();
    shot.reverseEndTimes.Free();
    shot.reverseVelocities.Free();
    shot.forwardFirstPicks.Free();
    shot.reverseFirstPicks.Free();
}

// From this size the arrays per shot share a kept large block (see large_blocks.h). The C
// library gives an allocation this large a mapping of its own and returns it to the system
// at its release, so that each load over an open project would take the shot array in
// fresh pages (a page fault and a cleared page each) for its first few loads of a session.
constexpr std::size_t kSpreadArenaBytes = std::size_t(128) << 10;

// The block for the shot array, CALCFLAG and, with layers > 0, the three cubes of n shots;
// empty when they are small (their own allocations then) or their size passes size_t.
ArenaRef SpreadArena(std::int32_t n, std::int32_t layers)
{
    const auto count = static_cast<std::size_t>(n);
    std::size_t cube = 0; // bytes of one cube (floats and integers alike take 4)
    if (__builtin_mul_overflow(count * count, static_cast<std::size_t>(layers) * sizeof(float), &cube))
        return {};
    std::size_t bytes = 0;
    for (const std::size_t part : {count * sizeof(SpreadShot), count * sizeof(std::int32_t), cube, cube, cube})
        if (__builtin_add_overflow(bytes, ArrayArena::BytesFor(1, part), &bytes))
            return {};
    return bytes >= kSpreadArenaBytes ? ArrayArena::Make(bytes) : ArenaRef();
}

} // namespace

void AllocSpread(Spread& spread, std::int32_t n, int& status)
{
    if (n <= 0)
        return;
    const bool cubes = spread.layerCount > 0 && spread.recipCubesInUse;
    const std::int32_t l = cubes ? spread.layerCount : 0;
    // Default-constructed shots are the cleared shots: zero header, blank path, no arrays
    // (each made in place rather than copied from a cleared one, so never kept from
    // shots made before). The arrays remade are released first, so that none keeps an
    // older block alive and their memory can serve the new one.
    spread.shots.Free();
    spread.CALCFLAG.Free();
    if (cubes) {
        spread.RECIP.Free();
        spread.XYVALUES.Free();
        spread.KOLOR.Free();
    }
    const ArenaRef arena = SpreadArena(n, l);
    const bool shotsMade = spread.shots.AllocateForOverwriteIn(arena, n) && spread.CALCFLAG.AllocateIn(arena, n);
    status = shotsMade ? 0 : kFailed;

    if (cubes) {
        const bool cubesMade = spread.RECIP.AllocateIn(arena, n, n, l) &&
                               spread.XYVALUES.AllocateIn(arena, n, n, l) && spread.KOLOR.AllocateIn(arena, n, n, l);
        if (!cubesMade)
            status = kFailed;
    }
}

void FreeSpread(Spread& spread, int& status)
{
    if (spread.shotCount <= 0)
        return;
    if (spread.shots.Allocated())
        for (int i = 1; i <= spread.shots.Extent(); ++i)
            FreeShotArrays(spread.shots(i), status);
    status = ReleaseGroup(spread.shots, spread.CALCFLAG);
    status = ReleaseGroup(spread.RECIP, spread.XYVALUES, spread.KOLOR);
    spread.shotCount = 0;
}

void FreeShotArrays(SpreadShot& shot, int& status)
{
    status = ReleaseGroup(shot.GEOLOCE);
    status = ReleaseGroup(shot.GEOLOCN, shot.GEOLOCZ, shot.OFFSETS, shot.OFFLINES, shot.TRTIMES,
                          shot.SYNTIMES, shot.ILAYER, shot.MapLoc, shot.GEOLOC, shot.GEOLOCY, shot.LMASK);
}

void AllocShotArrays(SpreadShot& shot, std::int32_t n, int& status)
{
    const std::int32_t extent = n > 0 ? n : 0;
    bool ok = true;
    ForEachPickArray(shot, [&](auto& a) { ok = ok && a.Allocate(extent); });
    status = ok ? 0 : kFailed;
    // Allocate fills with zero, so MapLoc starts as "no trace" as required.
}

void GrowShotArrays(SpreadShot& shot, std::int32_t n, int& status)
{
    bool ok = true;
    ForEachPickArray(shot, [&](auto& a) {
        const int old = a.Allocated() ? a.Extent() : 0;
        if (!ok || old >= n)
            return;
        std::remove_reference_t<decltype(a)> grown;
        if (!grown.Allocate(n)) {
            ok = false;
            return;
        }
        for (int k = 1; k <= old; ++k)
            grown(k) = a(k);
        a = std::move(grown);
    });
    status = ok ? 0 : kFailed;
}

void CopySpreadShot(SpreadShot& destination, const SpreadShot& source)
{
    if (&destination == &source)
        return;
    destination.pickCount = source.pickCount;
    destination.shotInline = source.shotInline;
    destination.shotOffline = source.shotOffline;
    destination.shotDepth = source.shotDepth;
    destination.upholeTime = source.upholeTime;
    destination.shotNumber = source.shotNumber;
    destination.fileShotInline = source.fileShotInline;
    destination.fileShotOffline = source.fileShotOffline;
    destination.firstReceiverInline = source.firstReceiverInline;
    destination.firstReceiverOffline = source.firstReceiverOffline;
    destination.lastReceiverInline = source.lastReceiverInline;
    destination.lastReceiverOffline = source.lastReceiverOffline;
    destination.tracePath = source.tracePath;
    destination.recordNumber = source.recordNumber;
    destination.smallestPick = source.smallestPick;
    destination.largestPick = source.largestPick;
    destination.shotElevation = source.shotElevation;
    destination.receiverSpacing = source.receiverSpacing;

    const int m = source.pickCount;
    ForEachPickArrayPair(destination, source, [m](auto& to, const auto& from) {
        assert(to.Extent() >= m && from.Extent() >= m);
        for (int k = 1; k <= m; ++k)
            to(k) = from(k);
    });
    destination.hidden = source.hidden;
}

void GrowSpread(Spread& spread, std::int32_t n, int& status)
{
    const int old = spread.shots.Allocated() ? spread.shots.Extent() : 0;
    if (n <= old)
        return;

    FArray<SpreadShot> shots;
    FArray<std::int32_t> calcFlags;
    if (!shots.Allocate(n) || !calcFlags.Allocate(n)) {
        status = kFailed; // the existing shots stay as they were
        return;
    }
    for (int i = 1; i <= old; ++i) {
        shots(i) = std::move(spread.shots(i));
        FreeSimpleInterpretation(shots(i));
        calcFlags(i) = spread.CALCFLAG.Contains(i) ? spread.CALCFLAG(i) : 0;
    }
    spread.shots = std::move(shots);
    spread.CALCFLAG = std::move(calcFlags);

    // The cubes are n x n x layers: after growing they no longer fit, so they go, and so
    // does the flag that would have the writer store them.
    spread.RECIP.Free();
    spread.XYVALUES.Free();
    spread.KOLOR.Free();
    spread.recipCubesInUse = false;
    status = 0;
}

void GrowPickCapacity(Spread& spread, std::int32_t n, int& status)
{
    status = 0;
    if (n <= spread.pickCapacity)
        return;
    const int shots = std::min(spread.shotCount, spread.shots.Extent());
    for (int i = 1; i <= shots; ++i) {
        GrowShotArrays(spread.shots(i), n, status);
        if (status != 0)
            return;
    }
    spread.pickCapacity = n;
}
