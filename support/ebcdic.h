// EBCDIC text (SEG-Y textual headers) to plain printable ASCII.
#pragma once
#include <string>

// Converts str(1:n) in place; codes without a printable counterpart become blanks.
void EbcdicToAscii(std::string& str, int n);
