// Survey blocks of the project file: the Spread header, the calc flags, every shot's
// header and picks, and the reciprocal cubes.
#include <algorithm>
#include <cstring>

#include "support/array_stats.h"
#include "survey/project_blocks.h"
#include "survey/spread_storage.h"
#include "survey/stored_headers.h"

namespace {

constexpr float kNoSmallest = 1e20f;
constexpr float kNoLargest = -1e20f;
constexpr float kNotPlanned = 1e30f;
constexpr float kNoDelay = 1e20f;
constexpr std::int64_t kPickArrayCount = 12; // per shot, each of the pick capacity

// The model's and the section grid's arrays go with the project they belonged to.
void ReleaseModelAndGrid(LayeredModel& m, GrmSectionGrid& g)
{
    for (auto* a :
         {&m.IV1, &m.IV2, &m.ILEVL, &m.INCLBD, &m.LVFIX, &m.LAYER, &m.LXFIX, &m.LZFIX, &m.LVVFIX, &m.IPOINT})
        a->Free();
    for (auto* a : {&m.VBOD, &m.XVRT, &m.ZVRT, &m.VVRT, &m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH})
        a->Free();
    g.XGRM.Free();
    g.ZGRM.Free();
    g.VGRM.Free();
    m.NBOD = 0;
    m.NTOPO = 0;
    m.NFAULTS = 0;
    g.NLGRM = 0;
    g.NXGRM = 0;
}

BlockResult ReadMainHead(ProjectLoad& load)
{
    Spread& spread = load.objects.spread;
    int status = 0;
    FreeSpread(spread, status);
    spread.unitCaption = "(m)";
    SpreadHeaderImage image = StoreSpreadHeader(spread);
    if (BlockResult r = load.Read(image.data(), image.size()); r != BlockResult::Ok)
        return r;
    LoadSpreadHeader(image, spread);

    ReleaseModelAndGrid(load.objects.model, load.objects.grid);

    const std::int32_t n = spread.shotCount;
    if (n < 0 || spread.pickCapacity < 0)
        return BlockResult::ReadError;
    load.pickCapacity = spread.pickCapacity;

    // AllocSpread itself cannot refuse a count; check what it will make first.
    std::int64_t bytes = ProjectLoad::SaturatingProduct(n, sizeof(SpreadShot) + sizeof(std::int32_t));
    if (spread.layerCount > 0 && spread.recipCubesInUse) {
        const std::int64_t cube =
            ProjectLoad::SaturatingProduct(ProjectLoad::SaturatingProduct(n, n), spread.layerCount);
        bytes = ProjectLoad::SaturatingSum(bytes, ProjectLoad::SaturatingProduct(cube, 12));
    }
    if (!load.Reserve(bytes))
        return BlockResult::AllocError;
    // Every shot's header will make its pick arrays at the capacity: a capacity no file of
    // this length can fill is refused here, before counts built on it can overflow.
    const std::int64_t pickArrays = ProjectLoad::SaturatingProduct(
        ProjectLoad::SaturatingProduct(n, spread.pickCapacity), kPickArrayCount * sizeof(float));
    if (!load.CanReserve(pickArrays))
        return BlockResult::AllocError;
    status = 0;
    AllocSpread(spread, n, status);
    if (status != 0)
        return BlockResult::AllocError;

    load.pickArena = ArrayArena::Make(ArrayArena::BytesFor(
        static_cast<std::size_t>(n) * kPickArrayCount, static_cast<std::size_t>(spread.pickCapacity) * sizeof(float)));
    load.pickArraysSet.assign(static_cast<std::size_t>(n) + 1, 0);
    load.xyValuesRead = false;
    spread.projectName = load.fileTitle.substr(0, kProjectNameBytes);
    load.mainHeadRead = true;
    return BlockResult::Ok;
}

BlockResult ReadShotHead(ProjectLoad& load, SpreadShot& shot)
{
    shot.smallestPick = kNoSmallest;
    shot.largestPick = kNoLargest;
    shot.shotElevation = 0;
    shot.hidden = false;
    shot.plannedSpacing = kNotPlanned;
    shot.plannedLength = kNotPlanned;
    shot.picksPresent = true;
    // A payload shorter than the header overlays the image of the preset shot; a whole
    // one replaces every byte.
    ShotHeaderImage image;
    if (load.header.nbytes < static_cast<std::int64_t>(image.size()))
        image = StoreShotHeader(shot);
    if (BlockResult r = load.Read(image.data(), image.size()); r != BlockResult::Ok)
        return r;
    LoadShotHeader(image, shot);
    if (load.header.version < 2)
        shot.delay = kNoDelay;

    // Every per-pick loop runs to the pick count: it must fit the arrays made here.
    if (shot.pickCount < 0 || shot.pickCount > load.pickCapacity)
        return BlockResult::ReadError;
    bool made = true;
    ForEachPickArray(shot, [&](auto& a) { made = made && load.MakePickArray(a, load.pickCapacity); });
    load.pickArraysSet[static_cast<std::size_t>(load.header.index)] = 0;
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

constexpr int kGeolocE = 0;
constexpr int kGeolocN = 1;
constexpr int kOffsets = 3;
constexpr int kGeoloc = 9;
constexpr int kGeolocY = 10;

BlockResult ReadPickBlock(ProjectLoad& load, SpreadShot& shot, int which)
{
    if (!shot.GEOLOCE.Allocated())
        return BlockResult::ReadError; // no "SHOTHEAD" has made this shot's arrays
    std::uint16_t& set = load.pickArraysSet[static_cast<std::size_t>(load.header.index)];
    BlockResult r = BlockResult::Ok;
    int k = 0;
    ForEachPickArray(shot, [&](auto& a) {
        if (k++ != which)
            return;
        r = load.ReadArray(a);
        // The first block into an array: what its payload does not reach is zero, as
        // in an array made cleared; a later, shorter one leaves it as it was.
        const std::int64_t bytes = static_cast<std::int64_t>(a.ByteSize());
        const std::int64_t taken = std::clamp<std::int64_t>(load.header.nbytes, 0, bytes);
        if (r == BlockResult::Ok && !(set & (1u << which)) && taken < bytes)
            std::memset(reinterpret_cast<char*>(a.data()) + taken, 0,
                        static_cast<std::size_t>(bytes - taken));
        set |= static_cast<std::uint16_t>(1u << which);
    });
    if (r != BlockResult::Ok)
        return r;

    // Files without receiver positions of their own keep those of the trace file equal
    // to easting and northing; later "GEOLOC" and "GEOLOCY" blocks replace the copies.
    if (which == kGeolocE) {
        shot.GEOLOC = shot.GEOLOCE;
        set |= 1u << kGeoloc;
    } else if (which == kGeolocN) {
        shot.GEOLOCY = shot.GEOLOCN;
        set |= 1u << kGeolocY;
    } else if (which == kOffsets && !(shot.smallestPick < shot.largestPick))
        WidenMinMax(shot.OFFSETS.data(), shot.pickCount, shot.smallestPick, shot.largestPick);
    return BlockResult::Ok;
}

// Per-shot blocks address shot i by their index; the shot must exist in this file.
template <BlockResult (*Action)(ProjectLoad&, SpreadShot&)> BlockResult ForShot(ProjectLoad& load)
{
    Spread& spread = load.objects.spread;
    const std::int32_t i = load.header.index;
    if (!spread.shots.Allocated() || i < 1 || i > spread.shotCount || i > spread.shots.Extent())
        return BlockResult::ReadError;
    return Action(load, spread.shots(i));
}

template <int Which> BlockResult ReadPicks(ProjectLoad& load, SpreadShot& shot)
{
    return ReadPickBlock(load, shot, Which);
}

// Writers of the survey group.
bool WriteMainHead(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const SpreadHeaderImage head = StoreSpreadHeader(p.spread);
    return save.Write(tag, 1, 0, head.data(), head.size());
}

bool WriteShotHead(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t shot)
{
    const ShotHeaderImage image = StoreShotHeader(p.spread.shots(shot));
    return save.Write(tag, 2, shot, image.data(), image.size());
}

template <int Which>
bool WritePicks(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t shot)
{
    const SpreadShot& s = p.spread.shots(shot);
    int k = 0;
    bool ok = true;
    ForEachPickArray(s, [&](const auto& a) {
        if (k++ == Which)
            ok = save.WriteArray(tag, a, s.pickCount, shot);
    });
    return ok;
}

// The reciprocal cubes are kept only while they hold estimates.
template <auto Field> bool WriteCube(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const Spread& s = p.spread;
    if (!s.recipCubesInUse || s.layerCount <= 0)
        return true;
    return save.WriteArray(tag, s.*Field, std::int64_t{s.shotCount} * s.shotCount * s.layerCount);
}

// A per-pick block: read and written for shot i by the block's index.
template <int Which> constexpr BlockAction PickBlock(const char* tag)
{
    return {tag, false, ForShot<ReadPicks<Which>>, WritePicks<Which>, true};
}

const BlockAction kSurveyBlocks[] = {
    {"MAINHEAD", true, ReadMainHead, WriteMainHead},
    {"CALCFLAG", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.CALCFLAG); },
     [](ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t) {
         return save.WriteArray(tag, p.spread.CALCFLAG, p.spread.shotCount);
     }},
    {"SHOTHEAD", false, ForShot<ReadShotHead>, WriteShotHead, true},
    PickBlock<0>("GEOLOCE"),
    PickBlock<1>("GEOLOCN"),
    PickBlock<2>("GEOLOCZ"),
    PickBlock<3>("OFFSETS"),
    PickBlock<4>("OFFLINES"),
    PickBlock<5>("TRTIMES"),
    PickBlock<6>("SYNTIMES"),
    PickBlock<7>("ILAYER"),
    PickBlock<8>("MapLoc"),
    PickBlock<9>("GEOLOC"),
    PickBlock<10>("GEOLOCY"),
    PickBlock<11>("LMASK"),
    {"RECIP", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.RECIP); },
     WriteCube<&Spread::RECIP>},
    {"XYVALUES", false,
     [](ProjectLoad& l) {
         l.xyValuesRead = true;
         return l.ReadArray(l.objects.spread.XYVALUES);
     },
     WriteCube<&Spread::XYVALUES>},
    {"KOLOR", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.KOLOR); },
     WriteCube<&Spread::KOLOR>},
};

} // namespace

void ClearUnsetPickArrays(ProjectLoad& load)
{
    Spread& spread = load.objects.spread;
    if (!spread.shots.Allocated())
        return;
    const int shots = std::min<int>(spread.shots.Extent(), static_cast<int>(load.pickArraysSet.size()) - 1);
    for (int i = 1; i <= shots; ++i) {
        int k = 0;
        ForEachPickArray(spread.shots(i), [&](auto& a) {
            if (a.Allocated() && !(load.pickArraysSet[static_cast<std::size_t>(i)] & (1u << k)))
                a.Fill(0);
            ++k;
        });
    }
}

BlockTable SurveyBlocks()
{
    return kSurveyBlocks;
}
