// The harness the fuzz targets share: the scratch file through which each input reaches
// a file reader, and libFuzzer run inside a headless kit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit_app.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

// Removes the file when the process ends. libFuzzer ends a timed run with exit(), so
// code after the driver call never runs.
inline void FuzzRemoveAtExit(const std::string& path)
{
    static std::vector<std::string> paths;
    if (paths.empty())
        std::atexit([] {
            for (const std::string& p : paths)
                std::remove(p.c_str());
        });
    paths.push_back(path);
}

// A name in /tmp unique to this process, ending in extension; the file is removed when
// the process ends.
inline std::string FuzzScratchName(const std::string& kind, const std::string& extension)
{
    const std::string name = "/tmp/kestrail-fuzz-" + kind + "-" + std::to_string(::getpid()) + extension;
    FuzzRemoveAtExit(name);
    return name;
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

// Runs libFuzzer on callback with the kit started headless (the readers show messages
// and progress), then removes the scratch file.
inline int RunFuzzerInKit(int argc, char** argv, int (*callback)(const std::uint8_t*, std::size_t),
                          const std::string& scratch)
{
    const int result =
        KitRunHeadless(argc, argv, [&] { return LLVMFuzzerRunDriver(&argc, &argv, callback); });
    std::remove(scratch.c_str());
    return result;
}
