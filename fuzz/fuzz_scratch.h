// The scratch file through which the fuzz targets hand each input to a file reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// A name in /tmp unique to this process, ending in extension.
inline std::string FuzzScratchName(const std::string& kind, const std::string& extension)
{
    return "/tmp/kestrail-fuzz-" + kind + "-" + std::to_string(::getpid()) + extension;
}

// Writes the input to path; false when the file cannot be written.
inline bool WriteFuzzInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return true;
}
