// Numbers in the fixed-column text headers of the older instrument files: a field is
// read as a fixed-width decimal field (blanks ignored, an all-blank field reads 0).
#pragma once
#include <cstdint>
#include <string_view>

// The integer in header[offset, offset + width) (0-based). ok, when given, is false when
// the field is not a number; the value is then 0. A field that runs past the header
// reads what lies inside it.
std::int32_t HeaderInt(std::string_view header, int offset, int width, bool* ok = nullptr);

// The same for a real; digits without a decimal point give a whole number.
float HeaderReal(std::string_view header, int offset, int width, bool* ok = nullptr);
