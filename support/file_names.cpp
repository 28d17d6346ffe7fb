// Path pieces for naming data sets after their files.
#include "support/file_names.h"

#include "support/fixed_text.h"

#include <algorithm>
#include <cstring>

// Erasing through the last separator and blank-padding back to the old length keeps the field
// fixed-length: "C:\DATA\LINE1.KVQ" (17 characters) becomes "LINE1.KVQ" and eight blanks. A path
// with no separator is left as it is.
void FileNamePart(std::string& path)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string::npos)
        return;
    const std::size_t length = path.size();
    path.erase(0, last + 1);
    path.resize(length, ' ');
}

void FileTitle(std::string& path)
{
    FileNamePart(path);
    const std::size_t point = path.find('.');
    if (point != std::string::npos)
        std::fill(path.begin() + static_cast<std::ptrdiff_t>(point), path.end(), ' ');
}

void CleanFileName(std::string& str, int n, char ch)
{
    // Padding first keeps str[i] in range for every i below n; characters past n stay as they are.
    PadTo(str, n);
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c < 32 || std::strchr("\"<>\\/|:?*", c) != nullptr)
            str[i] = ch;
    }
}
