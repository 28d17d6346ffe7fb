// Model, topography, fault and section-grid blocks of the project file.
#include <algorithm>
#include <cmath>

#include "survey/project_blocks.h"
#include "survey/station_closure.h"

namespace {

constexpr std::int32_t kTrue = -1;
constexpr float kBlank = 1e20f;
constexpr int kFewestOutlineVertices = 3; // a closed polygon

// Body count read: the per-body arrays; every velocity free until "LVFIX" says otherwise.
BlockResult ReadBodyCount(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    m.NFAULTS = 0;
    m.faultCapacity = 0;
    m.FAULTPOS.Free();
    if (BlockResult r = load.ReadValue(m.NBOD); r != BlockResult::Ok)
        return r;
    if (m.NBOD < 0)
        return BlockResult::ReadError;
    const bool made = load.Make(m.IV1, m.NBOD) && load.Make(m.IV2, m.NBOD) && load.Make(m.VBOD, m.NBOD) &&
                      load.Make(m.ILEVL, m.NBOD) && load.Make(m.INCLBD, m.NBOD) &&
                      load.Make(m.LAYER, m.NBOD) && load.MakeFromZero(m.LVFIX, m.NBOD);
    if (!made)
        return BlockResult::AllocError;
    m.LVFIX.Fill(kTrue);
    return BlockResult::Ok;
}

// Last vertices read: they size the vertex arrays, and must describe closed outlines that
// follow one another inside them, since every body walk trusts IV1 and IV2.
BlockResult ReadLastVertices(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    if (BlockResult r = load.ReadArray(m.IV2); r != BlockResult::Ok)
        return r;
    if (m.NBOD < 1 || !m.IV1.Allocated())
        return BlockResult::ReadError;
    const std::int32_t v = m.IV2(m.NBOD);
    const std::int32_t c = m.IV2(1);
    for (int k = 1; k <= m.NBOD; ++k) {
        const std::int64_t length = std::int64_t{m.IV2(k)} - m.IV1(k) + 1;
        if (m.IV1(k) < 1 || length < kFewestOutlineVertices || m.IV2(k) > v ||
            (k > 1 && m.IV1(k) <= m.IV2(k - 1)))
            return BlockResult::ReadError;
    }
    const std::int64_t columns = (std::int64_t{m.NBOD} + 1) * c;
    const bool made = load.Make(m.XVRT, v) && load.Make(m.ZVRT, v) && load.Make(m.LXFIX, v) &&
                      load.Make(m.LZFIX, v) && load.Make(m.IPOINT, v) && load.Make(m.VVRT, columns) &&
                      load.Make(m.LVVFIX, columns);
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

// A vertex can only be locked to a vertex that exists.
BlockResult ReadVertexLocks(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    if (BlockResult r = load.ReadArray(m.IPOINT); r != BlockResult::Ok)
        return r;
    const int v = m.IPOINT.Allocated() ? m.IPOINT.Extent() : 0;
    for (int i = 1; i <= v; ++i)
        if (m.IPOINT(i) < 1 || m.IPOINT(i) > v)
            return BlockResult::ReadError;
    return BlockResult::Ok;
}

BlockResult ReadStationCount(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    if (BlockResult r = load.ReadValue(m.NTOPO); r != BlockResult::Ok)
        return r;
    if (m.NTOPO < 0)
        return BlockResult::ReadError;
    const std::int64_t room = std::int64_t{m.NTOPO} + 4;
    const bool made = load.Make(m.XTOPO, room) && load.Make(m.ZTOPO, room) && load.Make(m.XEAST, room) &&
                      load.Make(m.YNORTH, room);
    if (!made)
        return BlockResult::AllocError;
    // Stations without map coordinates of their own (no "XEAST" or "YNORTH" block) have none.
    m.XEAST.Fill(kBlank);
    m.YNORTH.Fill(kBlank);
    return BlockResult::Ok;
}

// The file keeps the stations only; the four entries after them close the surface into
// a polygon around everything below it, as every station table must.
void CloseSurface(LayeredModel& m)
{
    const int n = m.NTOPO;
    if (n < 1 || m.XTOPO.Extent() < n + 4 || m.ZTOPO.Extent() < n + 4)
        return;
    WriteStationClosure(m);
}

BlockResult ReadFaultCount(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    if (BlockResult r = load.ReadValue(m.NFAULTS); r != BlockResult::Ok)
        return r;
    if (m.NFAULTS < 0)
        return BlockResult::ReadError;
    const std::int64_t capacity = 2 * std::int64_t{m.NFAULTS} + 1;
    if (!load.Make(m.FAULTPOS, capacity))
        return BlockResult::AllocError;
    m.faultCapacity = static_cast<std::int32_t>(capacity);
    return BlockResult::Ok;
}

BlockResult ReadGridPointCount(ProjectLoad& load)
{
    GrmSectionGrid& g = load.objects.grid;
    // The grid is made once per project: a second point count finds it made.
    if (g.XGRM.Allocated() || g.ZGRM.Allocated() || g.VGRM.Allocated())
        return BlockResult::AllocError;
    if (BlockResult r = load.ReadValue(g.NXGRM); r != BlockResult::Ok)
        return r;
    if (g.NXGRM < 0)
        return BlockResult::ReadError;
    const bool made = load.Make(g.XGRM, g.NXGRM) && load.Make(g.ZGRM, g.NXGRM, g.NLGRM) &&
                      load.Make(g.VGRM, g.NXGRM, g.NLGRM);
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

BlockResult ReadCount(ProjectLoad& load, std::int32_t& count)
{
    if (BlockResult r = load.ReadValue(count); r != BlockResult::Ok)
        return r;
    return count < 0 ? BlockResult::ReadError : BlockResult::Ok;
}

template <auto Field> BlockResult ReadModelArray(ProjectLoad& load)
{
    return load.ReadArray(load.objects.model.*Field);
}

template <auto Field> BlockResult ReadGridArray(ProjectLoad& load)
{
    return load.ReadArray(load.objects.grid.*Field);
}

// Station positions and elevations: each time the surface's closing entries follow them.
template <auto Field> BlockResult ReadStations(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    const BlockResult r = load.ReadArray(m.*Field);
    if (r == BlockResult::Ok)
        CloseSurface(m);
    return r;
}

// Stations lie in order along the line: every search of the station table relies on it.
BlockResult ReadStationPositions(ProjectLoad& load)
{
    LayeredModel& m = load.objects.model;
    const BlockResult r = ReadStations<&LayeredModel::XTOPO>(load);
    if (r != BlockResult::Ok || !m.XTOPO.Allocated())
        return r;
    const int n = std::min(m.NTOPO, m.XTOPO.Extent());
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(m.XTOPO(i)) || (i > 1 && !(m.XTOPO(i) >= m.XTOPO(i - 1))))
            return BlockResult::ReadError;
    return BlockResult::Ok;
}

// Writers of the model group. Each group of blocks is written only when its count is
// positive; the counts V and C are taken from IV2 at the time of writing.

bool WriteBackground(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return save.WriteValue(tag, p.model.VBKG);
}

template <auto Count, typename Record> bool WriteCount(ProjectSave& save, const Record& r, const char* tag)
{
    return r.*Count <= 0 || save.WriteValue(tag, r.*Count);
}

bool WriteBodyCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteCount<&LayeredModel::NBOD>(save, p.model, tag);
}

enum class BodyExtent { Bodies, BodiesAndBackground, Vertices, Columns };

// An array of the bodies, sized by what it belongs to. The layer tools leave the column
// velocities at their old size when they add bodies; what exists is stored rather than
// read past.
template <auto Field, BodyExtent Extent>
bool WriteBodyArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const LayeredModel& m = p.model;
    if (m.NBOD <= 0)
        return true;
    const std::int64_t nb = m.NBOD;
    std::int64_t count = nb;
    if (Extent == BodyExtent::BodiesAndBackground)
        count = nb + 1;
    else if (Extent == BodyExtent::Vertices)
        count = m.IV2(m.NBOD);
    else if (Extent == BodyExtent::Columns)
        count = std::min<std::int64_t>((nb + 1) * m.IV2(1), (m.*Field).size());
    return save.WriteArray(tag, m.*Field, count);
}

