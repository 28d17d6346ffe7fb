// LabelTable: the labels placed on the travel-time, model and section views, each a text
// in a box with an optional arrow. One instance for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int kMaxLabels = 50;
constexpr std::size_t kLabelTextBytes = 50;

struct LabelTable {
    std::int32_t LabelCount = 0; // labels 1..LabelCount are in use, without holes
    // Entry i (1-based, as the labels are numbered) is element i - 1.
    std::array<std::string, kMaxLabels> CMODL{}; // texts, at most 50 bytes, trailing blanks removed
    std::array<float, kMaxLabels> XCLAB{};       // box centre, world units of the label's view
    std::array<float, kMaxLabels> YCLAB{};
    std::array<float, kMaxLabels> WDLAB{}; // box size, world units
    std::array<float, kMaxLabels> HILAB{};
    std::array<float, kMaxLabels> XARRO{}; // arrow point; no arrow when it is the centre
    std::array<float, kMaxLabels> YARRO{};
    std::array<std::int32_t, kMaxLabels> IWINDOW{}; // 1 travel-time view, 3..6 model display modes
    std::array<std::int32_t, kMaxLabels> IPARAM{};  // 0 text, 1 velocity, 2 value
};
