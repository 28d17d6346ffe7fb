// SEGYOUT: writes a TraceRecord as a SEG-Y file (revision 1 layout).
#pragma once

#include <cstdint>
#include <string>

#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// Writes the record's NTRACE data and NAUX auxiliary traces to fileName with sample format
// 1 (IBM float), 2 (int32), 3 (int16) or 5 (IEEE float). ebcdic: the textual header in
// EBCDIC; msbFirst: binary fields and samples of formats 2, 3, 5 most significant byte
// first. Traces whose DESCALING_FACTORs differ are written on one common scale (samples
// x factor / a common factor), as SEG-Y has no factor of its own for a trace; otherwise
// the samples go in as stored. The floats' common scale writes the record's largest
// sample as stored; the integers' is the finest their range holds, so a 32-bit file
// keeps every trace at least as fine as stored. Before anything is written, when a
// format would turn live traces into zeros, or an integer format would clip samples,
// write a trace coarser than stored with a peak below 256 or lose more than 1 % of a
// trace's peak in the rounding, prompts asks whether to go on, saying how many. The
// file is written beside its final name and put in place only when complete,
// so a failure or Cancel never touches an existing file. headerFailed is set when the
// file headers could not be written. Returns 0 when the file was written, -1 otherwise
// (the user has been told why, except after a Cancel of one of the questions: the
// sample-count positions, which prompts asks for traces longer than the 16-bit count, and
// the loss of samples to an integer format).
int SEGYOUT(const TraceRecord& rec, const std::string& fileName, std::int32_t format, bool ebcdic,
            bool msbFirst, bool& headerFailed, const TraceFilePrompts& prompts);

// Writes the 3200-byte textual header (kept or generated) and the 400-byte binary header,
// given in machine byte order, to the open file. bytesPerSample is 2 or 4; revision2 is
// set when the sample interval does not fit the 16-bit microsecond field. headerFailed is
// set at the first short write, after which nothing more is written.
void WriteSegyHeaders(const TraceRecord& rec, const unsigned char* binaryHeader, int handle,
                      std::int32_t nsamp, int bytesPerSample, bool msbFirst, bool ebcdic, bool revision2,
                      bool& headerFailed);