bool WriteStationCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteCount<&LayeredModel::NTOPO>(save, p.model, tag);
}

template <auto Field>
bool WriteStationArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return p.model.NTOPO <= 0 || save.WriteArray(tag, p.model.*Field, p.model.NTOPO);
}

bool WriteFaultCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteCount<&LayeredModel::NFAULTS>(save, p.model, tag);
}

bool WriteFaults(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return p.model.NFAULTS <= 0 || save.WriteArray(tag, p.model.FAULTPOS, p.model.NFAULTS);
}

bool WriteBoundaryCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteCount<&GrmSectionGrid::NLGRM>(save, p.grid, tag);
}

bool WriteGridPointCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteCount<&GrmSectionGrid::NXGRM>(save, p.grid, tag);
}

// "NLGRM" and "NXGRM" are tested apart: a grid with points but no boundaries has empty
// elevation and velocity blocks.
template <auto Field, bool PerBoundary>
bool WriteGridArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const GrmSectionGrid& g = p.grid;
    if (g.NXGRM <= 0)
        return true;
    const std::int64_t count = PerBoundary ? std::int64_t{g.NXGRM} * (g.NLGRM > 0 ? g.NLGRM : 0) : g.NXGRM;
    return save.WriteArray(tag, g.*Field, count);
}

