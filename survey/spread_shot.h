// SpreadShot: one shot of the survey, its stored header and its per-pick arrays.
#pragma once
#include <cstdint>
#include <string>

#include "support/farray.h"

// Trace-file kinds of a shot.
enum TraceFileKind : std::int32_t {
    kTraceNone = 0, // planned shot, no traces
    kTraceOther = 1,
    kTraceSeg2 = 2,
    kTraceSegy = 3,
    kTraceZtd = 4,
};

// Longest trace-file path the project file can hold.
constexpr std::size_t kTracePathBytes = 256;

struct SpreadShot {
    // Stored header (project block "SHOTHEAD", 352 bytes), fields in stored order.
    std::int32_t pickCount = 0;
    float shotInline = 0;
    float shotOffline = 0;
    float shotDepth = 0;
    float upholeTime = 0; // ms
    std::int32_t shotNumber = 0;
    float fileShotInline = 0; // as the trace file gives it; restored whenever the shot is re-read
    float fileShotOffline = 0;
    float firstReceiverInline = 0;
    float firstReceiverOffline = 0;
    float lastReceiverInline = 0;
    float lastReceiverOffline = 0;
    std::string tracePath;         // full path of the trace file, no trailing blanks; 256 bytes in a file
    std::int32_t recordNumber = 0; // record inside a multi-record SEG-Y file
    float smallestPick = 0;        // 1e20 when there is none
    float largestPick = 0;         // -1e20 when there is none
    float shotElevation = 0;
    float receiverSpacing = 0;
    std::int32_t traceKind = kTraceNone;
    bool hidden = false;
    float delay = 0;               // ms; 1e20 = no value
    float plannedSpacing = 0;      // 1e30 = not set
    float plannedLength = 0;       // 1e30 = not set
    std::int32_t importFormat = 0; // 1..6, how the shot entered the survey
    bool picksPresent = false;

    // Per-pick arrays, always handled in this order.
    FArray<float> GEOLOCE;
    FArray<float> GEOLOCN;
    FArray<float> GEOLOCZ;
    FArray<float> OFFSETS;
    FArray<float> OFFLINES;
    FArray<float> TRTIMES;
    FArray<float> SYNTIMES;
    FArray<std::int32_t> ILAYER;
    FArray<std::int32_t> MapLoc;
    FArray<float> GEOLOC;
    FArray<float> GEOLOCY;
    FArray<std::int32_t> LMASK; // logical words: -1 masked, 0 not; bit 0 tested

    // Simple flat-layer interpretation, one element per segment; never stored.
    FArray<float> forwardStarts;
    FArray<float> forwardEnds;
    FArray<float> forwardStartTimes;
    FArray<float> forwardEndTimes;
    FArray<float> forwardVelocities;
    FArray<float> reverseStarts;
    FArray<float> reverseEnds;
    FArray<float> reverseStartTimes;
    FArray<float> reverseEndTimes;
    FArray<float> reverseVelocities;
    FArray<std::int32_t> forwardFirstPicks;
    FArray<std::int32_t> reverseFirstPicks;

    // Working copies of shots (the GRM window's) only: whether the copy still equals the
    // shot it came from, and that shot's index.
    bool unchanged = false;
    std::int32_t sourceIndex = 0;
};

// Applies f to the twelve per-pick arrays of a shot (or of two shots side by side) in the
// standard order.
template <typename Shot, typename F> void ForEachPickArray(Shot& s, F&& f)
{
    f(s.GEOLOCE);
    f(s.GEOLOCN);
    f(s.GEOLOCZ);
    f(s.OFFSETS);
    f(s.OFFLINES);
    f(s.TRTIMES);
    f(s.SYNTIMES);
    f(s.ILAYER);
    f(s.MapLoc);
    f(s.GEOLOC);
    f(s.GEOLOCY);
    f(s.LMASK);
}

template <typename ShotA, typename ShotB, typename F> void ForEachPickArrayPair(ShotA& a, ShotB& b, F&& f)
{
    f(a.GEOLOCE, b.GEOLOCE);
    f(a.GEOLOCN, b.GEOLOCN);
    f(a.GEOLOCZ, b.GEOLOCZ);
    f(a.OFFSETS, b.OFFSETS);
    f(a.OFFLINES, b.OFFLINES);
    f(a.TRTIMES, b.TRTIMES);
    f(a.SYNTIMES, b.SYNTIMES);
    f(a.ILAYER, b.ILAYER);
    f(a.MapLoc, b.MapLoc);
    f(a.GEOLOC, b.GEOLOC);
    f(a.GEOLOCY, b.GEOLOCY);
    f(a.LMASK, b.LMASK);
}
