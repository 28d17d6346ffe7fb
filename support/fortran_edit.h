// Single fields of the Fortran edit descriptors: one value to its w characters and back.
// The record layer (fortran_format.h) drives these.
#pragma once
#include <string>
#include <string_view>

// Fw.d with scale factor k (the value shown times 10^k).
std::string EditFixed(double value, int w, int d, int k = 0);
// Ew.d with scale factor k; exponentLetter 'E' or 'D'.
std::string EditExponent(double value, int w, int d, int k = 0, char exponentLetter = 'E');
// Gw.d for reals: fixed form followed by four blanks where the magnitude suits, else
// Ew.d with scale factor k.
std::string EditGeneral(double value, int w, int d, int k = 0);
std::string EditInteger(long long value, int w);
std::string EditLogical(bool value, int w);
// Aw: a shorter text right-justified, a longer one cut to its first w characters;
// w < 0 means the text as it is.
std::string EditText(std::string_view text, int w);

// Reading a field: true on success.
bool ReadIntegerField(std::string_view field, long long& value);
// d implied decimals when the field has no point; scale factor k applies without an
// exponent.
bool ReadRealField(std::string_view field, int d, int k, double& value);
bool ReadLogicalField(std::string_view field, bool& value);
