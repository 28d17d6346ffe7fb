// TraceRecord: one shot's seismogram in memory, with the header its files carry and
// one element per trace in each per-trace array.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "support/farray.h"

// A 4-byte logical as the files hold it: true = -1, false = 0, only bit 0 counts.
using Logical32 = std::int32_t;
constexpr Logical32 kTrue32 = -1;
constexpr Logical32 kFalse32 = 0;
inline bool IsTrue32(Logical32 v)
{
    return (v & 1) != 0;
}

// Fixed-length, blank-padded texts.
template <std::size_t N> using FixedText = std::array<char, N>;

template <std::size_t N> void SetFixedText(FixedText<N>& text, std::string_view value)
{
    text.fill(' ');
    for (std::size_t i = 0; i < N && i < value.size(); ++i)
        text[i] = value[i];
}

// The text without its trailing blanks.
template <std::size_t N> std::string FixedTextTrim(const FixedText<N>& text)
{
    std::size_t n = N;
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return std::string(text.data(), n);
}

// The first 136 bytes of the record header: stored byte for byte as the MAINHEAD
// block of the binary trace file (little-endian, as held in memory).
struct TraceMainHead {
    FixedText<32> TRNAME{};
    float SAMPINT = 0.0f; // ms; ns for radar records
    std::array<unsigned char, 4> reserved36{};
    float DELAY = 0.0f;  // ms
    float UPHOLE = 0.0f; // ms
    float SHOTX = 0.0f;
    float SHOTDEPTH = 0.0f;
    float SHOTELEV = 0.0f;
    float TRSPACING = 0.0f;
    float SAMPMIN = 0.0f;
    float SAMPMAX = 0.0f;
    std::int32_t NSAMP = 0;
    std::int32_t NTRACE = 0;
    std::int32_t SHOTNUM = 0;
    FixedText<4> UNITS{'m', ' ', ' ', ' '};
    Logical32 LPICKS = kFalse32;
    float SHOTY = 0.0f;
    Logical32 LRADAR = kFalse32;
    std::int32_t IFORMAT = 0;
    std::array<unsigned char, 8> reserved104{};
    std::int32_t NAUX = 0;
    std::array<unsigned char, 20> reserved116{};
};

static_assert(sizeof(TraceMainHead) == 136, "MAINHEAD is 136 bytes");
static_assert(offsetof(TraceMainHead, SAMPINT) == 32);
static_assert(offsetof(TraceMainHead, DELAY) == 40);
static_assert(offsetof(TraceMainHead, NSAMP) == 72);
static_assert(offsetof(TraceMainHead, NTRACE) == 76);
static_assert(offsetof(TraceMainHead, UNITS) == 84);
static_assert(offsetof(TraceMainHead, IFORMAT) == 100);
static_assert(offsetof(TraceMainHead, NAUX) == 112);

// Index of each SEG-2 file string in SEG2LEN.
enum Seg2FileString {
    kSeg2AcquisitionDate = 1,
    kSeg2AcquisitionTime,
    kSeg2Client,
    kSeg2Company,
    kSeg2GeneralConstant,
    kSeg2Instrument,
    kSeg2JobId,
    kSeg2Observer,
    kSeg2ProcessingDate,
    kSeg2ProcessingTime,
    kSeg2TraceSort,
    kSeg2Units,
    kSeg2Note,
};

struct TraceRecord : TraceMainHead {
    // Header, kept in memory only.
    std::int32_t KEEPSEGY = 0; // bit 0: the SEG-Y headers below are those of the file read
    std::array<unsigned char, 400> SEGYBIN{};
    std::array<unsigned char, 3200> SEGYTEXT{};
    Logical32 LPICKSAVED = kTrue32;

    // Per-trace arrays (extent NTRACE; TRACES is NSAMP x NTRACE).
    FArray<FixedText<60>> TRTEXT;
    FArray<std::array<unsigned char, 240>> SEGYTRHD;
    FArray<float, 2> TRACES;
    FArray<float> GEOLOC;
    FArray<float> GEOELE;
    FArray<float> GOFF; // GEOLOC - SHOTX
    FArray<float> TRACEMAX;
    FArray<float> GEOLOCY;
    FArray<float> SHOTLOCX;
    FArray<float> SHOTLOCY;
    FArray<Logical32> LDEAD;
    FArray<std::int32_t> IBPICK; // pick in sample intervals after DELAY; 0 = none
    FArray<std::int16_t> IHICUT;
    FArray<std::int16_t> ILOCUT;
    FArray<std::int16_t> INOTCH;
    FArray<std::int16_t> IYEAR;
    FArray<std::int16_t> IDAY;
    FArray<std::int16_t> IHOUR;
    FArray<std::int16_t> IMINUTE;
    FArray<std::int16_t> ISECOND;
    FArray<std::int16_t> ITBASE;

    // SEG-2 file strings.
    std::array<std::int32_t, 13> SEG2LEN{};
    FixedText<30> ACQUISITION_DATE{};
    FixedText<30> ACQUISITION_TIME{};
    FixedText<30> CLIENT{};
    FixedText<30> COMPANY{};
    FixedText<30> GENERAL_CONSTANT{};
    FixedText<30> INSTRUMENT{};
    FixedText<30> JOB_ID{};
    FixedText<30> OBSERVER{};
    FixedText<30> PROCESSING_DATE{};
    FixedText<30> PROCESSING_TIME{};
    FixedText<30> TRACE_SORT{};
    FixedText<30> reservedText{};
    FixedText<500> NOTE{};

