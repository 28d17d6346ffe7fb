// Graph-frame, borehole and label blocks of the project file.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "support/plot_axes.h"
#include "survey/project_blocks.h"

namespace {

using LabelTexts = std::array<char, kMaxLabels * kLabelTextBytes>;

// Lays the label texts side by side in one fixed buffer of kMaxLabels slots of kLabelTextBytes
// each; a text longer than its slot is cut at the slot's end, and a shorter one is padded with
// spaces.
LabelTexts PackLabelTexts(const LabelTable& labels)
{
    LabelTexts bytes;
    bytes.fill(' ');
    for (int i = 0; i < kMaxLabels; ++i) {
        const std::string& text = labels.CMODL[i];
        std::memcpy(bytes.data() + i * kLabelTextBytes, text.data(), std::min(text.size(), kLabelTextBytes));
    }
    return bytes;
}

// Undoes PackLabelTexts: each slot's trailing spaces are dropped, so a text that ended in spaces
// comes back without them and an all-space slot becomes an empty text.
void UnpackLabelTexts(const LabelTexts& bytes, LabelTable& labels)
{
    for (int i = 0; i < kMaxLabels; ++i) {
        const char* at = bytes.data() + i * kLabelTextBytes;
        std::size_t n = kLabelTextBytes;
        while (n > 0 && at[n - 1] == ' ')
            --n;
        labels.CMODL[i].assign(at, n);
    }
}

// The label count is not stored: the texts' byte count gives it, at most 50.
BlockResult ReadLabelTexts(ProjectLoad& load)
{
    LabelTable& labels = load.objects.labels;
    // The buffer starts as the current texts packed, so any bytes that load.Read leaves untouched
    // keep the texts already there.
    LabelTexts bytes = PackLabelTexts(labels);
    if (BlockResult r = load.Read(bytes.data(), bytes.size()); r != BlockResult::Ok)
        return r;
    UnpackLabelTexts(bytes, labels);
    // For example, a block of 3 * kLabelTextBytes bytes gives a LabelCount of 3; a block holding
    // more slots than kMaxLabels is capped at kMaxLabels.
    labels.LabelCount = std::min<std::int32_t>(load.header.nbytes / kLabelTextBytes, kMaxLabels);
    return BlockResult::Ok;
}

BlockResult ReadBoreholeCount(ProjectLoad& load)
{
    Spread& s = load.objects.spread;
    if (BlockResult r = load.ReadValue(s.NBH); r != BlockResult::Ok)
        return r;
    // A negative count is refused before any array is made from it.
    if (s.NBH < 0)
        return BlockResult::ReadError;
    // The three borehole arrays are all sized to NBH; the && chain stops at the first Make that
    // fails and reports AllocError.
    const bool made =
        load.Make(s.BHPOS, s.NBH) && load.Make(s.BHDEPTH, s.NBH) && load.Make(s.NUMBERBH, s.NBH);
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

template <typename T> BlockResult ReadLabelArray(ProjectLoad& load, std::array<T, kMaxLabels>& values)
{
    // Reads the whole fixed array, kMaxLabels entries of sizeof(T) bytes each, whatever the label
    // count.
    return load.Read(values.data(), sizeof values);
}

BlockResult ReadTravelTimeFrame(ProjectLoad& load)
{
    ProjectData& o = load.objects;
    const BlockResult r = ReadFrameBlock(load, o.travelTimeFrame);
    // A project without a velocity frame of its own shows the travel-time frame's; a
    // "TVAXES" block later in the file replaces the copy.
    std::memcpy(static_cast<void*>(&o.velocityFrame), &o.travelTimeFrame, kGraphFrameStoredBytes);
    return r;
}

template <auto Field> BlockResult ReadBoreholeArray(ProjectLoad& load)
{
    // Field is a pointer to a Spread array member; its size comes from the Make in
    // ReadBoreholeCount.
    return load.ReadArray(load.objects.spread.*Field);
}

template <auto Field> BlockResult ReadLabels(ProjectLoad& load)
{
    return ReadLabelArray(load, load.objects.labels.*Field);
}

// Writers of the frame, borehole and label groups.
template <auto Frame> bool WriteFrame(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return WriteFrameBlock(save, tag, p.*Frame);
}

bool WriteBoreholeCount(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    // With no boreholes, no NBH block is written and the call counts as success, so a load leaves
    // the boreholes as the MAINHEAD reset left them.
    return p.spread.NBH <= 0 || save.WriteValue(tag, p.spread.NBH);
}

template <auto Field>
bool WriteBoreholeArray(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    return p.spread.NBH <= 0 || save.WriteArray(tag, p.spread.*Field, p.spread.NBH);
}

// The label count is not stored: the texts' byte count gives it, at most 50.
std::int64_t StoredLabels(const LabelTable& l)
{
    // Debug builds stop on a count past kMaxLabels; the min below caps it in every build.
    assert(l.LabelCount <= kMaxLabels);
    return std::min<std::int32_t>(l.LabelCount, kMaxLabels);
}

bool WriteLabelTexts(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const std::int64_t n = StoredLabels(p.labels);
    // With no labels, no CMODL block is written, so a load keeps the LabelCount of 0 set by the
    // MAINHEAD reset.
    if (n <= 0)
        return true;
    const LabelTexts texts = PackLabelTexts(p.labels);
    // Only the first n slots are written, so the block's byte count carries the label count that
    // ReadLabelTexts derives.
    return save.Write(tag, 1, 0, texts.data(), n * kLabelTextBytes);
}

template <auto Field> bool WriteLabels(ProjectSave& save, const ProjectData& p, const char* tag, std::int32_t)
{
    const std::int64_t n = StoredLabels(p.labels);
    // Writes 4 bytes for each of the first n entries of the label array.
    return n <= 0 || save.Write(tag, 1, 0, (p.labels.*Field).data(), 4 * n);
}

template <auto Frame> constexpr BlockAction FrameBlock(const char* tag)
{
    return {
        tag,   true, [](ProjectLoad& l) { return ReadFrameBlock(l, l.objects.*Frame); }, WriteFrame<Frame>,
        false, true};
}

template <auto Field> constexpr BlockAction LabelBlock(const char* tag)
{
    return {tag, false, ReadLabels<Field>, WriteLabels<Field>};
}

const BlockAction kFrameBlocks[] = {
    {"TTAXES", true, ReadTravelTimeFrame, WriteFrame<&ProjectData::travelTimeFrame>, false, true},
    FrameBlock<&ProjectData::modelFrame>("BDAXES"),
    FrameBlock<&ProjectData::timeDepthFrame>("TDAXES"),
    FrameBlock<&ProjectData::depthFrame>("DAXES"),
    FrameBlock<&ProjectData::elevationFrame>("EAXES"),
    {"NBH", false, ReadBoreholeCount, WriteBoreholeCount},
    {"BHPOS", false, ReadBoreholeArray<&Spread::BHPOS>, WriteBoreholeArray<&Spread::BHPOS>},
    {"BHDEPTH", false, ReadBoreholeArray<&Spread::BHDEPTH>, WriteBoreholeArray<&Spread::BHDEPTH>},
    {"NUMBERBH", false, ReadBoreholeArray<&Spread::NUMBERBH>, WriteBoreholeArray<&Spread::NUMBERBH>},
};

const BlockAction kLabelBlocks[] = {
    {"CMODL", false, ReadLabelTexts, WriteLabelTexts}, LabelBlock<&LabelTable::XCLAB>("XCLAB"),
    LabelBlock<&LabelTable::YCLAB>("YCLAB"),           LabelBlock<&LabelTable::WDLAB>("WDLAB"),
    LabelBlock<&LabelTable::HILAB>("HILAB"),           LabelBlock<&LabelTable::XARRO>("XARRO"),
    LabelBlock<&LabelTable::YARRO>("YARRO"),           LabelBlock<&LabelTable::IWINDOW>("IWINDOW"),
    LabelBlock<&LabelTable::IPARAM>("IPARAM"),
};

} // namespace

// Every word is checked before the drawing trusts it: a damaged count must not make the
// axes loop for hours.
BlockResult ReadFrameBlock(ProjectLoad& load, GraphFrame& frame)
{
    const BlockResult r = load.Read(&frame, kGraphFrameStoredBytes);
    // Repairs the frame even when the read was short or failed, so the frame holds checked words
    // in either case.
    RepairFrameWords(frame);
    return r;
}

bool WriteFrameBlock(ProjectSave& save, const char* tag, const GraphFrame& frame)
{
    return save.Write(tag, 1, 0, &frame, kGraphFrameStoredBytes);
}

BlockTable FrameAndBoreholeBlocks()
{
    // The table is returned by reference to the static array; the writer walks it in this order.
    return kFrameBlocks;
}

BlockTable LabelBlocks()
{
    return kLabelBlocks;
}
