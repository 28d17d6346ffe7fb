// Sample formats of seismic trace files: 8-, 16- and 32-bit integers and IBM System/360
// single-precision floats (stored big-endian). An output array may be the input array
// itself: widening conversions run from the end, narrowing ones from the start.
#pragma once
#include <cstdint>

void Int8ToInt16(const std::int8_t* bytes, std::int16_t* shorts, int n);
void Int8ToInt32(const std::int8_t* bytes, std::int32_t* ints, int n);
void Int16ToInt32(const std::int16_t* shorts, std::int32_t* ints, int n);
// The low 16 or 8 bits of each integer.
void Int32ToInt16(std::int16_t* shorts, const std::int32_t* ints, int n);
void Int32ToInt8(std::int8_t* bytes, const std::int32_t* ints, int n);

// IEEE floats to IBM words in file (big-endian) byte order; fraction bits that do not
// fit are dropped.
void IeeeToIbm(const float* ieee, void* ibm, int n);
// IBM words in file byte order to IEEE floats; overflow gives the largest finite float,
// underflow 0.
void IbmToIeee(const void* ibm, float* ieee, int n);
// The same for IBM words stored least significant byte first.
void LittleEndianIbmToIeee(const void* ibm, float* ieee, int n);
// IEEE floats stored most significant byte first to machine floats.
void BigEndianToFloats(const void* words, float* floats, int n);
