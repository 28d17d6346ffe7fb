// The trace writers' failures on the disk: one message naming the file and the system's
// reason, and the file that was there before kept as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/kit_file_replacement.h"
#include "kit/kit_testing.h"
#include "oldformat_fixtures.h"
#include "seg2_fixtures.h"
#include "segy_fixtures.h"
#include "test_paths.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/segy_writer.h"

namespace {

// Runs write in a child process whose files may not grow beyond limit bytes (0: no
// limit), as user uid when one is given; true when the write failed with exactly one
// message, which holds text.
bool FailsWithMessage(const std::function<int()>& write, rlim_t limit, const std::string& text, uid_t uid = 0)
{
    // Forking keeps the size limit, the ignored signal and any changed identity out of the test
    // process, which could not take back a setuid.
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups are dropped and the gid set before the uid, since after setuid the
        // child may no longer change them. The uid also serves as the gid, and exit code 2 marks a
        // failed switch, which the parent reports as false.
        if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(2);
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG, shown as "File too
        // large", instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        if (limit > 0) {
            // Soft and hard limits are both set, so the writer cannot raise its own limit.
            const rlimit l{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &l);
        }
        // Clearing the kit's state first makes MessagesShown count only what write produces.
        KitTestReset();
        const bool ok = write() == -1 && MessagesShown() == 1 && MessageShown(text);
        // The child's gtest results vanish with _exit, so on failure its transcript goes to stderr
        // for the log.
        if (!ok)
            for (const std::string& line : KitTranscriptLines())
                std::fprintf(stderr, "%s\n", line.c_str());
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal fails WIFEXITED and counts as a failure, like any nonzero exit.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(TraceWriterFailures, NameTheFileAndTheReasonAndKeepTheOldFile)
{
    const TraceRecord seg2 = AllocatedRecord(3, 50);
    const TraceRecord segy = MakeSegyRecord(3, 50);
    // The folder is never created, so opening the file fails with ENOENT.
    const std::string missing = Seg2ScratchPath("no-such-folder") + "/shot.sg2";
    const std::string sg2 = Seg2ScratchPath("limited.sg2");
    const std::string sgy = SegyScratchPath("limited.sgy");
    const std::string pipe = Seg2ScratchPath("pipe.sg2");
    // Removing first lets mkfifo succeed when an earlier run left the pipe behind.
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Each helper returns a closure that holds the path by value and the record by reference. The
    // records outlive the loop over the cases.
    auto seg2To = [&seg2](const std::string& path) {
        return [&seg2, path] { return SEG2OUT(seg2, path, false, 1, false, false); };
    };
    auto segyTo = [&segy](const std::string& path) {
        return [&segy, path] {
            bool headerFailed = false;
            return SEGYOUT(segy, path, 1, true, true, headerFailed, TraceFilePrompts{});
        };
    };
    // path is empty where no old file is planted; limit 0 leaves the file size unlimited.
    struct Case {
        const char* name;
        std::function<int()> write;
        rlim_t limit;
        std::string path;
        std::string text;
    } cases[] = {
        {"SEG-2 into a missing folder", seg2To(missing), 0, "",
         "SEG2OUT - ERROR OPENING SEG2 OUTPUT FILE\\n" + missing + ": No such file or directory"},
        {"SEG-Y into a missing folder", segyTo(missing), 0, "",
         "SEGYOUT - ERROR OPENING SEGY OUTPUT FILE\\n" + missing + ": No such file or directory"},
        {"SEG-2 into a named pipe", seg2To(pipe), 0, "",
         "SEG2OUT - ERROR OPENING SEG2 OUTPUT FILE\\n" + pipe + ": Is a named pipe, not a file"},
        {"SEG-Y into a named pipe", segyTo(pipe), 0, "",
         "SEGYOUT - ERROR OPENING SEGY OUTPUT FILE\\n" + pipe + ": Is a named pipe, not a file"},
        // The descriptor block and the pointers (44 bytes) fit, the strings do not.
        {"SEG-2 strings past a size limit", seg2To(sg2), 60, sg2,
         "SEG2OUT - ERROR WRITING SEG2 STRING DESCRIPTOR\\n" + sg2 + ": File too large"},
        {"SEG-2 samples past a size limit", seg2To(sg2), 400, sg2,
         "SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK\\n" + sg2 + ": File too large"},
        {"SEG-Y headers past a size limit", segyTo(sgy), 1000, sgy,
         "SEGYOUT - ERROR WRITING MAIN SEGY HEADER BLOCK\\n" + sgy + ": File too large"},
        {"SEG-Y samples past a size limit", segyTo(sgy), 3900, sgy,
         "SEGYOUT - ERROR WRITING TRACE\\n" + sgy + ": File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old file is planted first, so the checks below show that the failed writer left its
        // bytes and no working file beside it.
        if (!c.path.empty())
            WriteText(c.path, "the recording");
        EXPECT_TRUE(FailsWithMessage(c.write, c.limit, c.text));
        if (!c.path.empty()) {
            const auto kept = ReadBytes(c.path);
            EXPECT_EQ(std::string(kept.begin(), kept.end()), "the recording");
            EXPECT_THAT(WorkingFilesBeside(c.path), ::testing::IsEmpty());
        }
    }
    // The pipe cases must open nothing, so the fifo survives both writers.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe is left as it is";
    std::filesystem::remove(pipe);
}

// In a sticky folder the user may write into another user's file but not rename over it:
// the export is refused before any byte is written, saying why.
TEST(TraceWriterFailures, SegyOverAnotherUsersFileInAStickyFolderIsRefusedBeforeWriting)
{
    // Changing identity and giving the file to another owner both need root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can write as one user (uid 61001) over another's file (uid 61002)";
    const std::filesystem::path shared = SegyScratchPath("sticky");
    std::filesystem::create_directory(shared);
    // Everyone may create and write in the folder, but the sticky bit lets only a file's owner
    // rename or delete it.
    std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string path = (shared / "theirs.sgy").string();
    WriteText(path, "the recording");
    // The file belongs to 61002 and is writable by all, so 61001 could write into it but cannot
    // rename over it.
    ASSERT_EQ(::chown(path.c_str(), 61002, 61002), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const TraceRecord segy = MakeSegyRecord(3, 50);
    EXPECT_TRUE(FailsWithMessage(
        [&] {
            bool headerFailed = false;
            return SEGYOUT(segy, path, 1, true, true, headerFailed, TraceFilePrompts{});
        },
        0, "SEGYOUT - ERROR OPENING SEGY OUTPUT FILE\\n" + path + ": " + kReplaceStickyReason, 61001));
    const auto kept = ReadBytes(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "the recording");
    EXPECT_THAT(WorkingFilesBeside(path), ::testing::IsEmpty());
    std::filesystem::remove_all(shared);
}
