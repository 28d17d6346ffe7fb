// The sample format and byte order of exported shot records, and the option dialogs of
// trace files read or merged. status is 0 after OK and -1 after Cancel; Cancel leaves
// every argument as it was, except where said.
#pragma once
#include <string>

// Sample formats of the exported records.
enum TraceSampleFormat {
    kSampleFloat32 = 1,
    kSampleInteger32 = 2,
    kSampleInteger16 = 3,
    kSampleInteger8 = 4, // read only
};

// Dialog "SEG-Y Output Parameters", with its own event loop. 32-bit floating point is
// always written most significant byte first: the dialog keeps that choice while the
// user works, and a format of 1 or less sets msbFirst at once, so it stays set after
// Cancel too. A format above 3 shows none checked; OK without a choice gives 0.
void EditSEGYOutputParams(int& sampleFormat, bool& msbFirst, bool& ebcdicHeader, int& status);

// Dialog "SEG-2 Output Parameters": the format, the byte order as chosen, and whether
// the samples are shifted to remove the delay time.
void EditSEG2OutputParams(int& sampleFormat, bool& msbFirst, bool& removeDelay, int& status);

// Dialog "Non-Compliant SEG-Y Input Parameters": which headers of a SEG-Y file to read
// and its byte order (true: most significant bit first).
void AskNonCompliantSegyInput(bool& msbFirst, bool& readTextHeader, bool& readBinaryHeader,
                              bool& useTraceHeaders, int& status);

// The layout of a trace file of the user's own description.
struct UserTraceLayout {
    bool msbFirst = false;
    int fileHeaderBytes = 0;  // skipped at the start of the file
    int traceHeaderBytes = 0; // skipped before each trace
    int traceCount = 1;
    int sampleCount = 1;
    int firstTrace = 1; // the first trace read
    float firstPosition = 0.0f;
    float positionIncrement = 0.0f;
    int sampleFormat = kSampleFloat32; // a TraceSampleFormat
};

// Dialog "User Defined Trace Import Parameters".
void AskUserTraceFormat(UserTraceLayout& layout, int& status);

// Dialog "Trace File Merge Parameters", with its own event loop: the stem of the merged
// files' names and their format (1 SEG-2, 2 SEG-Y). inputFormat decides the names shown
// as appended to the stem. "Browse..." ends the dialog like Cancel.
void AskTraceMergeParams(std::string& stem, int inputFormat, int& mergeFormat, int& status);
