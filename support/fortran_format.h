// Fortran edit descriptors: numbers and texts to and from fixed-width fields, the one
// place where the program's record layouts ("(1P,E12.3)", "(BN,G20.0)", "3F10.2",
// "(2H  ,F48.0)", "('TRACE: ',I5)") are interpreted.
//
// Descriptors: Iw, Fw.d, Ew.d, Dw.d, Gw.d, Aw and A, Lw, nX, TRn, kP, BN, /, literals as nH
// or in quotes, repeat counts and parenthesised groups. On output a number too wide for
// its field gives w asterisks and halves round away from zero; on input blanks inside a
// number are ignored, a blank field reads as 0, and a number without a decimal point
// takes d implied decimals. When the values outrun the format, a new record starts at
// the last top-level group (or the beginning).
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A value to write: I takes int, F, E, D take float or double, L takes bool, A a text; G
// takes any of them.
using FormatValue = std::variant<int, float, double, bool, std::string>;
// A variable to read into, with the same pairing.
using FormatTarget = std::variant<int*, float*, double*, bool*, std::string*>;

// Writes values into records. 0, or -1 for a bad format or a value its descriptor
// cannot take.
int FormatRecords(std::vector<std::string>& records, std::string_view format,
                  std::span<const FormatValue> values);

// Writes into one text (an internal write); -1 also when one record does not suffice.
int WriteFormatted(std::string& text, std::string_view format, std::span<const FormatValue> values);
int WriteFormatted(std::string& text, std::string_view format, std::initializer_list<FormatValue> values);

// Supplies the next record to read; false at the end of the input.
using RecordSource = std::function<bool(std::string&)>;

// Reads targets from records. 0, or -1 for a bad format, a field that is no value of its
// kind, or input that ends early; targets read before the failure keep their values.
int ReadRecords(const RecordSource& next, std::string_view format, std::span<const FormatTarget> targets);

// Reads from one text (an internal read).
int ReadFormatted(std::string_view text, std::string_view format, std::span<const FormatTarget> targets);
int ReadFormatted(std::string_view text, std::string_view format,
                  std::initializer_list<FormatTarget> targets);
