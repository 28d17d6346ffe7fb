// DeadTraceExport: how the pick-file writers write the first break of a dead trace.
// Kept for the run, not in the settings file.
#pragma once
#include <cstdint>
#include <string>

struct DeadTraceExport {
    std::int32_t mode = 0;        // 2: dead traces written with text; 1 and 0: left out
    std::string text = "    DEAD"; // 8 characters, blank padded
};
