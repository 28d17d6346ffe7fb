// A SEG-Y file for the benchmarks that read traces: traces of samples each in sample
// format 1 (IBM floats) or 5 (IEEE floats), big-endian, 0.25 ms apart, with a sawtooth of
// values in every trace.
#pragma once

#include "support/binary_file.h"
#include "support/sample_formats.h"
#include "tracefiles/segy_headers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// False when the file could not be written whole.
inline bool WriteBenchSegy(const std::string& path, int traces, int samples, int format)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::vector<unsigned char> header(kSegyFileHeaderBytes, 0x40);
    unsigned char* bin = header.data() + kSegyTextBytes;
    std::fill(bin, bin + kSegyBinaryBytes, 0);
    SegyPut16(bin, kSegyBinDataTraces, traces);
    SegyPut16(bin, kSegyBinInterval, 250);
    SegyPut16(bin, kSegyBinSamples, samples);
    SegyPut16(bin, kSegyBinFormat, format);
    SwapSegyBinaryHeader(bin);
    bool written = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    std::vector<float> trace(samples);
    for (int t = 1; written && t <= traces; ++t) {
        unsigned char th[kSegyTraceHeaderBytes] = {};
        SegyPut32(th, kSegyTrLineSequence, t);
        SegyPut32(th, kSegyTrReceiverX, 100 * t);
        SegyPut16(th, kSegyTrSamples, samples);
        SegyPut16(th, kSegyTrInterval, 250);
        SwapSegyTraceHeader(th);
        for (int k = 0; k < samples; ++k)
            trace[k] = static_cast<float>((k * 37 + t) % 2001 - 1000) * 0.125f;
        if (format == 1)
            IeeeToIbm(trace.data(), trace.data(), samples); // big-endian words
        else
            SwapBytes4(trace.data(), samples);
        written = std::fwrite(th, 1, sizeof th, f) == sizeof th &&
                  std::fwrite(trace.data(), 4, trace.size(), f) == trace.size();
    }
    return std::fclose(f) == 0 && written;
}
