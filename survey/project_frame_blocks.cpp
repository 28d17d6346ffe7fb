// Graph-frame, borehole and label blocks of the project file.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "support/plot_axes.h"
#include "survey/project_blocks.h"

namespace {

using LabelTexts = std::array<char, kMaxLabels * kLabelTextBytes>;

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
    LabelTexts bytes = PackLabelTexts(labels);
    if (BlockResult r = load.Read(bytes.data(), bytes.size()); r != BlockResult::Ok)
        return r;
    UnpackLabelTexts(bytes, labels);
    labels.LabelCount = std::min<std::int32_t>(load.header.nbytes / kLabelTextBytes, kMaxLabels);
    return BlockResult::Ok;
}

BlockResult ReadBoreholeCount(ProjectLoad& load)
{
    Spread& s = load.objects.spread;
    if (BlockResult r = load.ReadValue(s.NBH); r != BlockResult::Ok)
        return r;
    if (s.NBH < 0)
        return BlockResult::ReadError;
    const bool made =
        load.Make(s.BHPOS, s.NBH) && load.Make(s.BHDEPTH, s.NBH) && load.Make(s.NUMBERBH, s.NBH);
    return made ? BlockResult::Ok : BlockResult::AllocError;
}

// Every word is checked before the drawing trusts it: a damaged count must not make the
// axes loop for hours.
BlockResult ReadFrame(ProjectLoad& load, GraphFrame& frame)
{
    const BlockResult r = load.Read(&frame, kGraphFrameStoredBytes);
    RepairFrameWords(frame);
    return r;
}

template <typename T> BlockResult ReadLabelArray(ProjectLoad& load, std::array<T, kMaxLabels>& values)
{
    return load.Read(values.data(), sizeof values);
}

BlockResult ReadTravelTimeFrame(ProjectLoad& load)
{
    ProjectData& o = load.objects;
    const BlockResult r = ReadFrame(load, o.travelTimeFrame);
    // A project without a velocity frame of its own shows the travel-time frame's; a
    // "TVAXES" block later in the file replaces the copy.
    std::memcpy(static_cast<void*>(&o.velocityFrame), &o.travelTimeFrame, kGraphFrameStoredBytes);
    return r;
}

template <auto Field> BlockResult ReadBoreholeArray(ProjectLoad& load)
{
    return load.ReadArray(load.objects.spread.*Field);
}

template <auto Field> BlockResult ReadLabels(ProjectLoad& load)
{
    return ReadLabelArray(load, load.objects.labels.*Field);
}

const BlockAction kFrameBlocks[] = {
    {"TTAXES", true, ReadTravelTimeFrame},
    {"TVAXES", true, [](ProjectLoad& l) { return ReadFrame(l, l.objects.velocityFrame); }},
    {"BDAXES", true, [](ProjectLoad& l) { return ReadFrame(l, l.objects.modelFrame); }},
    {"TDAXES", true, [](ProjectLoad& l) { return ReadFrame(l, l.objects.timeDepthFrame); }},
    {"DAXES", true, [](ProjectLoad& l) { return ReadFrame(l, l.objects.depthFrame); }},
    {"EAXES", true, [](ProjectLoad& l) { return ReadFrame(l, l.objects.elevationFrame); }},
    {"NBH", false, ReadBoreholeCount},
    {"BHPOS", false, ReadBoreholeArray<&Spread::BHPOS>},
    {"BHDEPTH", false, ReadBoreholeArray<&Spread::BHDEPTH>},
    {"NUMBERBH", false, ReadBoreholeArray<&Spread::NUMBERBH>},
    {"CMODL", false, ReadLabelTexts},
    {"XCLAB", false, ReadLabels<&LabelTable::XCLAB>},
    {"YCLAB", false, ReadLabels<&LabelTable::YCLAB>},
    {"WDLAB", false, ReadLabels<&LabelTable::WDLAB>},
    {"HILAB", false, ReadLabels<&LabelTable::HILAB>},
    {"XARRO", false, ReadLabels<&LabelTable::XARRO>},
    {"YARRO", false, ReadLabels<&LabelTable::YARRO>},
    {"IWINDOW", false, ReadLabels<&LabelTable::IWINDOW>},
    {"IPARAM", false, ReadLabels<&LabelTable::IPARAM>},
};

} // namespace

const BlockAction* FindFrameBlock(const std::string& tag)
{
    return FindBlockAction(kFrameBlocks, tag);
}

bool WriteFrameAndBoreholeBlocks(ProjectSave& save, const ProjectData& o)
{
    const bool frames = save.Write("TTAXES", 1, 0, &o.travelTimeFrame, kGraphFrameStoredBytes) &&
                        save.Write("BDAXES", 1, 0, &o.modelFrame, kGraphFrameStoredBytes) &&
                        save.Write("TDAXES", 1, 0, &o.timeDepthFrame, kGraphFrameStoredBytes) &&
                        save.Write("DAXES", 1, 0, &o.depthFrame, kGraphFrameStoredBytes) &&
                        save.Write("EAXES", 1, 0, &o.elevationFrame, kGraphFrameStoredBytes);
    if (!frames)
        return false;
    const Spread& s = o.spread;
    if (s.NBH > 0)
        return save.WriteValue("NBH", s.NBH) && save.WriteArray("BHPOS", s.BHPOS, s.NBH) &&
               save.WriteArray("BHDEPTH", s.BHDEPTH, s.NBH) && save.WriteArray("NUMBERBH", s.NUMBERBH, s.NBH);
    return true;
}

bool WriteLabelBlocks(ProjectSave& save, const ProjectData& o)
{
    const LabelTable& l = o.labels;
    assert(l.LabelCount <= kMaxLabels);
    const std::int64_t n = std::min<std::int32_t>(l.LabelCount, kMaxLabels);
    if (n <= 0)
        return true;
    const LabelTexts texts = PackLabelTexts(l);
    const std::int64_t b = 4 * n;
    return save.Write("CMODL", 1, 0, texts.data(), n * kLabelTextBytes) &&
           save.Write("XCLAB", 1, 0, l.XCLAB.data(), b) && save.Write("YCLAB", 1, 0, l.YCLAB.data(), b) &&
           save.Write("WDLAB", 1, 0, l.WDLAB.data(), b) && save.Write("HILAB", 1, 0, l.HILAB.data(), b) &&
           save.Write("XARRO", 1, 0, l.XARRO.data(), b) && save.Write("YARRO", 1, 0, l.YARRO.data(), b) &&
           save.Write("IWINDOW", 1, 0, l.IWINDOW.data(), b) && save.Write("IPARAM", 1, 0, l.IPARAM.data(), b);
}
