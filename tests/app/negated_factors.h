// The field example's SEG-2 records with some traces' DESCALING_FACTORs made negative, for
// the runs that follow a trace's recorded polarity through the program.
#pragma once
#include <string>
#include <vector>

// Every trace of the example's records carries "DESCALING_FACTOR 4.270400E-005", the
// trace blocks in trace order. In the record at path (a copy), that text of each trace
// named (1-based) becomes "DESCALING_FACTOR -4.27040E-005", of the same length, so no
// block or pointer moves: the recorded values of those traces (sample x factor) are
// opposite in sign to the samples stored. False when a trace's factor text is not found or
// the file cannot be written.
bool NegateExampleFactors(const std::string& path, const std::vector<int>& traces);
