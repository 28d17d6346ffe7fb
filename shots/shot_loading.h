// Loading a shot of the survey into a trace record and its picks back: locating the
// trace file, reading it, and the rules that put the survey's picks and receiver
// positions on the record's traces. Nothing here needs a window.
#pragma once
#include <string>

#include "survey/layered_model.h"
#include "survey/spread.h"
#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// A pick time as sample intervals after the delay, nearest, halves away from zero; a blank
// time (above 1e10), a sample interval that is not positive or a time at or before the
// delay give 0 (no pick).
std::int32_t PickSample(float time, float delay, float dt);

// Finds the shot's trace file: at its path (a path without a folder root taken from
// projectFolder, TraceFileAt), else under its bare name in the current folder, else under
// it in projectFolder (each also with another letter case). The file found is returned in
// path; writeBack puts a bare name found into the shot (one found in projectFolder is then
// taken from there as a relative path is). A file found nowhere gets the "not found"
// message and false.
bool LocateTraceFile(SpreadShot& shot, const std::string& projectFolder, std::string& path, bool writeBack);

// How the survey's picks go onto the traces.
enum class PickRule {
    kShotWindow, // picks cleared first, positions placed by the trace map or position
    kHeaders,    // file's picks kept under the survey's; used before the header editor
    kStepping,   // as kHeaders, unmapped picks placed at their positions along the line
};

// The shot's picks and receiver positions onto the record's traces (dt and delay of the
// record). Picks whose trace is outside the record, or whose position matches no trace
// within a tenth of the station spacing, are left out; traces without a pick keep the
// positions of the file. Elevations from the topography.
void PicksIntoRecord(const SpreadShot& shot, float stationSpacing, const LayeredModel& model, PickRule rule,
                     TraceRecord& record);

// Reads the trace file at path into the record (SEG-Y without identification for shots
// imported as such). status 0 read, -1 failed (the reader has said why).
void ReadShotTraces(SpreadShot& shot, const std::string& path, TraceRecord& record, const TraceFilePrompts& prompts,
                    int& status);

// Loads shot shotIndex (1-based) from its stored path (taken from projectFolder as
// LocateTraceFile takes it), without a window: the survey's header values, receiver
// positions and picks go into the record. status as above.
void LoadSpreadShot(Spread& spread, TraceRecord& record, const LayeredModel& model, int shotIndex,
                    const std::string& projectFolder, const TraceFilePrompts& prompts, int& status);

// The distance unit of the survey ("(m)", "(ft)") as the record's unit word.
void SetRecordUnit(TraceRecord& record, const std::string& unitCaption);
