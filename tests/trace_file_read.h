// A whole trace file read as the program reads a shot (no questions asked); a failed read
// fails the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tracefiles/read_trace_file.h"

inline TraceRecord ReadWholeTraceFile(const std::string& path)
{
    TraceRecord rec;
    std::int32_t index = 0;
    std::int32_t status = -1;
    ReadTraceFile(rec, path, index, status, true, false, 0, TraceFilePrompts{});
    EXPECT_EQ(status, 0) << path;
    return rec;
}
