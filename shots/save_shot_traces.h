// Save Traces: a shot's traces written back over the trace file they were read from, in
// that file's kind. The writers write beside the file and replace it only when complete.
#pragma once
#include <cstdint>
#include <string>

#include "support/graph_frame.h"
#include "survey/spread_shot.h"
#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"
#include "views/trparms.h"

inline constexpr char kOnlyTheseTraceFilesSaved[] = "Only Draventhor, SEG-2 and SEG-Y files can be saved.";

// A SEG-Y file is written with sample format segyFormat; a SEG-2 file with 32-bit floats.
// A shot of any other kind gets a message and nothing is written. A relative trace path
// names a file in projectFolder (TraceFileAt), where the shot was read from.
void SaveShotTraces(TraceRecord& record, const SpreadShot& shot, const std::string& projectFolder,
                    GraphFrame& frame, const TRPARMS& params, std::int32_t segyFormat,
                    const TraceFilePrompts& prompts);
