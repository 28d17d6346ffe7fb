// The fixed working name of the settings file: on file systems whose locks are not those
// of a local disk a stale working file of the user's own is cleared where a lock is
// refused, the fixed name only ever shows a file its writer holds locked, and a file
// another copy of the program holds for ever is waited for once.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "ordinary_user.h"
#include "replaced_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FixedWorkingName : public TempFolderTest {
  protected:
    void TearDown() override
    {
        KitOnFileStep({});
        KitWatchFileSteps(false);
        KitWithoutUnnamedFiles(false);
        KitFileLocks(KitLockRule::System);
        TempFolderTest::TearDown();
    }

    // Writes text to folder's Kestrail.INI through the working name Kestrail.INW, as the
    // settings writer does; 0, or -1 with IFileLastError saying why.
    static int Save(const fs::path& folder, const std::string& text)
    {
        IFileReplacement r;
        if (IFileReplaceOpen((folder / "Kestrail.INI").string(), r, 0, (folder / "Kestrail.INW").string()) !=
            kReplaceOpened)
            return -1;
        std::int64_t done = 0;
        IFileWrite(r.handle, text.data(), static_cast<std::int64_t>(text.size()), done);
        return IFileReplaceCommit(r);
    }
};

} // namespace

// A working file left by a run cut off while it wrote the settings, on a file system that
// refuses an exclusive lock through a descriptor open for reading (as a network file
// system does) or gives no lock at all: it is cleared, and the settings land. Also when the
// user made that file read-only.
TEST_F(FixedWorkingName, AStaleWorkingFileIsClearedWhereLocksAreRefused)
{
    const OrdinaryUser user(dir);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    struct Case {
        const char* what;
        bool unnamed;
        KitLockRule rule;
        bool readOnly;
    };
    const Case cases[] = {
        {"unnamed working file, exclusive locks need writing", true, KitLockRule::ExclusiveNeedsWriting,
         false},
        {"named working file, exclusive locks need writing", false, KitLockRule::ExclusiveNeedsWriting,
         false},
        {"unnamed working file, no locks", true, KitLockRule::None, false},
        {"named working file, no locks", false, KitLockRule::None, false},
        {"read-only stale file, exclusive locks need writing", false, KitLockRule::ExclusiveNeedsWriting,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / c.what;
        fs::create_directory(folder);
        KitWithoutUnnamedFiles(!c.unnamed);
        KitFileLocks(c.rule);
        std::ofstream(folder / "Kestrail.INI") << "old";
        std::ofstream(folder / "Kestrail.INW") << "stale";
        if (c.readOnly)
            fs::permissions(folder / "Kestrail.INW", fs::perms::owner_read);
        EXPECT_EQ(Save(folder, "new"), 0) << IFileLastError();
        EXPECT_EQ(Text(folder / "Kestrail.INI"), "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "more than the settings file left";
    }
}

// A second copy of the program that meets the fixed name at any step of the first copy's
// save finds either no file there or one it cannot lock: it never takes the first copy's
// working file for a stale one and removes it, and the first copy's save lands.
TEST_F(FixedWorkingName, TheFixedNameShowsOnlyALockedFile)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed working file" : "named working file");
        KitWithoutUnnamedFiles(!unnamed);
        const fs::path working = dir / "Kestrail.INW";
        std::ofstream(dir / "Kestrail.INI") << "old";
        std::vector<std::string> taken;
        KitOnFileStep([&](const std::string& step) {
            const int fd = ::open(working.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0)
                return;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(working.c_str()) == 0)
                taken.push_back(step);
            ::close(fd);
        });
        const int saved = Save(dir, "new");
        KitOnFileStep({});
        EXPECT_EQ(taken, std::vector<std::string>{}) << "taken for stale at these steps";
        EXPECT_EQ(saved, 0) << IFileLastError();
        EXPECT_EQ(Text(dir / "Kestrail.INI"), "new");
    }
}

// A stale working file that another copy of the program holds locked and never releases
// (a copy that hangs) is waited for once, and then nothing is written. The run goes on
// writing unnamed working files: a wait that ends unanswered is no sign that the system
// will not name one.
TEST_F(FixedWorkingName, AWorkingFileHeldForEverIsWaitedForOnce)
{
    const fs::path working = dir / "Kestrail.INW";
    std::ofstream(dir / "Kestrail.INI") << "old";
    std::ofstream(working) << "held";
    const int held = ::open(working.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    KitWatchFileSteps(true);
    EXPECT_EQ(Save(dir, "new"), -1);
    const std::vector<std::string> steps = KitFileSteps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "wait Kestrail.INW"), 1)
        << ::testing::PrintToString(steps);
    EXPECT_EQ(Text(dir / "Kestrail.INI"), "old");
    EXPECT_EQ(Text(working), "held") << "the other copy's file was taken from it";

    ::close(held); // that copy ended: its file is stale
    KitWatchFileSteps(true);
    EXPECT_EQ(Save(dir, "later"), 0) << IFileLastError();
    EXPECT_EQ(KitFileSteps().at(0), "create (unnamed)");
    KitWatchFileSteps(false);
    EXPECT_EQ(Text(dir / "Kestrail.INI"), "later");
    EXPECT_FALSE(fs::exists(fs::symlink_status(working)));
}

// Where the file system has no hard links (vfat, exFAT refuse one with EPERM) the settings
// land all the same: the locked working file takes the fixed name by a rename that
// replaces nothing, or, where the file system has no such rename either (some FUSE file
// systems refuse it with EINVAL), is made afresh there; an unnamed one, which cannot be
// linked to a name there either, goes through a named copy. At no step does the fixed name
// show a file a second copy could lock; a stale working file left at it is cleared.
TEST_F(FixedWorkingName, SettingsLandWhereTheFileSystemHasNoHardLinks)
{
    struct Case {
        const char* what;
        bool unnamed;
        int noReplaceError; // 0: renames that replace nothing go through
    };
    const Case cases[] = {
        {"unnamed working file", true, 0},
        {"named working file", false, 0},
        {"unnamed working file, no rename that replaces nothing", true, EINVAL},
        {"named working file, no rename that replaces nothing", false, EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / c.what;
        const fs::path working = folder / "Kestrail.INW";
        const fs::path unlocked = dir / (std::string(c.what) + ", unlocked at");
        fs::create_directory(folder);
        std::ofstream(folder / "Kestrail.INI") << "old";
        const Outcome outcome =
            InChild([&] { return RefuseLinks(EPERM, 0, c.noReplaceError); }, nullptr,
                    [&] {
                        KitWithoutUnnamedFiles(!c.unnamed);
                        KitOnFileStep([&](const std::string& step) {
                            const int fd = ::open(working.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
                            if (fd < 0)
                                return;
                            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                                std::ofstream(unlocked, std::ios::app) << step << '\n';
                            ::close(fd);
                        });
                        const int first = Save(folder, "first");
                        KitOnFileStep({});
                        if (first != 0)
                            return first;
                        std::ofstream(working) << "stale"; // a run cut off while it wrote them
                        return Save(folder, "second");
                    });
        EXPECT_EQ(outcome.answer, 0) << outcome.reason;
        EXPECT_EQ(Text(unlocked), "") << "the fixed name showed an unlocked file at these steps";
        EXPECT_EQ(Text(folder / "Kestrail.INI"), "second");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "more than the settings file left";
    }
}
