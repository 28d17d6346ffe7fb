// The harness the fuzz targets share: a scratch folder of this process through which each
// input reaches a file reader (removed when the run ends), and libFuzzer run inside a
// headless kit.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "kit/kit_app.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

namespace fuzz_scratch_detail {

constexpr char kPrefix[] = "kestrail-fuzz-";

inline std::filesystem::path Folder()
{
    return std::filesystem::temp_directory_path() / (kPrefix + std::to_string(::getpid()));
}

inline void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

// libFuzzer ends a run on a finding or a timeout with _Exit, which leaves the folder
// behind: the next run removes the folders of processes that no longer exist.
inline void RemoveFoldersOfEndedRuns()
{
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        const std::string digits = name.substr(sizeof kPrefix - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

} // namespace fuzz_scratch_detail

// A path in this process's scratch folder (made on first use, removed at exit), named
// after kind and ending in extension.
inline std::string FuzzScratchName(const std::string& kind, const std::string& extension)
{
    static const bool made = [] {
        fuzz_scratch_detail::RemoveFoldersOfEndedRuns();
        std::filesystem::create_directories(fuzz_scratch_detail::Folder());
        std::atexit(fuzz_scratch_detail::RemoveFolder);
        return true;
    }();
    (void)made;
    return (fuzz_scratch_detail::Folder() / (kind + extension)).string();
}

// Writes the input to path; false when the file cannot be written.
inline bool WriteFuzzInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

// Runs libFuzzer on callback with the kit started headless (the readers show messages
// and progress), then removes the scratch folder with the scratch file and whatever
// else the target wrote there.
inline int RunFuzzerInKit(int argc, char** argv, int (*callback)(const std::uint8_t*, std::size_t),
                          const std::string& scratch)
{
    const int result =
        KitRunHeadless(argc, argv, [&] { return LLVMFuzzerRunDriver(&argc, &argv, callback); });
    std::remove(scratch.c_str());
    fuzz_scratch_detail::RemoveFolder();
    return result;
}
