// TraceOutputOptions: how shot records are written out, chosen in the output dialogs
// before each export and kept for the run.
#pragma once

struct TraceOutputOptions {
    int SampleFormat = 0;      // 1 32-bit float, 2 32-bit integer, 3 16-bit integer; 0 as 1
    bool MsbFirst = false;     // binary output most significant byte first
    bool EbcdicHeader = false; // SEG-Y text header in EBCDIC, else ASCII
};
