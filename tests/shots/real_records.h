// The real SEG-2 shot records of tests/data, read once per test program, and the
// published first-break picks of refrapy's field_example_02 (its .sgt file).
#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "test_paths.h"
#include "tracefiles/seg2_reader.h"
#include "tracefiles/trace_record.h"

inline const std::vector<std::string>& RealSeg2Files()
{
    static const std::vector<std::string> files = {
        "formikoj/Shot_01001.sg2",
        "formikoj/Shot_01060.sg2",
        "pyrefra/Rec_00001.seg2",
        "pyrefra/Rec_00006.seg2",
        "pyrefra/Rec_00018.seg2",
        "pyrefra/Rec_00034.seg2",
        "refrapy/field_example_02/1.dat",
        "refrapy/field_example_02/10.dat",
        "refrapy/field_example_01/2001.dat",
        "refrapy/legacy_1996/1000.DAT",
        "obspy/seg2/20180307_031245000.0.seg2",
        "obspy/seg2/20130107_103041000.CET.3c.cont.0.seg2",
    };
    return files;
}

// The record of a file under tests/data, read once; a failed read fails the test.
inline const TraceRecord& RealRecord(const std::string& relative)
{
    static std::map<std::string, std::unique_ptr<TraceRecord>> cache;
    auto& slot = cache[relative];
    if (!slot) {
        slot = std::make_unique<TraceRecord>();
        std::int32_t status = 1;
        SEG2IN(*slot, TestDataPath(relative), status, false);
        EXPECT_EQ(status, 0) << relative;
    }
    return *slot;
}

// Samples of trace t (1-based) of a record.
inline std::span<const float> TraceSamples(const TraceRecord& rec, int t)
{
    if (rec.NSAMP < 1 || t < 1 || t > rec.NTRACE)
        return {};
    return {&rec.TRACES(1, t), static_cast<std::size_t>(rec.NSAMP)};
}

// Published picks of field_example_02 for the record whose source is the given point
// of the .sgt list (1-based), as receiver position (m) -> time (ms).
inline std::map<float, float> PublishedPicks(int sourcePoint)
{
    std::ifstream in(TestDataPath("refrapy/field_example_02/field_example_02.sgt"));
    std::string line;
    int points = 0;
    std::getline(in, line);
    std::istringstream(line) >> points;
    std::getline(in, line); // "#x y"
    std::vector<float> x(points);
    for (int i = 0; i < points; ++i) {
        std::getline(in, line);
        std::istringstream(line) >> x[i];
    }
    std::getline(in, line); // count
    std::getline(in, line); // "#s g t"
    std::map<float, float> picks;
    int s = 0, g = 0;
    double t = 0;
    while (in >> s >> g >> t)
        if (s == sourcePoint && g >= 1 && g <= points)
            picks[x[g - 1]] = static_cast<float>(t * 1000.0);
    return picks;
}
