// SEG-2 files made in code from the published layout (not from SEG2OUT), for the reader
// tests, the writer's read-back and as fuzz seeds. Offsets 0-based; in a little-endian
// file the descriptor starts 55 3A, in a big-endian one 3A 55; each trace block starts
// 22 44 (LE) with its block size X at +2, sample count at +8 and format code at +12.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tracefiles/trace_record.h"

using Seg2Bytes = std::vector<unsigned char>;

struct Seg2Trace {
    int format = 4; // data format code 1..5
    int ns = 8;
    int written = -1;                 // samples actually stored; -1: ns
    std::vector<std::string> strings; // trace descriptor strings, without terminator
    std::uint16_t id = 0x4422;
};

struct Seg2Fixture {
    bool bigEndian = false;
    std::vector<std::string> fileStrings = {"TRACE_SORT AS_ACQUIRED", "UNITS METERS"};
    std::vector<Seg2Trace> traces;
    int countField = -1;   // trace count as written; -1: traces.size()
    int pointerBytes = -1; // M as written; -1: 4 x traces
    // Sample k (1-based) of trace i, as the file format stores it (truncated for the
    // integer formats); format 3 writes the mantissa words given by packed instead.
    std::function<double(int i, int k)> sample = [](int i, int k) { return 100.0 * i + k; };
    // Raw bytes of format-3 traces (exponent word and mantissas), by trace.
    std::function<std::vector<unsigned char>(int i)> packed;
    std::int64_t cut = 0; // bytes removed from the end

    Seg2Bytes Build() const;
};

// n traces of ns float samples with SAMPLE_INTERVAL 0.00025 and receivers every 5 m.
Seg2Fixture Seg2Basic(int n, int ns);

// Seg2Basic(2, 10) with a DESCALING_FACTOR on each trace: first on trace 1, second on
// trace 2 (as written in the file). Samples (k % 5 - 2) x (100 + 10 i + k): both signs and
// a zero every fifth sample; with the factors by default the recorded values (sample x
// factor) of trace 2 are opposite in sign to the samples stored and about twice as strong
// as trace 1's.
Seg2Fixture Seg2SignedFactors(const std::string& first = "2.5E-05", const std::string& second = "-5.0E-05");

// Trace i of a record with the sign of its factor taken back out of its samples: samples
// (zeros kept) and DESCALE negated, the recorded values unchanged. SEG2IN folds a negative
// factor into the samples; this gives the writers the record a caller may still hand them.
void UnfoldFactorSign(TraceRecord& rec, int i);

// A scratch file of this test process (full path), written with bytes.
std::string Seg2ScratchPath(const std::string& name);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadBytes(const std::string& path);
// A 64-bit FNV-1a digest of a file's bytes, to pin a writer's output.
std::uint64_t FileDigest(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

// A record with its arrays allocated for ntr traces of ns samples.
TraceRecord AllocatedRecord(int ntr, int ns);

// Whether a line of the run's transcript (messages shown) contains text.
bool TranscriptShows(const std::string& text);
