// Where a SEG-Y file keeps a 4-byte sample count when the 16-bit fields cannot hold it:
// the first bytes in the binary header and in each trace header.
#pragma once
#include "tracefiles/trace_file_prompts.h"

// Shows the two positions with their last bytes (first + 3, following the first at once
// while it is typed). OK: both first bytes stored, 0. Cancel: nothing changes, -1.
int AskSampleCountPositions(SampleCountPositions& positions);
