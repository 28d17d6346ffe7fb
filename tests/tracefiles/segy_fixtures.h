// SEG-Y test files made in code: headers and traces as a test needs them, in either byte
// order, plus helpers to look at what a writer or reader left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tracefiles/trace_record.h"

using SegyBytes = std::vector<unsigned char>;

struct SegyFixture {
    bool bigEndian = true;
    bool ebcdicText = true;
    std::int32_t format = 1; // as written in the binary header; LE "1" gets IEEE samples
    std::int32_t dataTraces = 3;
    std::int32_t auxTraces = 0;
    std::int32_t nsamp = 10;        // binary header bytes 21-22 and each trace's 115-116
    std::int32_t intervalUs = 1000; // binary 17-18 and each trace's 117-118
    std::int32_t records = 1;
    std::int32_t shotNumber = 0;
    // Edits of trace header t (1-based over the whole file) in machine byte order, after
    // the defaults above and before the byte order is applied.
    std::function<void(int t, unsigned char* th)> traceHeader;
    // Sample k (1-based) of trace t; by default 100 t + k.
    std::function<float(int t, int k)> sample;
    // Bytes cut from the end of the file.
    std::int64_t cut = 0;

    SegyBytes Build() const;
};

// A scratch file of this test process, its full path.
std::string SegyScratchPath(const std::string& name);
void WriteSegyBytes(const std::string& path, const SegyBytes& bytes);
SegyBytes ReadSegyBytes(const std::string& path);

// Big-endian values of a file's bytes, offset 0-based.
std::int32_t Be32(const SegyBytes& b, std::size_t offset);
std::int16_t Be16(const SegyBytes& b, std::size_t offset);

// A record of ntr traces of ns samples (sample k of trace i = i * 1000 + k), geometry
// and header values set so that a write shows each field.
TraceRecord MakeSegyRecord(int ntr, int ns);