    // Per-trace SEG-2 descriptor values.
    FArray<float> ALIASFREQ;
    FArray<float> ALIASSLOPE;
    FArray<float> DATUM;
    FArray<float> DESCALE;
    FArray<float> DBANDREJ1;
    FArray<float> DBANDREJ2;
    FArray<float> DBANDREJ3;
    FArray<float> DBANDREJ4;
    FArray<float> DHICUT1;
    FArray<float> DHICUT2;
    FArray<float> DLOCUT1;
    FArray<float> DLOCUT2;
    FArray<float> HICUTF1;
    FArray<float> HICUTF2;
    FArray<float> LOCUTF1;
    FArray<float> LOCUTF2;
    FArray<float> NOTCHF;
    FArray<float> SKEW;
    FArray<float> STATIC1;
    FArray<float> STATIC2;
    FArray<float> STATIC3;
    FArray<float> SRCELEV;
    FArray<float> BANDREJ1;
    FArray<float> BANDREJ2;
    FArray<float> BANDREJ3;
    FArray<float> BANDREJ4;
    FArray<std::int32_t> IAMPREC; // 1 NONE, 2 SPHERICAL, 3 AGC, 0 other
    FArray<std::int32_t> ICDPNUM;
    FArray<std::int32_t> ICDPTRC;
    FArray<std::int32_t> ICHANNEL;
    FArray<std::int32_t> IENDGRP;
    FArray<std::int32_t> IFXGAIN;
    FArray<std::int32_t> ILINEID;
    FArray<std::int32_t> IPOLAR;
    FArray<std::int32_t> ISHOTSEQ;
    FArray<std::int32_t> ISRCSTN;
    FArray<std::int32_t> IRCVSTN;
    FArray<std::int32_t> IVSTACK;
    FArray<FixedText<30>> SOURCE;
    FArray<FixedText<12>> TRACETYPE;
};

// What AllocTraceRecord leaves in TRACES: zeros, or nothing for a reader that writes
// every sample it reads and zeroes the rest (large records are then touched once).
enum class TraceSamples { kZeroed, kLeftForReader };

// Allocates the per-trace arrays for NSAMP x NTRACE (negative counts act as 0) and
// presets them. status: 0, or non-zero when an allocation failed (arrays allocated
// before it stay allocated, nothing is preset).
void AllocTraceRecord(TraceRecord& rec, std::int32_t& status, TraceSamples samples = TraceSamples::kZeroed);

// Releases the arrays, also those of a partly failed allocation. Leaves status unchanged
// when TRACES is not allocated, else sets 0.
void FreeTraceRecord(TraceRecord& rec, std::int32_t& status);

// The per-trace arrays (TRACES included) in allocation order.
inline constexpr auto kTraceArrays = std::make_tuple(
    &TraceRecord::TRACES, &TraceRecord::GEOLOC, &TraceRecord::GOFF, &TraceRecord::GEOELE,
    &TraceRecord::IBPICK, &TraceRecord::TRACEMAX, &TraceRecord::GEOLOCY, &TraceRecord::SEGYTRHD,
    &TraceRecord::SHOTLOCX, &TraceRecord::SHOTLOCY, &TraceRecord::TRTEXT, &TraceRecord::IHICUT,
    &TraceRecord::ILOCUT, &TraceRecord::INOTCH, &TraceRecord::IYEAR, &TraceRecord::IDAY, &TraceRecord::IHOUR,
    &TraceRecord::IMINUTE, &TraceRecord::ISECOND, &TraceRecord::ITBASE, &TraceRecord::ALIASFREQ,
    &TraceRecord::ALIASSLOPE, &TraceRecord::DATUM, &TraceRecord::DESCALE, &TraceRecord::DBANDREJ1,
    &TraceRecord::DBANDREJ2, &TraceRecord::DBANDREJ3, &TraceRecord::DBANDREJ4, &TraceRecord::DHICUT1,
    &TraceRecord::DHICUT2, &TraceRecord::DLOCUT1, &TraceRecord::DLOCUT2, &TraceRecord::HICUTF1,
    &TraceRecord::HICUTF2, &TraceRecord::LOCUTF1, &TraceRecord::LOCUTF2, &TraceRecord::NOTCHF,
    &TraceRecord::SKEW, &TraceRecord::STATIC1, &TraceRecord::STATIC2, &TraceRecord::STATIC3,
    &TraceRecord::SRCELEV, &TraceRecord::IAMPREC, &TraceRecord::ICDPNUM, &TraceRecord::ICDPTRC,
    &TraceRecord::ICHANNEL, &TraceRecord::IENDGRP, &TraceRecord::IFXGAIN, &TraceRecord::ILINEID,
    &TraceRecord::IPOLAR, &TraceRecord::ISHOTSEQ, &TraceRecord::ISRCSTN, &TraceRecord::IRCVSTN,
    &TraceRecord::IVSTACK, &TraceRecord::SOURCE, &TraceRecord::TRACETYPE, &TraceRecord::BANDREJ1,
    &TraceRecord::BANDREJ2, &TraceRecord::BANDREJ3, &TraceRecord::BANDREJ4, &TraceRecord::LDEAD);

// Calls f on each per-trace array of r in allocation order.
template <typename Record, typename F> void ForEachTraceArray(Record& r, F&& f)
{
    std::apply([&](auto... member) { (f(r.*member), ...); }, kTraceArrays);
}

// Calls f(a's array, b's array) for each per-trace array, in allocation order.
template <typename RecordA, typename RecordB, typename F>
void ForEachTraceArrayPair(RecordA& a, RecordB& b, F&& f)
{
    std::apply([&](auto... member) { (f(a.*member, b.*member), ...); }, kTraceArrays);
}
