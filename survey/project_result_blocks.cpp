// Interpretation result blocks of the project file: the CompositeSection group (and the
// averaged section's header, which is read but never written) and the TimeInterceptResults
// group.
#include <array>
#include <cstring>

#include "survey/project_blocks.h"

namespace {

// Six 4-byte slots. The section header fills all of them; the time/intercept header uses only the
// first three and leaves the remaining 12 bytes zero.
constexpr std::size_t kResultHeadBytes = 24;
using ResultHead = std::array<unsigned char, kResultHeadBytes>;

// Copies exactly 4 bytes at byte offset at, so the value must be a 4-byte int32 or float; the
// offsets used here run from 0 to 20. Get is the mirror copy.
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
    // The valid flag is stored as a logical word, -1 or 0. The loaders test bit 0 only, so a
    // stored 1 or -1 reads as true and 2 reads as false.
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
    // The image starts from the section's current values, so any bytes the read leaves untouched
    // load back unchanged.
    ResultHead h = StoreSectionHead(s);
    if (BlockResult r = load.Read(h.data(), h.size()); r != BlockResult::Ok)
        return r;
    LoadSectionHead(h, s);
    // Negative counts are refused before anything is sized; zero is accepted and makes empty
    // arrays.
    if (s.DDNP < 0 || s.DDNL < 0)
        return BlockResult::ReadError;
    // Widened to 64 bits so that products like np*(nl+1) cannot overflow int32 inside Make.
    const std::int64_t np = s.DDNP, nl = s.DDNL;
    // Make stops at the first failure and leaves the later arrays unmade. DDVEL and DDVELE get
    // nl+1 columns, and DDVAVG and DDNAVG get one element per refractor. For example, np=100 and
    // nl=2 gives DDTD 100x2 and DDVEL 100x3.
    const bool made = load.Make(s.DDPOS, np) && load.Make(s.DDTD, np, nl) && load.Make(s.DDDPTH, np, nl) &&
                      load.Make(s.DDVEL, np, nl + 1) && load.Make(s.DDVAVG, nl) &&
                      load.Make(s.DDTDE, np, nl) && load.Make(s.DDDERR, np, nl) &&
                      load.Make(s.DDVELE, np, nl + 1) && load.Make(s.DDNAVG, nl);
    // Recorded for ReadSized. Any array block of this section that arrives while this is false is
    // accepted only when its payload is empty.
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
    // Columns are LayerCount+1, summed in 64 bits so that LayerCount = INT32_MAX cannot wrap. For
    // example, LayerCount 3 and RowCount 50 give NVFLAT 4 and every table 50x4.
    const std::int64_t m = t.RowCount, c = std::int64_t{t.LayerCount} + 1;
    const bool made = load.Make(t.NVFLAT, c) && load.Make(t.VELFLAT, m, c) && load.Make(t.POSFLAT, m, c) &&
                      load.Make(t.POSFIRST, m, c) && load.Make(t.POSLAST, m, c) && load.Make(t.POSC, m, c) &&
                      load.Make(t.TDEPTH, m, c) && load.Make(t.DEPTH, m, c) && load.Make(t.FLATT1, m, c) &&
                      load.Make(t.FLATT2, m, c) && load.Make(t.FlatRowMask, m, c);
    // Written to the load state, not to a caller's flag, because the intercept arrays have a
    // single sized flag.
    load.interceptsSized = made;
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

// Every reader of the flat-layer tables walks rows 1..NVFLAT(c) of column c.
BlockResult ReadRowCounts(ProjectLoad& load)
{
    TimeInterceptResults& t = load.objects.timeIntercepts;
    if (BlockResult r = load.ReadArray(t.NVFLAT); r != BlockResult::Ok)
        return r;
    // Each column's row count must lie in 0..RowCount, so a walk over rows 1..NVFLAT(c) stays
    // inside the m rows that ReadInterceptHead made. A value of RowCount+1 is refused.
    for (int c = 1; c <= t.NVFLAT.Extent(); ++c)
        if (t.NVFLAT(c) < 0 || t.NVFLAT(c) > t.RowCount)
            return BlockResult::ReadError;
    return BlockResult::Ok;
}

// An array block is only taken after its header block has sized the arrays in this file.
template <typename T, int R> BlockResult ReadSized(ProjectLoad& load, bool sized, FArray<T, R>& array)
{
    // With no sized header, an empty block still counts as Ok, while a block carrying any payload
    // is a ReadError.
    if (!sized)
        return load.header.nbytes == 0 ? BlockResult::Ok : BlockResult::ReadError;
    return load.ReadArray(array);
}

template <auto Field> BlockResult ReadSectionArray(ProjectLoad& load)
{
    // Field is a pointer to an array member, so one instantiation exists per section array; the
    // intercept variant below works the same way.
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
    // The velocity axis is rescaled only after DDVEL loads successfully, and only when the service
    // has been provided.
    if (r == BlockResult::Ok && load.services.scaleVelocityAxis)
        load.services.scaleVelocityAxis(o.velocityFrame, o.composite);
    return r;
}

// Writers of the result groups: the section group when the CompositeSection is valid, the
// time/intercept group when its results are valid, have rows and a layer count.
bool WriteSectionHead(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    // Returning true with nothing written leaves the block out of the file, which counts as
    // success. Every array writer of the group skips on the same test.
    if (!p.composite.DDVALID)
        return true;
    const ResultHead head = StoreSectionHead(p.composite);
    return save.Write(tag, 1, 0, head.data(), head.size());
}

enum class SectionExtent { Stations, Refractors, StationsByRefractors, StationsByLayers };

template <auto Field, SectionExtent Extent>
bool WriteSectionArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const CompositeSection& s = p.composite;
    if (!s.DDVALID)
        return true;
    // Counts mirror the shapes made in ReadSectionHead. With np=100 and nl=2: Stations 100,
    // Refractors 2, StationsByRefractors 200, StationsByLayers 300.
    const std::int64_t np = s.DDNP, nl = s.DDNL;
    std::int64_t count = np;
    if (Extent == SectionExtent::Refractors)
        count = nl;
    else if (Extent == SectionExtent::StationsByRefractors)
        count = np * nl;
    else if (Extent == SectionExtent::StationsByLayers)
        count = np * (nl + 1);
    return save.WriteArray(tag, s.*Field, count);
}

