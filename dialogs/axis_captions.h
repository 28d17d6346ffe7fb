// AxisCaptions: the axis titles of the graphs; AxisLabelStyle: label heights and offsets
// of the graph views.
#pragma once
#include <array>
#include <string>

// Each caption holds at most 40 characters, trailing blanks removed.
struct AxisCaptions {
    std::string CLTDIFF = "Time Difference (ms)";
    std::string CLTNUM = "Trace Number";
    std::string CLELEV = "Elevation (m)";
    std::string CLVELO = "Velocity (m/sec)";
    std::string CLTDEPTH = "Time Depth (ms)";
    std::string CLDEPTH = "Depth (m)";
    std::string CLTIME = "Travel Time (ms)";
    std::string CLDIST = "Distance (m)";
};

constexpr std::size_t kAxisCaptionBytes = 40;

struct AxisLabelStyle {
    std::array<float, 6> heights{0.15f, 0.18f, 0.18f, 0.15f, 0.15f, 0.27f}; // inches
    std::array<float, 6> offsets{};                                         // inches towards the graph
};
