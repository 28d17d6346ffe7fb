// A text file written through a replacement: once a write has failed, the lines still
// held are dropped and every later line is refused at once, so that an export far
// larger than the room left costs no memory.
#include "support/replacement_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count (its header comes with some compilers only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// The bytes the process has allocated and not freed.
std::size_t AllocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Runs body in a child process whose files may not grow beyond limit bytes; true when
// body returned true.
bool UnderFileSizeLimit(rlim_t limit, bool (*body)(const std::string&), const std::string& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit l{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &l);
        ::_exit(body(path) ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// What the text file holds is far below the lines it took before its write failed.
constexpr std::size_t kSlack = 8192;

bool DropsWhatItHeldOnceAWriteFailed(const std::string& path)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0)
        return false;
    const std::string line(1000, 'x');
    const std::size_t before = AllocatedBytes();
    // The lines are held until 64 KiB are waiting; that first write passes the limit.
    int lines = 0;
    while (lines < 1000 && file.WriteLine(line) == 0)
        ++lines;
    const bool failed = file.WriteFailed() && lines < 1000;
    const bool emptied = AllocatedBytes() < before + kSlack;
    bool refused = true;
    for (int more = 0; more < 100; ++more)
        refused = file.WriteLine(line) == -1 && refused;
    refused = refused && AllocatedBytes() < before + kSlack;
    return failed && emptied && refused && file.Commit() == -1;
}

} // namespace

using ReplacementTextFileTest = TempFolderTest;

TEST_F(ReplacementTextFileTest, AFailedWriteDropsTheLinesHeldAndRefusesTheRest)
{
    EXPECT_TRUE(UnderFileSizeLimit(16384, DropsWhatItHeldOnceAWriteFailed, PathOf("big.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "the part-written file is left";
}
