// The benchmarks' yardsticks for reading a file: a plain read of its bytes in one call,
// through the system's descriptors, into a buffer the caller made once and uses again,
// and the page faults of the process (pages touched for the first time since it had them).
#pragma once

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// The file into bytes, which it fills, in one call.
inline bool ReadWhole(const std::string& path, std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    return read;
}

// The page faults of the process so far (getrusage minor and major faults).
inline long PageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}
