// Geometry files (.GEO): the geophone positions of one shot as plain text, three F10.2
// fields a line and no count; the number of geophones is the caller's. The shot header
// editor writes a line per geophone (inline, elevation, offline); the travel-time editor
// streams inline and offline pairs, three values a line. The file does not say which.
#pragma once
#include <string>

enum class GeometryLayout {
    Receivers, // inline, elevation, offline per line
    PickPairs, // inline(1), offline(1), inline(2), ... three values a line
};

// The file dialogs' filter and title.
inline constexpr char kGeometryFilter[] = "Soldanet Geometry Files|*.GEO|";
inline constexpr char kGeometryTitle[] = "Soldanet Geometry File";

// Reads up to n geophones in the layout's order into the arrays (elevation unused by
// PickPairs). Reading stops at the end of the file or at the first field that is not a
// number or does not fit a real; values read before stay, the rest of the arrays keep
// theirs. Lines after the n-th geophone are ignored. The count of values read, or -1
// when the file cannot be opened. why: the system's reason for -1, or the field that
// stopped the reading ("line 2, columns 11-20 hold "abc", which is not a number");
// blank when the file was read to its end or to the n-th geophone.
int ReadGeometryFile(const std::string& path, GeometryLayout layout, int n, float* inline_, float* offline,
                     float* elevation, std::string& why);

// Writes n geophones, CR LF line ends; an existing file is replaced only by a complete
// write. 0, or -1 with the reason for the user in error: a value that does not fit ten
// characters with two decimals (nothing is written then), or a file that cannot be
// written.
int WriteGeometryFile(const std::string& path, GeometryLayout layout, int n, const float* inline_,
                      const float* offline, const float* elevation, std::string& error);
