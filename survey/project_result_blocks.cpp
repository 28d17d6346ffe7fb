// Interpretation result blocks of the project file: the CompositeSection group (and the
// averaged section's header, which is read but never written) and the TimeInterceptResults
// group.
#include <array>
#include <cstring>

#include "survey/project_blocks.h"

namespace {

constexpr std::size_t kResultHeadBytes = 24;
using ResultHead = std::array<unsigned char, kResultHeadBytes>;

void Put(ResultHead& h, int at, const void* value)
{
    std::memcpy(h.data() + at, value, 4);
}
void Get(const ResultHead& h, int at, void* value)
{
    std::memcpy(value, h.data() + at, 4);
}

ResultHead StoreSectionHead(const CompositeSection& s)
{
    ResultHead h{};
    const std::int32_t valid = s.DDVALID ? -1 : 0;
    Put(h, 0, &valid);
    Put(h, 4, &s.DDNL);
    Put(h, 8, &s.DDNP);
    Put(h, 12, &s.DDSTEP);
    Put(h, 16, &s.DDXFIRST);
    Put(h, 20, &s.DDXLAST);
    return h;
}

void LoadSectionHead(const ResultHead& h, CompositeSection& s)
{
    std::int32_t valid = 0;
    Get(h, 0, &valid);
    s.DDVALID = (valid & 1) != 0;
    Get(h, 4, &s.DDNL);
    Get(h, 8, &s.DDNP);
    Get(h, 12, &s.DDSTEP);
    Get(h, 16, &s.DDXFIRST);
    Get(h, 20, &s.DDXLAST);
}

// Header read: the nine arrays sized from NP and NL, whatever the valid flag says.
BlockResult ReadSectionHead(ProjectLoad& load, CompositeSection& s, bool& sized)
{
    ResultHead h = StoreSectionHead(s);
    if (BlockResult r = load.Read(h.data(), h.size()); r != BlockResult::Ok)
        return r;
    LoadSectionHead(h, s);
    if (s.DDNP < 0 || s.DDNL < 0)
        return BlockResult::ReadError;
    const std::int64_t np = s.DDNP, nl = s.DDNL;
    const bool made = load.Make(s.DDPOS, np) && load.Make(s.DDTD, np, nl) && load.Make(s.DDDPTH, np, nl) &&
                      load.Make(s.DDVEL, np, nl + 1) && load.Make(s.DDVAVG, nl) &&
                      load.Make(s.DDTDE, np, nl) && load.Make(s.DDDERR, np, nl) &&
                      load.Make(s.DDVELE, np, nl + 1) && load.Make(s.DDNAVG, nl);
    sized = made;
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

BlockResult ReadInterceptHead(ProjectLoad& load)
{
    TimeInterceptResults& t = load.objects.timeIntercepts;
    ResultHead h{};
    const std::int32_t valid = t.ResultsValid ? -1 : 0;
    Put(h, 0, &valid);
    Put(h, 4, &t.LayerCount);
    Put(h, 8, &t.RowCount);
    if (BlockResult r = load.Read(h.data(), h.size()); r != BlockResult::Ok)
        return r;
    std::int32_t stored = 0;
    Get(h, 0, &stored);
    t.ResultsValid = (stored & 1) != 0;
    Get(h, 4, &t.LayerCount);
    Get(h, 8, &t.RowCount);
    if (t.LayerCount < 0 || t.RowCount < 0)
        return BlockResult::ReadError;
    const std::int64_t m = t.RowCount, c = std::int64_t{t.LayerCount} + 1;
    const bool made = load.Make(t.NVFLAT, c) && load.Make(t.VELFLAT, m, c) && load.Make(t.POSFLAT, m, c) &&
                      load.Make(t.POSFIRST, m, c) && load.Make(t.POSLAST, m, c) && load.Make(t.POSC, m, c) &&
                      load.Make(t.TDEPTH, m, c) && load.Make(t.DEPTH, m, c) && load.Make(t.FLATT1, m, c) &&
                      load.Make(t.FLATT2, m, c) && load.Make(t.FlatRowMask, m, c);
    load.interceptsSized = made;
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

// Every reader of the flat-layer tables walks rows 1..NVFLAT(c) of column c.
BlockResult ReadRowCounts(ProjectLoad& load)
{
    TimeInterceptResults& t = load.objects.timeIntercepts;
    if (BlockResult r = load.ReadArray(t.NVFLAT); r != BlockResult::Ok)
        return r;
    for (int c = 1; c <= t.NVFLAT.Extent(); ++c)
        if (t.NVFLAT(c) < 0 || t.NVFLAT(c) > t.RowCount)
            return BlockResult::ReadError;
    return BlockResult::Ok;
}

// An array block is only taken after its header block has sized the arrays in this file.
template <typename T, int R> BlockResult ReadSized(ProjectLoad& load, bool sized, FArray<T, R>& array)
{
    if (!sized)
        return load.header.nbytes == 0 ? BlockResult::Ok : BlockResult::ReadError;
    return load.ReadArray(array);
}

template <auto Field> BlockResult ReadSectionArray(ProjectLoad& load)
{
    return ReadSized(load, load.compositeSized, load.objects.composite.*Field);
}

template <auto Field> BlockResult ReadInterceptArray(ProjectLoad& load)
{
    return ReadSized(load, load.interceptsSized, load.objects.timeIntercepts.*Field);
}

BlockResult ReadSectionVelocities(ProjectLoad& load)
{
    ProjectData& o = load.objects;
    const BlockResult r = ReadSectionArray<&CompositeSection::DDVEL>(load);
    if (r == BlockResult::Ok && load.services.scaleVelocityAxis)
        load.services.scaleVelocityAxis(o.velocityFrame, o.composite);
    return r;
}

const BlockAction kResultBlocks[] = {
    {"DDHEAD", true,
     [](ProjectLoad& l) { return ReadSectionHead(l, l.objects.composite, l.compositeSized); }},
    {"DDAVHEAD", true,
     [](ProjectLoad& l) { return ReadSectionHead(l, l.objects.averaged, l.averagedSized); }},
    {"DDPOS", false, ReadSectionArray<&CompositeSection::DDPOS>},
    {"DDTD", false, ReadSectionArray<&CompositeSection::DDTD>},
    {"DDDPTH", false, ReadSectionArray<&CompositeSection::DDDPTH>},
    {"DDVEL", false, ReadSectionVelocities},
    {"DDVAVG", false, ReadSectionArray<&CompositeSection::DDVAVG>},
    {"DDTDE", false, ReadSectionArray<&CompositeSection::DDTDE>},
    {"DDDERR", false, ReadSectionArray<&CompositeSection::DDDERR>},
    {"DDVELE", false, ReadSectionArray<&CompositeSection::DDVELE>},
    {"DDNAVG", false, ReadSectionArray<&CompositeSection::DDNAVG>},
    {"TDHEAD", true, ReadInterceptHead},
    {"NVFLAT", false,
     [](ProjectLoad& l) {
         return l.interceptsSized ? ReadRowCounts(l) : ReadSized(l, false, l.objects.timeIntercepts.NVFLAT);
     }},
    {"VELFLAT", false, ReadInterceptArray<&TimeInterceptResults::VELFLAT>},
    {"POSFLAT", false, ReadInterceptArray<&TimeInterceptResults::POSFLAT>},
    {"POSFIRST", false, ReadInterceptArray<&TimeInterceptResults::POSFIRST>},
    {"POSLAST", false, ReadInterceptArray<&TimeInterceptResults::POSLAST>},
    {"POSC", false, ReadInterceptArray<&TimeInterceptResults::POSC>},
    {"TDEPTH", false, ReadInterceptArray<&TimeInterceptResults::TDEPTH>},
    {"DEPTH", false, ReadInterceptArray<&TimeInterceptResults::DEPTH>},
    {"FLATT1", false, ReadInterceptArray<&TimeInterceptResults::FLATT1>},
    {"FLATT2", false, ReadInterceptArray<&TimeInterceptResults::FLATT2>},
};

} // namespace

const BlockAction* FindResultBlock(const std::string& tag)
{
    return FindBlockAction(kResultBlocks, tag);
}

bool WriteResultBlocks(ProjectSave& save, const ProjectData& o)
{
    const CompositeSection& s = o.composite;
    if (s.DDVALID) {
        const ResultHead head = StoreSectionHead(s);
        const std::int64_t np = s.DDNP, nl = s.DDNL;
        const bool ok =
            save.Write("DDHEAD", 1, 0, head.data(), head.size()) && save.WriteArray("DDPOS", s.DDPOS, np) &&
            save.WriteArray("DDTD", s.DDTD, np * nl) && save.WriteArray("DDDPTH", s.DDDPTH, np * nl) &&
            save.WriteArray("DDVEL", s.DDVEL, np * (nl + 1)) && save.WriteArray("DDVAVG", s.DDVAVG, nl) &&
            save.WriteArray("DDTDE", s.DDTDE, np * nl) && save.WriteArray("DDDERR", s.DDDERR, np * nl) &&
            save.WriteArray("DDVELE", s.DDVELE, np * (nl + 1)) && save.WriteArray("DDNAVG", s.DDNAVG, nl) &&
            save.Write("TVAXES", 1, 0, &o.velocityFrame, kGraphFrameStoredBytes);
        if (!ok)
            return false;
    }
    const TimeInterceptResults& t = o.timeIntercepts;
    if (t.ResultsValid && t.RowCount > 0 && t.LayerCount >= 0) {
        ResultHead head{}; // the 12 bytes after the counts are reserved: written as zeros
        const std::int32_t valid = -1;
        Put(head, 0, &valid);
        Put(head, 4, &t.LayerCount);
        Put(head, 8, &t.RowCount);
        const std::int64_t c = std::int64_t{t.LayerCount} + 1, cells = t.RowCount * c;
        const bool ok =
            save.Write("TDHEAD", 1, 0, head.data(), head.size()) && save.WriteArray("NVFLAT", t.NVFLAT, c) &&
            save.WriteArray("VELFLAT", t.VELFLAT, cells) && save.WriteArray("POSFLAT", t.POSFLAT, cells) &&
            save.WriteArray("POSFIRST", t.POSFIRST, cells) && save.WriteArray("POSLAST", t.POSLAST, cells) &&
            save.WriteArray("POSC", t.POSC, cells) && save.WriteArray("TDEPTH", t.TDEPTH, cells) &&
            save.WriteArray("DEPTH", t.DEPTH, cells) && save.WriteArray("FLATT1", t.FLATT1, cells) &&
            save.WriteArray("FLATT2", t.FLATT2, cells);
        if (!ok)
            return false;
    }
    return true;
}
