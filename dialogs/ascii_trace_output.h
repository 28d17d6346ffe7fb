// The dialog that edits the choices of the ASCII trace-data writer.
#pragma once
#include "exchange/ascii_trace_output_options.h"

// Dialog "ASCII File Creation Parameters". status 0 after OK (options read back), -1
// after Cancel (options left).
void EditAsciiTraceOutput(AsciiTraceOutputOptions& options, int& status);
