// The main of the targets that fuzz a file reader: each input is written to the scratch
// file and handed to the target's reader inside a headless kit, and what the reader
// showed is forgotten before the next input.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"

// Reads the file at path, which holds one input of size bytes.
using FuzzFileReader = void (*)(const std::string& path, std::size_t size);

namespace fuzz_file_main_detail {

inline std::string scratch;
inline FuzzFileReader reader = nullptr;

inline int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;
    reader(scratch, size);
    KitTranscriptClear();
    return 0;
}

} // namespace fuzz_file_main_detail

// The scratch file is named after kind and ends in extension.
inline int RunFileFuzzer(int argc, char** argv, const std::string& kind, const std::string& extension,
                         FuzzFileReader read)
{
    fuzz_file_main_detail::scratch = FuzzScratchName(kind, extension);
    fuzz_file_main_detail::reader = read;
    return RunFuzzerInKit(argc, argv, fuzz_file_main_detail::ReadOne, fuzz_file_main_detail::scratch);
}