bool WriteVelocityFrame(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    // The frame is written only when a valid section is; otherwise the call succeeds without
    // writing.
    return !p.composite.DDVALID || WriteFrameBlock(save, tag, p.velocityFrame);
}

bool InterceptsStored(const TimeInterceptResults& t)
{
    // A valid result with zero rows is not stored at all, so neither TDHEAD nor any of its arrays
    // is written.
    return t.ResultsValid && t.RowCount > 0 && t.LayerCount >= 0;
}

bool WriteInterceptHead(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const TimeInterceptResults& t = p.timeIntercepts;
    if (!InterceptsStored(t))
        return true;
    ResultHead head{}; // the 12 bytes after the counts are reserved: written as zeros
    // Always -1, because InterceptsStored has already required ResultsValid.
    const std::int32_t valid = -1;
    Put(head, 0, &valid);
    Put(head, 4, &t.LayerCount);
    Put(head, 8, &t.RowCount);
    return save.Write(tag, 1, 0, head.data(), head.size());
}

template <auto Field, bool PerRow>
bool WriteInterceptArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const TimeInterceptResults& t = p.timeIntercepts;
    if (!InterceptsStored(t))
        return true;
    const std::int64_t columns = std::int64_t{t.LayerCount} + 1;
    // PerRow is false only for NVFLAT, which holds one count per column. For example, RowCount 50
    // and LayerCount 3 give 4 elements for NVFLAT and 200 for each table.
    return save.WriteArray(tag, t.*Field, PerRow ? t.RowCount * columns : columns);
}

template <auto Field, SectionExtent Extent> constexpr BlockAction SectionBlock(const char* tag)
{
    return {tag, false, ReadSectionArray<Field>, WriteSectionArray<Field, Extent>};
}

template <auto Field> constexpr BlockAction InterceptBlock(const char* tag)
{
    return {tag, false, ReadInterceptArray<Field>, WriteInterceptArray<Field, true>};
}

// Each header entry comes before the arrays it sizes. DDVEL has its own reader so that the
// velocity axis can be rescaled after it loads.
const BlockAction kResultBlocks[] = {
    {"DDHEAD", true, [](ProjectLoad& l) { return ReadSectionHead(l, l.objects.composite, l.compositeSized); },
     WriteSectionHead},
    SectionBlock<&CompositeSection::DDPOS, SectionExtent::Stations>("DDPOS"),
    SectionBlock<&CompositeSection::DDTD, SectionExtent::StationsByRefractors>("DDTD"),
    SectionBlock<&CompositeSection::DDDPTH, SectionExtent::StationsByRefractors>("DDDPTH"),
    {"DDVEL", false, ReadSectionVelocities,
     WriteSectionArray<&CompositeSection::DDVEL, SectionExtent::StationsByLayers>},
    SectionBlock<&CompositeSection::DDVAVG, SectionExtent::Refractors>("DDVAVG"),
    SectionBlock<&CompositeSection::DDTDE, SectionExtent::StationsByRefractors>("DDTDE"),
    SectionBlock<&CompositeSection::DDDERR, SectionExtent::StationsByRefractors>("DDDERR"),
    SectionBlock<&CompositeSection::DDVELE, SectionExtent::StationsByLayers>("DDVELE"),
    SectionBlock<&CompositeSection::DDNAVG, SectionExtent::Refractors>("DDNAVG"),
    // Closes the section group: the velocity frame is stored only with a section.
    {"TVAXES", true, [](ProjectLoad& l) { return ReadFrameBlock(l, l.objects.velocityFrame); },
     WriteVelocityFrame, false, true},
    // The averaged section's header is read, never written.
    {"DDAVHEAD", true, [](ProjectLoad& l) { return ReadSectionHead(l, l.objects.averaged, l.averagedSized); },
     nullptr},
    {"TDHEAD", true, ReadInterceptHead, WriteInterceptHead},
    {"NVFLAT", false,
     [](ProjectLoad& l) {
         // NVFLAT is range-checked only once TDHEAD has sized the tables; before that, only an
         // empty block is accepted.
         return l.interceptsSized ? ReadRowCounts(l) : ReadSized(l, false, l.objects.timeIntercepts.NVFLAT);
     },
     WriteInterceptArray<&TimeInterceptResults::NVFLAT, false>},
    InterceptBlock<&TimeInterceptResults::VELFLAT>("VELFLAT"),
    InterceptBlock<&TimeInterceptResults::POSFLAT>("POSFLAT"),
    InterceptBlock<&TimeInterceptResults::POSFIRST>("POSFIRST"),
    InterceptBlock<&TimeInterceptResults::POSLAST>("POSLAST"),
    InterceptBlock<&TimeInterceptResults::POSC>("POSC"),
    InterceptBlock<&TimeInterceptResults::TDEPTH>("TDEPTH"),
    InterceptBlock<&TimeInterceptResults::DEPTH>("DEPTH"),
    InterceptBlock<&TimeInterceptResults::FLATT1>("FLATT1"),
    InterceptBlock<&TimeInterceptResults::FLATT2>("FLATT2"),
};

} // namespace

BlockTable ResultBlocks()
{
    return kResultBlocks;
}
