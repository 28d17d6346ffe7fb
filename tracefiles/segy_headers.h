// Byte layout of SEG-Y file and trace headers, shared by the SEG-Y reader and writer.
// Positions are 1-based, as the SEG-Y standard numbers the bytes of each header.
#pragma once

#include <cstdint>
#include <string>

constexpr int kSegyTextBytes = 3200;
constexpr int kSegyBinaryBytes = 400;
constexpr int kSegyTraceHeaderBytes = 240;
constexpr int kSegyFileHeaderBytes = kSegyTextBytes + kSegyBinaryBytes;

// Fields of the binary header: 1-based first byte, the width in the comment.
enum SegyBinaryField : int {
    kSegyBinShotNumber = 1,            // int32
    kSegyBinDataTraces = 13,           // int16, per record
    kSegyBinAuxTraces = 15,            // int16, per record
    kSegyBinInterval = 17,             // int16, microseconds
    kSegyBinOriginalInterval = 19,     // int16
    kSegyBinSamples = 21,              // int16, unsigned in practice
    kSegyBinOriginalSamples = 23,      // int16
    kSegyBinFormat = 25,               // int16, sample format code
    kSegyBinSorting = 29,              // int16
    kSegyBinMeasurementSystem = 55,    // int16, 1 = metres
    kSegyBinExtendedTextHeaders = 305, // int16, 3200-byte headers after it; -1: up to the end stanza
};

// Fields of a trace header: 1-based first byte, the width in the comment.
enum SegyTraceField : int {
    kSegyTrLineSequence = 1,       // int32
    kSegyTrFileSequence = 5,       // int32
    kSegyTrFieldRecord = 9,        // int32
    kSegyTrReceiverStation = 13,   // int32, field trace number
    kSegyTrSourceStation = 17,     // int32, energy source point
    kSegyTrIdentification = 29,    // int16, 2 = dead
    kSegyTrVerticalStack = 31,     // int16
    kSegyTrHorizontalStack = 33,   // int16
    kSegyTrDataUse = 35,           // int16
    kSegyTrOffset = 37,            // int32, x coordinate factor
    kSegyTrReceiverElevation = 41, // int32, x elevation factor
    kSegyTrSourceElevation = 45,   // int32, x elevation factor
    kSegyTrSourceDepth = 49,       // int32, x elevation factor
    kSegyTrElevationScalar = 69,   // int16
    kSegyTrCoordinateScalar = 71,  // int16
    kSegyTrSourceX = 73,           // int32, x coordinate factor
    kSegyTrSourceY = 77,           // int32
    kSegyTrReceiverX = 81,         // int32
    kSegyTrReceiverY = 85,         // int32
    kSegyTrCoordinateUnits = 89,   // int16
    kSegyTrUphole = 95,            // int16, microseconds
    kSegyTrTotalStatic = 103,      // int16, ms
    kSegyTrDelay = 109,            // int16, ms
    kSegyTrSamples = 115,          // int16, unsigned in practice
    kSegyTrInterval = 117,         // int16, microseconds
    kSegyTrGain = 121,             // int16
    kSegyTrNotch = 145,            // int16
    kSegyTrLowCut = 149,           // int16
    kSegyTrHighCut = 151,          // int16
    kSegyTrYear = 157,             // int16
    kSegyTrDay = 159,              // int16, day of the year
    kSegyTrHour = 161,             // int16
    kSegyTrMinute = 163,           // int16
    kSegyTrSecond = 165,           // int16
    kSegyTrTimeBasis = 167,        // int16
    kSegyTrPick = 233,             // int32, samples after the delay
    kSegyTrPickTag = 237,          // 4 characters, "BRAK" when the pick holds one
};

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
