// A window of a shot record: a range of traces and a length in samples, also shown as a
// time.
#pragma once

// Shows first and last trace (a last trace below 1 shows as traceCount) and the window
// in samples and in ms (samples x sampleInterval): typing the samples sets the time,
// typing a time sets the samples to the nearest whole number of intervals. OK with the
// last trace before the first or beyond traceCount is refused with a message and the
// dialog stays up. OK: first, last and samples read back, status 0. Cancel: nothing
// changes, -1.
void AskTraceWindow(int& first, int& last, int traceCount, float sampleInterval, int& samples, int& status);
