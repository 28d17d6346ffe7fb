// Reads the 8-bit RGB and RGBA PNG files that the program's snapshots write, so that
// tests of whole runs can look at the window's pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row from the top
};

// False for a missing file or one this reader does not take (other bit depths, palette
// or interlaced images).
bool ReadPng(const std::string& path, PngImage& image);
