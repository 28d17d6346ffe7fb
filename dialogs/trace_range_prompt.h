// The range of traces to remove from a shot record (the "Remove Range of Traces" dialog).
#pragma once

// Shows the four values; OK with a number to remove above the increment is refused with a
// message and the dialog shows again with the values as left. OK: the values read back,
// status 0. Cancel: status -1 (values read back by a refused OK stay).
void AskTraceRangeToRemove(int& first, int& last, int& number, int& increment, int& status);
