// Byte layout of SEG-Y file and trace headers, shared by the SEG-Y reader and writer.
// Positions are 1-based, as the SEG-Y standard numbers the bytes of each header.
#pragma once

#include <cstdint>
#include <string>

constexpr int kSegyTextBytes = 3200;
constexpr int kSegyBinaryBytes = 400;
constexpr int kSegyTraceHeaderBytes = 240;
constexpr int kSegyFileHeaderBytes = kSegyTextBytes + kSegyBinaryBytes;

// Binary header: the number of 3200-byte extended textual headers after it (int16, -1:
// up to the end stanza).
constexpr int kSegyBinExtendedTextHeaders = 305;

// Values of a header in memory (machine byte order). A 16-bit put keeps the low 16 bits.
std::int16_t SegyGet16(const unsigned char* header, int pos);
std::int32_t SegyGet32(const unsigned char* header, int pos);
void SegyPut16(unsigned char* header, int pos, std::int32_t value);
void SegyPut32(unsigned char* header, int pos, std::int32_t value);

// Reverses the byte order of the binary header's fields 1-12 (three int32) and 13-60
// (twenty-four int16); bytes 61-400 are left as they are.
void SwapSegyBinaryHeader(unsigned char* header);

// Reverses the byte order of a trace header's fields in their SEG-Y widths; bytes
// 181-232 and 237-240 stay as they are (the program keeps them in file order).
void SwapSegyTraceHeader(unsigned char* header);

// Converts text(1:n) to EBCDIC in place; characters without a counterpart become the
// EBCDIC blank.
void AsciiToEbcdic(char* text, int n);

// value right-justified in width characters, asterisks when it does not fit: the
// integer fields of the SEG-Y messages.
std::string SegyIntField(std::int64_t value, int width);