template <auto Field, BodyExtent Extent> constexpr BlockAction BodyBlock(const char* tag)
{
    return {tag, false, ReadModelArray<Field>, WriteBodyArray<Field, Extent>};
}

const BlockAction kModelBlocks[] = {
    {"VBKG", false, [](ProjectLoad& l) { return l.ReadValue(l.objects.model.VBKG); }, WriteBackground},
    {"NBOD", false, ReadBodyCount, WriteBodyCount},
    BodyBlock<&LayeredModel::VBOD, BodyExtent::Bodies>("VBOD"),
    BodyBlock<&LayeredModel::IV1, BodyExtent::Bodies>("IV1"),
    {"IV2", false, ReadLastVertices, WriteBodyArray<&LayeredModel::IV2, BodyExtent::Bodies>},
    BodyBlock<&LayeredModel::ILEVL, BodyExtent::Bodies>("ILEVL"),
    BodyBlock<&LayeredModel::INCLBD, BodyExtent::Bodies>("INCLBD"),
    BodyBlock<&LayeredModel::LVFIX, BodyExtent::BodiesAndBackground>("LVFIX"),
    BodyBlock<&LayeredModel::LAYER, BodyExtent::Bodies>("LAYER"),
    BodyBlock<&LayeredModel::XVRT, BodyExtent::Vertices>("XVRT"),
    BodyBlock<&LayeredModel::ZVRT, BodyExtent::Vertices>("ZVRT"),
    BodyBlock<&LayeredModel::VVRT, BodyExtent::Columns>("VVRT"),
    BodyBlock<&LayeredModel::LXFIX, BodyExtent::Vertices>("LXFIX"),
    BodyBlock<&LayeredModel::LZFIX, BodyExtent::Vertices>("LZFIX"),
    BodyBlock<&LayeredModel::LVVFIX, BodyExtent::Columns>("LVVFIX"),
    {"IPOINT", false, ReadVertexLocks, WriteBodyArray<&LayeredModel::IPOINT, BodyExtent::Vertices>},
    {"NTOPO", false, ReadStationCount, WriteStationCount},
    {"XTOPO", false, ReadStationPositions, WriteStationArray<&LayeredModel::XTOPO>},
    {"ZTOPO", false, ReadStations<&LayeredModel::ZTOPO>, WriteStationArray<&LayeredModel::ZTOPO>},
    {"XEAST", false, ReadModelArray<&LayeredModel::XEAST>, WriteStationArray<&LayeredModel::XEAST>},
    {"YNORTH", false, ReadModelArray<&LayeredModel::YNORTH>, WriteStationArray<&LayeredModel::YNORTH>},
    {"NFAULTS", false, ReadFaultCount, WriteFaultCount},
    {"FAULTPOS", false, ReadModelArray<&LayeredModel::FAULTPOS>, WriteFaults},
    {"NLGRM", false, [](ProjectLoad& l) { return ReadCount(l, l.objects.grid.NLGRM); }, WriteBoundaryCount},
    {"NXGRM", false, ReadGridPointCount, WriteGridPointCount},
    {"XGRM", false, ReadGridArray<&GrmSectionGrid::XGRM>, WriteGridArray<&GrmSectionGrid::XGRM, false>},
    {"ZGRM", false, ReadGridArray<&GrmSectionGrid::ZGRM>, WriteGridArray<&GrmSectionGrid::ZGRM, true>},
    {"VGRM", false, ReadGridArray<&GrmSectionGrid::VGRM>, WriteGridArray<&GrmSectionGrid::VGRM, true>},
};

} // namespace

BlockTable ModelBlocks()
{
    return kModelBlocks;
}
