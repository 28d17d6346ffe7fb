// Guards of a file replacement that only show when the system misbehaves or another user
// acts at the wrong moment: the old file's access list is read from the very file the
// save held, never from an entry swapped in at its name, and a look at the name that
// fails after a rename that succeeded does not turn a landed save into a failure.
#include "kit/kit_file_replacement.h"

#include "kit/detail/kit_file_notes.h"
#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "access_lists.h"
#include "replaced_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Users nobody on the machine is: one the saved file is shared with, and one another
// user's planted file would share it with.
constexpr std::uint32_t kTeamMate = 61021;
constexpr std::uint32_t kIntruder = 61022;

// The users an access list names, in its order.
std::vector<std::uint32_t> NamedUsers(const std::string& acl)
{
    constexpr std::size_t kHeader = 4;
    constexpr std::size_t kEntry = 8;
    std::vector<std::uint32_t> users;
    for (std::size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(acl[at + i]));
        };
        if ((byte(0) | byte(1) << 8) == kAclUser)
            users.push_back(byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24);
    }
    return users;
}

// As a disk whose look at a name fails: a filter makes every status look at a name that
// does not follow a link (newfstatat with AT_SYMLINK_NOFOLLOW) fail with EIO, and lets
// the look at an open file (newfstatat with AT_EMPTY_PATH, as glibc's fstat makes it)
// and every other call through. False when the filter is not in place or does not act so.
bool NameLooksFail()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_newfstatat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[3])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_SYMLINK_NOFOLLOW, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return false;
    // A libc that looks by other calls would let the test pass without a failed look.
    struct stat st {};
    const bool nameLookFails = ::fstatat(AT_FDCWD, "/", &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == EIO;
    const int top = ::open("/", O_PATH | O_CLOEXEC);
    const bool openLookPasses = top >= 0 && ::fstat(top, &st) == 0;
    if (top >= 0)
        ::close(top);
    return nameLookFails && openLookPasses;
}

class ReplacementGuards : public TempFolderTest {
  protected:
    void TearDown() override
    {
        KitOnFileStep({});
        TempFolderTest::TearDown();
    }
};

} // namespace

// Another user renames a file of theirs, open to a user of their choosing, over the name
// once the save holds the old file and before its list is read: the list read is still
// the held file's, so the saved file is shared as the user's file was, not as the planted
// one.
TEST_F(ReplacementGuards, AnEntrySwappedInAtTheNameGivesTheSaveNoneOfItsAccessList)
{
    const fs::path file = dir / "survey.kvq";
    Write(file, "old");
    ::chmod(file.c_str(), 0600);
    const std::string original = SharedWithUser(kTeamMate);
    if (!SetAccessList(file, original))
        GTEST_SKIP() << "this file system keeps no access lists";
    // Stands for another user's file: what matters is the list on it.
    const fs::path planted = dir / "planted";
    Write(planted, "theirs");
    ASSERT_TRUE(SetAccessList(planted, AccessListOf({{kAclUserObj, 6, kAclNoId},
                                                     {kAclUser, 6, kIntruder},
                                                     {kAclGroupObj, 6, kAclNoId},
                                                     {kAclMask, 6, kAclNoId},
                                                     {kAclOther, 6, kAclNoId}})));
    KitOnFileStep([&](const std::string& step) {
        if (step.rfind("create", 0) == 0)
            fs::rename(planted, file);
    });
    const int answer = IFileReplaceWith(file.string(), "new");
    KitOnFileStep({});
    ASSERT_EQ(answer, 0) << IFileLastError();
    EXPECT_EQ(Text(file), "new");
    const std::string saved = AccessListAt(file);
    EXPECT_EQ(NamedUsers(saved), std::vector<std::uint32_t>{kTeamMate});
    EXPECT_EQ(saved, original) << "the user's own file's list is carried over as it was";
}

// Once the rename has succeeded the save has landed, whatever the look at the name after
// it answers: a look that fails (the disk, not another user) is no reason to report the
// save as failed, and the file holds the new bytes.
TEST_F(ReplacementGuards, ALookThatFailsAfterASuccessfulRenameLeavesTheSaveLanded)
{
    const fs::path file = dir / "survey.kvq";
    Write(file, "old");
    const Outcome outcome = InChild({}, nullptr, [&] {
        KitNoteFileError({});
        KitOnFileStep([](const std::string& step) {
            if (step.rfind("rename", 0) == 0 && !NameLooksFail())
                ::_exit(2);
        });
        return IFileReplaceWith(file.string(), "new");
    });
    ASSERT_NE(outcome.answer, -2) << "the filter that fails looks at names could not be put in place";
    EXPECT_EQ(outcome.answer, 0) << outcome.reason;
    EXPECT_EQ(outcome.reason, "");
    EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "only the output is left";
}
