// A recording of what the graphics calls drew, in user units, so that the plotting
// layer and the views can be checked exactly. It records alongside the real target.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class KitGrKind { Polyline, Fill, Text, Clear, Cells };

struct KitGrPrimitive {
    KitGrKind kind = KitGrKind::Polyline;
    int target = 0;       // window number, -1 for a hard-copy device
    std::vector<float> x; // user units
    std::vector<float> y;
    int colour = 0;        // palette index, -1 for a named colour
    std::uint32_t rgb = 0; // 0xRRGGBB
    bool xorMode = false;
    bool clipped = false; // clip rectangle in user units when set
    float clip[4] = {0, 0, 0, 0};
    std::string text;
    int justify = 0;
    float angle = 0;
    float height = 0; // character height in user units
    // A raster: x and y hold the corners of row 1, column 1 and of the last cell's far
    // corner; cells are palette indices row by row, -1 unpainted.
    int columns = 0;
    std::vector<int> cells;
};

// Starts a fresh recording; primitives are added until KitRecordingStop.
void KitRecordingStart();
void KitRecordingStop();
const std::vector<KitGrPrimitive>& KitRecording();
