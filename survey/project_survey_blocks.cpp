// Survey blocks of the project file: the Spread header, the calc flags, every shot's
// header and picks, and the reciprocal cubes.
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

const char* const kPickTags[] = {"GEOLOCE",  "GEOLOCN", "GEOLOCZ", "OFFSETS", "OFFLINES", "TRTIMES",
                                 "SYNTIMES", "ILAYER",  "MapLoc",  "GEOLOC",  "GEOLOCY",  "LMASK"};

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
    status = 0;
    AllocSpread(spread, n, status);
    if (status != 0)
        return BlockResult::AllocError;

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
    ShotHeaderImage image = StoreShotHeader(shot);
    if (BlockResult r = load.Read(image.data(), image.size()); r != BlockResult::Ok)
        return r;
    LoadShotHeader(image, shot);
    if (load.header.version < 2)
        shot.delay = kNoDelay;

    // Every per-pick loop runs to the pick count: it must fit the arrays made here.
    if (shot.pickCount < 0 || shot.pickCount > load.pickCapacity)
        return BlockResult::ReadError;
    bool made = true;
    ForEachPickArray(shot, [&](auto& a) { made = made && load.Make(a, load.pickCapacity); });
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

BlockResult ReadPickBlock(ProjectLoad& load, SpreadShot& shot, int which)
{
    if (!shot.GEOLOCE.Allocated())
        return BlockResult::ReadError; // no "SHOTHEAD" has made this shot's arrays
    BlockResult r = BlockResult::Ok;
    int k = 0;
    ForEachPickArray(shot, [&](auto& a) {
        if (k++ == which)
            r = load.ReadArray(a);
    });
    if (r != BlockResult::Ok)
        return r;

    // Files without receiver positions of their own keep those of the trace file equal
    // to easting and northing; later "GEOLOC" and "GEOLOCY" blocks replace the copies.
    if (which == 0)
        shot.GEOLOC = shot.GEOLOCE;
    else if (which == 1)
        shot.GEOLOCY = shot.GEOLOCN;
    else if (which == 3 && !(shot.smallestPick < shot.largestPick))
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

const BlockAction kSurveyBlocks[] = {
    {"MAINHEAD", true, ReadMainHead},
    {"CALCFLAG", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.CALCFLAG); }},
    {"SHOTHEAD", false, ForShot<ReadShotHead>},
    {"GEOLOCE", false, ForShot<ReadPicks<0>>},
    {"GEOLOCN", false, ForShot<ReadPicks<1>>},
    {"GEOLOCZ", false, ForShot<ReadPicks<2>>},
    {"OFFSETS", false, ForShot<ReadPicks<3>>},
    {"OFFLINES", false, ForShot<ReadPicks<4>>},
    {"TRTIMES", false, ForShot<ReadPicks<5>>},
    {"SYNTIMES", false, ForShot<ReadPicks<6>>},
    {"ILAYER", false, ForShot<ReadPicks<7>>},
    {"MapLoc", false, ForShot<ReadPicks<8>>},
    {"GEOLOC", false, ForShot<ReadPicks<9>>},
    {"GEOLOCY", false, ForShot<ReadPicks<10>>},
    {"LMASK", false, ForShot<ReadPicks<11>>},
    {"RECIP", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.RECIP); }},
    {"XYVALUES", false,
     [](ProjectLoad& l) {
         l.xyValuesRead = true;
         return l.ReadArray(l.objects.spread.XYVALUES);
     }},
    {"KOLOR", false, [](ProjectLoad& l) { return l.ReadArray(l.objects.spread.KOLOR); }},
};

} // namespace

const BlockAction* FindSurveyBlock(const std::string& tag)
{
    return FindBlockAction(kSurveyBlocks, tag);
}

bool WriteSurveyBlocks(ProjectSave& save, const ProjectData& objects)
{
    const Spread& spread = objects.spread;
    const SpreadHeaderImage head = StoreSpreadHeader(spread);
    if (!save.Write("MAINHEAD", 1, 0, head.data(), head.size()))
        return false;
    const std::int32_t n = spread.shotCount;
    if (!save.WriteArray("CALCFLAG", spread.CALCFLAG, n))
        return false;
    for (std::int32_t i = 1; i <= n; ++i) {
        const SpreadShot& shot = spread.shots(i);
        const ShotHeaderImage image = StoreShotHeader(shot);
        if (!save.Write("SHOTHEAD", 2, i, image.data(), image.size()))
            return false;
        int k = 0;
        bool ok = true;
        ForEachPickArray(
            shot, [&](const auto& a) { ok = ok && save.WriteArray(kPickTags[k++], a, shot.pickCount, i); });
        if (!ok)
            return false;
    }
    if (spread.recipCubesInUse && spread.layerCount > 0) {
        const std::int64_t cube = std::int64_t{n} * n * spread.layerCount;
        if (!save.WriteArray("RECIP", spread.RECIP, cube) ||
            !save.WriteArray("XYVALUES", spread.XYVALUES, cube) ||
            !save.WriteArray("KOLOR", spread.KOLOR, cube))
            return false;
    }
    return true;
}
