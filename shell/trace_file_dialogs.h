// The questions of the trace-file readers and writers, answered by the program's dialogs.
#pragma once

#include "tracefiles/trace_file_prompts.h"

// The prompts to pass to ReadTraceFile and the trace-file writers.
TraceFilePrompts TraceFileDialogs();
