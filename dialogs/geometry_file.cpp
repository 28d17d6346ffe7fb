/*
 * Reads and writes geophone geometry as fixed-column text: three 10-column fields per line with 2
 * decimals, values in the order FileOrder gives. Reading stops at the first bad field, sets why to
 * name its line and columns, and returns how many values were stored so far. Writing formats every
 * value first and writes nothing if one of them overflows its field. The lines then go to a
 * replacement file, and a failing Commit is reported like a failing Open.
 */
#include "dialogs/geometry_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kit/kit_files.h"
#include "support/fortran_edit.h"
#include "support/replacement_file.h"
#include "support/text_file.h"

namespace {

constexpr int kWidth = 10;
constexpr int kDecimals = 2;
constexpr int kPerLine = 3;

// The values in the order they stand in the file, as pointers into the caller's arrays.
template <typename T> std::vector<T*> FileOrder(GeometryLayout layout, int n, T* inl, T* off, T* elev)
{
    std::vector<T*> order;
    for (int i = 0; i < n; ++i) {
        order.push_back(inl + i);
        // Receivers carry three values per geophone (inline, elevation, offline), other layouts
        // two (inline, offline); 2 receivers give inl0, elev0, off0, inl1, elev1, off1.
        if (layout == GeometryLayout::Receivers) {
            order.push_back(elev + i);
            order.push_back(off + i);
        } else {
            order.push_back(off + i);
        }
    }
    return order;
}

// A field as a message can show it: without its blanks, other bytes than printable
// ones as "?".
std::string ShownField(std::string_view field)
{
    // An all-blank field shows as empty text.
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    std::string shown(field.substr(first, field.find_last_not_of(' ') - first + 1));
    for (char& c : shown)
        if (c < ' ' || c > '~')
            c = '?';
    return shown;
}

std::string Shown(float value)
{
    char text[48];
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace

int ReadGeometryFile(const std::string& path, GeometryLayout layout, int n, float* inline_, float* offline,
                     float* elevation, std::string& why)
{
    why.clear();
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        why = IFileLastError();
        return -1;
    }
    // A negative n counts as 0, so nothing is read.
    const std::vector<float*> order = FileOrder(layout, std::max(n, 0), inline_, offline, elevation);
    std::size_t next = 0;
    int lineNumber = 0;
    std::string line;
    // Ends when the last value is stored or the file runs out; a short file returns fewer values
    // than needed, and why stays empty.
    while (next < order.size() && file.ReadLine(line) == 0) {
        ++lineNumber;
        // Short lines are padded with blanks, so each of the three fields can be cut at full
        // width.
        line.resize(std::max<std::size_t>(line.size(), kPerLine * kWidth), ' ');
        for (int f = 0; f < kPerLine && next < order.size(); ++f) {
            const std::string_view field =
                std::string_view(line).substr(static_cast<std::size_t>(f) * kWidth, kWidth);
            double value = 0;
            // A field that ReadRealField cannot read, or whose value overflows a float, ends the
            // read.
            const bool number = ReadRealField(field, kDecimals, 0, value);
            if (!number || std::isinf(static_cast<float>(value))) {
                why = "line " + std::to_string(lineNumber) + ", columns " + std::to_string(f * kWidth + 1) +
                      "-" + std::to_string((f + 1) * kWidth) + " hold \"" + ShownField(field) +
                      "\", which is " + (number ? "out of range" : "not a number");
                // Returns the count stored before the bad field; those values are already in the
                // caller's arrays.
                return static_cast<int>(next);
            }
            *order[next++] = static_cast<float>(value);
        }
    }
    return static_cast<int>(next);
}

int WriteGeometryFile(const std::string& path, GeometryLayout layout, int n, const float* inline_,
                      const float* offline, const float* elevation, std::string& error)
{
    const std::vector<const float*> order = FileOrder(layout, std::max(n, 0), inline_, offline, elevation);
    // Values per geophone, used to turn a value's index into its geophone number: index 4 of a
    // receiver file is geophone 4 / 3 + 1 = 2.
    const std::size_t perGeophone = layout == GeometryLayout::Receivers ? 3 : 2;
    // Every field first: a value that does not fit would stand as asterisks that no
    // reader can take back.
    std::vector<std::string> fields;
    fields.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        fields.push_back(EditFixed(*order[k], kWidth, kDecimals));
        if (fields.back().find('*') != std::string::npos) {
            error = "Geophone " + std::to_string(k / perGeophone + 1) + ": the value " + Shown(*order[k]) +
                    " does not fit the geometry file; nothing was saved";
            return -1;
        }
    }
    ReplacementTextFile file(true);
    if (file.Open(path) != 0) {
        error = "Cannot write " + path + ": " + IFileLastError();
        return -1;
    }
    std::string line;
    // Packs three fields per line; the last line may hold fewer.
    for (std::size_t k = 0; k < fields.size(); k += kPerLine) {
        line.clear();
        for (std::size_t f = k; f < fields.size() && f < k + kPerLine; ++f)
            line += fields[f];
        file.WriteLine(line);
    }
    // With no values, a single empty line is still written.
    if (fields.empty())
        file.WriteLine("");
    if (file.Commit() != 0) {
        error = "Cannot write " + path + ": " + IFileLastError();
        return -1;
    }
    return 0;
}
