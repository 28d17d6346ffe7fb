// Stepping through the shots' headers: each shot read from its trace file, its survey
// values put on the record, the header editor shown, and the record stored back before
// the next or previous shot.
#pragma once
#include <functional>

#include "survey/layered_model.h"
#include "survey/spread.h"
#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// The header editor: record, mode (1 on entry; 1 Next, -1 Previous, 0 OK on exit),
// position (1 at the last shot, -1 at the first, 0 between), status (-1 Cancel).
using ShotHeaderEdit = std::function<void(TraceRecord&, int& mode, int position, int& status)>;

// Walks from shotIndex, which names the last shot shown on return. Trace files are found
// as LocateTraceFile finds them (relative paths in projectFolder); one found only under
// its bare name is read from the current folder without changing the shot's path.
// status 0 after OK; -1 after Cancel, a missing file or a failed read, with every shot
// left by Next or Previous stored. tracesLoaded becomes true with the first read.
void EditShotHeaders(Spread& spread, TraceRecord& record, const LayeredModel& model, int& shotIndex,
                     const std::string& projectFolder, const TraceFilePrompts& prompts,
                     const ShotHeaderEdit& edit, bool& tracesLoaded, int& status);
