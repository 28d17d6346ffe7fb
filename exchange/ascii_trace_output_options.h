// The choices of the ASCII trace-data writer; the dialogs edit them.
#pragma once

struct AsciiTraceOutputOptions {
    // 1 labels without blanks (TRACE1), 2 zero-filled (TRACE001), 3 blank-filled
    // (TRACE  1), 4 no column labels; any other value counts as 4.
    int ColumnLabels = 0;
    bool TimeColumn = false;  // the first column holds each sample's time
    bool PositionRow = false; // the first row holds each trace's position
};
