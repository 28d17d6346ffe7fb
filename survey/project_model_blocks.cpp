// Model, topography, fault and section-grid blocks of the project file.
#include <algorithm>
#include <cmath>

#include "survey/project_blocks.h"

namespace {

constexpr std::int32_t kTrue = -1;
constexpr float kGuardFar = 1e11f;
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
    const float x[4] = {kGuardFar, kGuardFar, -kGuardFar, -kGuardFar};
    const float z[4] = {m.ZTOPO(n), -kGuardFar, -kGuardFar, m.ZTOPO(1)};
    for (int k = 0; k < 4; ++k) {
        m.XTOPO(n + 1 + k) = x[k];
        m.ZTOPO(n + 1 + k) = z[k];
    }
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

const BlockAction kModelBlocks[] = {
    {"VBKG", false, [](ProjectLoad& l) { return l.ReadValue(l.objects.model.VBKG); }},
    {"NBOD", false, ReadBodyCount},
    {"VBOD", false, ReadModelArray<&LayeredModel::VBOD>},
    {"IV1", false, ReadModelArray<&LayeredModel::IV1>},
    {"IV2", false, ReadLastVertices},
    {"ILEVL", false, ReadModelArray<&LayeredModel::ILEVL>},
    {"INCLBD", false, ReadModelArray<&LayeredModel::INCLBD>},
    {"LVFIX", false, ReadModelArray<&LayeredModel::LVFIX>},
    {"LAYER", false, ReadModelArray<&LayeredModel::LAYER>},
    {"XVRT", false, ReadModelArray<&LayeredModel::XVRT>},
    {"ZVRT", false, ReadModelArray<&LayeredModel::ZVRT>},
    {"VVRT", false, ReadModelArray<&LayeredModel::VVRT>},
    {"LXFIX", false, ReadModelArray<&LayeredModel::LXFIX>},
    {"LZFIX", false, ReadModelArray<&LayeredModel::LZFIX>},
    {"LVVFIX", false, ReadModelArray<&LayeredModel::LVVFIX>},
    {"IPOINT", false, ReadVertexLocks},
    {"NTOPO", false, ReadStationCount},
    {"XTOPO", false, ReadStationPositions},
    {"ZTOPO", false, ReadStations<&LayeredModel::ZTOPO>},
    {"XEAST", false, ReadModelArray<&LayeredModel::XEAST>},
    {"YNORTH", false, ReadModelArray<&LayeredModel::YNORTH>},
    {"NFAULTS", false, ReadFaultCount},
    {"FAULTPOS", false, ReadModelArray<&LayeredModel::FAULTPOS>},
    {"NLGRM", false, [](ProjectLoad& l) { return ReadCount(l, l.objects.grid.NLGRM); }},
    {"NXGRM", false, ReadGridPointCount},
    {"XGRM", false, ReadGridArray<&GrmSectionGrid::XGRM>},
    {"ZGRM", false, ReadGridArray<&GrmSectionGrid::ZGRM>},
    {"VGRM", false, ReadGridArray<&GrmSectionGrid::VGRM>},
};

} // namespace

const BlockAction* FindModelBlock(const std::string& tag)
{
    return FindBlockAction(kModelBlocks, tag);
}

bool WriteModelBlocks(ProjectSave& save, const ProjectData& objects)
{
    const LayeredModel& m = objects.model;
    const GrmSectionGrid& g = objects.grid;
    if (!save.WriteValue("VBKG", m.VBKG))
        return false;
    if (m.NBOD > 0) {
        const std::int64_t nb = m.NBOD;
        const std::int64_t v = m.IV2(m.NBOD);
        // The layer tools leave the column velocities at their old size when they add
        // bodies; store what exists rather than read past it.
        const std::int64_t columns = (nb + 1) * m.IV2(1);
        const std::int64_t vvrt = std::min<std::int64_t>(columns, m.VVRT.size());
        const std::int64_t lvvfix = std::min<std::int64_t>(columns, m.LVVFIX.size());
        const bool ok = save.WriteValue("NBOD", m.NBOD) && save.WriteArray("VBOD", m.VBOD, nb) &&
                        save.WriteArray("IV1", m.IV1, nb) && save.WriteArray("IV2", m.IV2, nb) &&
                        save.WriteArray("ILEVL", m.ILEVL, nb) && save.WriteArray("INCLBD", m.INCLBD, nb) &&
                        save.WriteArray("LVFIX", m.LVFIX, nb + 1) && save.WriteArray("LAYER", m.LAYER, nb) &&
                        save.WriteArray("XVRT", m.XVRT, v) && save.WriteArray("ZVRT", m.ZVRT, v) &&
                        save.WriteArray("VVRT", m.VVRT, vvrt) && save.WriteArray("LXFIX", m.LXFIX, v) &&
                        save.WriteArray("LZFIX", m.LZFIX, v) && save.WriteArray("LVVFIX", m.LVVFIX, lvvfix) &&
                        save.WriteArray("IPOINT", m.IPOINT, v);
        if (!ok)
            return false;
    }
    if (m.NTOPO > 0) {
        const bool ok = save.WriteValue("NTOPO", m.NTOPO) && save.WriteArray("XTOPO", m.XTOPO, m.NTOPO) &&
                        save.WriteArray("ZTOPO", m.ZTOPO, m.NTOPO) &&
                        save.WriteArray("XEAST", m.XEAST, m.NTOPO) &&
                        save.WriteArray("YNORTH", m.YNORTH, m.NTOPO);
        if (!ok)
            return false;
    }
    if (m.NFAULTS > 0 &&
        !(save.WriteValue("NFAULTS", m.NFAULTS) && save.WriteArray("FAULTPOS", m.FAULTPOS, m.NFAULTS)))
        return false;
    if (g.NLGRM > 0 && !save.WriteValue("NLGRM", g.NLGRM))
        return false;
    if (g.NXGRM > 0) {
        const std::int64_t cells = std::int64_t{g.NXGRM} * (g.NLGRM > 0 ? g.NLGRM : 0);
        const bool ok = save.WriteValue("NXGRM", g.NXGRM) && save.WriteArray("XGRM", g.XGRM, g.NXGRM) &&
                        save.WriteArray("ZGRM", g.ZGRM, cells) && save.WriteArray("VGRM", g.VGRM, cells);
        if (!ok)
            return false;
    }
    return true;
}
