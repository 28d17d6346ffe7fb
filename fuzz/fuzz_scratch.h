// The harness the fuzz targets share: a scratch folder of this process through which each
// input reaches a file reader (removed when the run ends), and libFuzzer run inside a
// headless kit from the folder it was started in.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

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

namespace fuzz_scratch_detail {

// The folder the run was started in, which libFuzzer's relative paths name.
inline std::string startFolder;
inline int (*target)(const std::uint8_t*, std::size_t) = nullptr;

// A reader may move the current folder (the kit's file dialog moves it to the chosen
// file's, in the scratch folder), and libFuzzer reads its corpus and writes what it finds
// by the paths it was given: the folder is given back after each input.
inline int RunOne(const std::uint8_t* data, std::size_t size)
{
    const int result = target(data, size);
    if (::chdir(startFolder.c_str()) != 0) {
        std::fprintf(stderr, "cannot return to %s: %s\n", startFolder.c_str(), std::strerror(errno));
        std::_Exit(1);
    }
    return result;
}

// The arguments with the corpus folders and files and the artifact paths made absolute,
// and the artifact prefix the start folder when none is given: a crash, a timeout or an
// out-of-memory stop comes while the input runs, perhaps in another folder, and what it
// leaves must land where the run began, not in a scratch folder that the next run removes.
inline std::vector<std::string> AbsolutePathArguments(int argc, char** argv)
{
    const std::string prefix = "-artifact_prefix=";
    const std::string exact = "-exact_artifact_path=";
    const auto absolute = [](const std::string& path) {
        return !path.empty() && path.front() == '/' ? path : startFolder + "/" + path;
    };
    std::vector<std::string> args{argv[0]};
    bool prefixGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind(prefix, 0) == 0) {
            arg = prefix + absolute(arg.substr(prefix.size()));
            prefixGiven = true;
        } else if (arg.rfind(exact, 0) == 0) {
            arg = exact + absolute(arg.substr(exact.size()));
        } else if (!arg.empty() && arg.front() != '-') {
            arg = absolute(arg);
        }
        args.push_back(std::move(arg));
    }
    if (!prefixGiven)
        args.push_back(prefix + startFolder + "/");
    return args;
}

} // namespace fuzz_scratch_detail

// Runs libFuzzer on callback with the kit started headless (the readers show messages
// and progress), then removes the scratch folder with the scratch file and whatever
// else the target wrote there.
inline int RunFuzzerInKit(int argc, char** argv, int (*callback)(const std::uint8_t*, std::size_t),
                          const std::string& scratch)
{
    std::error_code error;
    fuzz_scratch_detail::startFolder = std::filesystem::current_path(error).string();
    if (error) {
        std::fprintf(stderr, "cannot tell the current folder: %s\n", error.message().c_str());
        return 1;
    }
    fuzz_scratch_detail::target = callback;
    std::vector<std::string> args = fuzz_scratch_detail::AbsolutePathArguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(args.size());
    char** values = pointers.data();
    const int result = KitRunHeadless(
        count, values, [&] { return LLVMFuzzerRunDriver(&count, &values, fuzz_scratch_detail::RunOne); });
    std::remove(scratch.c_str());
    fuzz_scratch_detail::RemoveFolder();
    return result;
}
