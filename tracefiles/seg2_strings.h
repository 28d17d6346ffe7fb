// SEG-2 descriptor strings: the keyword vocabulary of file and trace strings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tracefiles/trace_record.h"

class Seg2Line;
class Seg2Values;
class Seg2Words;

// What a trace string reads or writes besides the record.
struct Seg2TraceState {
    int i = 1;                      // the trace
    float firstBreak = 1e20f;       // read: FIRST_BREAK, seconds
    bool receiverPositions = false; // read: set by RECEIVER_LOCATION
    bool removeDelay = false;       // write: DELAY written as 0, the samples shifted instead
    int shift = 0;                  // write: samples to shift by, set by DELAY
    // write: integer samples are scaled so that the trace's peak becomes integerFull;
    // the written DESCALING_FACTOR then carries the factor back to the original values.
    // 0 for floats, which are written as they are.
    double integerFull = 0.0;
    double peak = 0.0; // the trace's largest absolute finite sample
};

// One trace descriptor keyword: how the reader takes its values into the record and how
// the writer composes it from the record. The reader takes the first entry whose match
// begins the string's first word (a match ending in a blank must be the whole word).
struct Seg2TraceKeyword {
    std::string_view keyword; // as written; empty for keywords only read
    std::string_view match;
    void (*read)(TraceRecord& rec, Seg2Words& words, Seg2Values& values, Seg2TraceState& state);
    // Puts the values into line; false when the trace has nothing to say. nullptr for
    // keywords only read.
    bool (*write)(const TraceRecord& rec, Seg2TraceState& state, Seg2Line& line);
};

// The DESCALING_FACTOR written for a trace: the magnitude of the record's factor (0, or
// less and not a number: none) for float samples and for a trace without a non-zero
// sample; for integer samples scaled to full at the trace's peak, (that magnitude, or 1)
// x peak / full, so that a written sample times the factor is the original value. The
// sign of a negative factor goes into the samples (Seg2FoldsSign): the keyword is written
// only when positive, as other readers expect.
double Seg2WrittenDescale(float descale, double integerFull, double peak);

// Whether a trace's samples are written negated: its factor is negative.
bool Seg2FoldsSign(float descale);

// The keywords in the order the writer writes them, then those only read.
std::span<const Seg2TraceKeyword> Seg2TraceKeywords();

// The entry the reader takes a string with this first word by; nullptr when none.
const Seg2TraceKeyword* FindSeg2TraceKeyword(std::string_view word);

// One file descriptor string (terminator removed, unprintables blanked, 3 or more
// characters) into the record's file strings and UNITS. Never fails.
void ParseSeg2FileString(std::string_view text, TraceRecord& rec, bool& failed);

// A value of a trace string that could not be read: the string's keyword as written
// (trimmed), the word (at most 30 characters) and whether it ends the file read.
struct Seg2BadValue {
    std::string keyword;
    std::string word;
    bool fatal = false;
};

// One trace descriptor string of trace i into the record's header values and element i of
// the per-trace arrays. firstBreak (seconds) is only written, by FIRST_BREAK;
// receiverPositions is only set, by RECEIVER_LOCATION. failed is set by a bad value of
// SAMPLE_INTERVAL, RECEIVER_LOCATION or SOURCE_LOCATION, which ends the file read. The
// parse ends at the first bad value, which is written to bad when given (bad is left as
// it was when every value reads): the reader tells of them once for the whole file.
void ParseSeg2TraceString(TraceRecord& rec, std::string_view text, int i, float& firstBreak,
                          bool& receiverPositions, bool& failed, Seg2BadValue* bad = nullptr);
