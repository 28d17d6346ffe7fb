// Replacing files in folders other users can write into: what another user places there
// beforehand never steers the bytes, the links followed are only those the user may
// trust, a replaced file's access is kept but never widened, and the bytes are stored
// before they take the old file's place.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A user and a group nobody on the machine has: the other user of the shared folders.
constexpr uid_t kOtherUser = 61002;
constexpr gid_t kOtherGroup = 61000;

std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

struct stat Lstat(const fs::path& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// An access list as the system stores it: user::rw-, user:<other>:rw-, group::---,
// mask::rw-, other::--- (the mode reads 660).
std::string SharedWithOneUser()
{
    std::string acl = {2, 0, 0, 0};
    auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        for (int i = 0; i < 2; ++i)
            acl.push_back(static_cast<char>(tag >> (8 * i)));
        for (int i = 0; i < 2; ++i)
            acl.push_back(static_cast<char>(perm >> (8 * i)));
        for (int i = 0; i < 4; ++i)
            acl.push_back(static_cast<char>(id >> (8 * i)));
    };
    entry(0x01, 6, 0xFFFFFFFF);
    entry(0x02, 6, kOtherUser);
    entry(0x04, 0, 0xFFFFFFFF);
    entry(0x10, 6, 0xFFFFFFFF);
    entry(0x20, 0, 0xFFFFFFFF);
    return acl;
}

std::string AccessList(const fs::path& path)
{
    char buffer[256];
    const ssize_t n = ::getxattr(path.c_str(), "system.posix_acl_access", buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

class FileReplacement : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kit_replacement_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        KitWatchFileSteps(false);
        fs::remove_all(dir);
    }

    // Writes text to chosen through a replacement; 0, or the answer that failed.
    static int Replace(const fs::path& chosen, const std::string& text)
    {
        return IFileReplaceWith(chosen.string(), text);
    }

    // Another user's entry, as root can make it: false where this run may not.
    static bool OwnedByOther(const fs::path& entry)
    {
        return ::lchown(entry.c_str(), kOtherUser, kOtherGroup) == 0;
    }
};

} // namespace

// The working file is new, the user's own and named afresh every time: nothing at any
// name beside the output is reused, and only the output's name changes.
TEST_F(FileReplacement, TheWorkingFileIsNewAndNamedByChance)
{
    std::vector<std::string> names;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing" : "new");
        const fs::path out = dir / "survey.kvq";
        if (existing)
            Write(out, "old");
        IFileReplacement r;
        ASSERT_EQ(IFileReplaceOpen(out.string(), r), kReplaceOpened);
        names.push_back(r.working);
        EXPECT_EQ(r.replacing, existing);
        EXPECT_EQ(r.working.find("survey"), std::string::npos) << r.working;
        const struct stat st = Lstat(dir / r.working);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_nlink, 1u);
        std::int64_t done = 0;
        IFileWrite(r.handle, "new", 3, done);
        ASSERT_EQ(IFileReplaceCommit(r), 0);
        EXPECT_EQ(Text(out), "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "only the output is left";
    }
    EXPECT_NE(names[0], names[1]);
}

// The bytes are stored before the rename, and the folder after it.
TEST_F(FileReplacement, TheWorkingFileIsStoredBeforeItsRenameAndTheFolderAfter)
{
    Write(dir / "a.sg2", "old");
    KitWatchFileSteps(true);
    ASSERT_EQ(Replace(dir / "a.sg2", "new"), 0);
    const std::vector<std::string> steps = KitFileSteps();
    ASSERT_EQ(steps.size(), 4u);
    const std::string working = steps[0].substr(std::string("create ").size());
    EXPECT_EQ(steps, (std::vector<std::string>{"create " + working, "sync " + working,
                                               "rename " + working + " a.sg2", "sync folder"}));
}

// A failed rename removes the working file, says the system's reason and leaves the old
// file; so does a discarded replacement.
TEST_F(FileReplacement, AFailedOrDiscardedReplacementLeavesTheOldFileAlone)
{
    Write(dir / "keep.kvq", "old");
    IFileReplacement r;
    ASSERT_EQ(IFileReplaceOpen((dir / "keep.kvq").string(), r), kReplaceOpened);
    IFileReplaceDiscard(r);
    IFileReplaceDiscard(r);
    EXPECT_EQ(Text(dir / "keep.kvq"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);

    ASSERT_EQ(IFileReplaceOpen((dir / "keep.kvq").string(), r), kReplaceOpened);
    // The old file became a folder meanwhile: the rename fails.
    fs::remove(dir / "keep.kvq");
    fs::create_directory(dir / "keep.kvq");
    Write(dir / "keep.kvq" / "inside", "x");
    EXPECT_EQ(IFileReplaceCommit(r), -1);
    EXPECT_EQ(IFileLastError(), "Is a directory");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "the working file is gone";
}

// A folder, a pipe or a device of the chosen name is refused, saying what it is.
TEST_F(FileReplacement, WhatIsNoFileIsRefusedSayingWhatItIs)
{
    fs::create_directory(dir / "folder");
    ::mkfifo((dir / "pipe").c_str(), 0600);
    const std::pair<fs::path, std::string> cases[] = {{dir / "folder", "Is a directory"},
                                                      {dir / "pipe", "Is a named pipe, not a file"},
                                                      {"/dev/null", "Is a device, not a file"}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(Replace(path, "x"), -1);
        EXPECT_EQ(IFileLastError(), reason);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

// A fixed working name (the settings file's) is made new too: the user's stale file or
// link of that name goes, without the file the link names being touched.
TEST_F(FileReplacement, AFixedWorkingNameIsMadeAfreshNeverThroughALink)
{
    Write(dir / "victim", "mine");
    Write(dir / "Kestrail.INI", "old");
    fs::create_symlink(dir / "victim", dir / "Kestrail.INW");
    IFileReplacement r;
    ASSERT_EQ(IFileReplaceOpen((dir / "Kestrail.INI").string(), r, 0, (dir / "Kestrail.INW").string()), 0);
    EXPECT_EQ(r.working, "Kestrail.INW");
    EXPECT_TRUE(S_ISREG(Lstat(dir / "Kestrail.INW").st_mode));
    std::int64_t done = 0;
    IFileWrite(r.handle, "new", 3, done);
    ASSERT_EQ(IFileReplaceCommit(r), 0);
    EXPECT_EQ(Text(dir / "Kestrail.INI"), "new");
    EXPECT_EQ(Text(dir / "victim"), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "Kestrail.INW")));

    // Another user's entry of that name is not the user's to remove: nothing is written.
    if (::geteuid() != 0)
        return;
    fs::create_symlink(dir / "victim", dir / "Kestrail.INW");
    ASSERT_EQ(::lchown((dir / "Kestrail.INW").c_str(), 61002, 61002), 0);
    EXPECT_EQ(IFileReplaceOpen((dir / "Kestrail.INI").string(), r, 0, (dir / "Kestrail.INW").string()), -1);
    EXPECT_EQ(IFileLastError(), "File exists");
    EXPECT_EQ(fs::read_symlink(dir / "Kestrail.INW"), dir / "victim");
    EXPECT_EQ(Text(dir / "Kestrail.INI"), "new");
}

// The user's own links, root's, and any link in a folder nobody else may write into are
// followed; another user's link in a shared folder is refused, naming it and its owner.
TEST_F(FileReplacement, OnlyLinksTheUserMayTrustAreFollowed)
{
    struct Case {
        const char* what;
        fs::perms folderMode;
        bool othersLink;
        bool followed;
    };
    const Case cases[] = {
        {"own link, sticky folder", fs::perms::all | fs::perms::sticky_bit, false, true},
        {"other's link, sticky folder", fs::perms::all | fs::perms::sticky_bit, true, false},
        {"other's link, team folder", fs::perms::owner_all | fs::perms::group_all | fs::perms::set_gid, true,
         false},
        {"other's link, private folder", fs::perms::owner_all, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path shared = dir / c.what;
        fs::create_directories(shared);
        const fs::path victim = dir / (std::string(c.what) + ".victim");
        Write(victim, "mine");
        const fs::path link = shared / "out.kvq";
        fs::create_symlink(victim, link);
        if (c.othersLink && !OwnedByOther(link))
            GTEST_SKIP() << "another user's link needs root to make";
        fs::permissions(shared, c.folderMode);
        const int answer = Replace(link, "new");
        EXPECT_EQ(Text(victim), c.followed ? "new" : "mine");
        EXPECT_TRUE(fs::is_symlink(link));
        if (c.followed) {
            EXPECT_EQ(answer, 0);
        } else {
            EXPECT_EQ(answer, -1);
            EXPECT_EQ(IFileLastError(), link.string() + " is a symbolic link of user " +
                                            std::to_string(kOtherUser) +
                                            " in a folder other users can write into; it is not followed");
        }
    }
}

// A loop of links names no file: the system's reason, nothing written.
TEST_F(FileReplacement, ALoopOfLinksIsRefusedWithItsReason)
{
    fs::create_symlink(dir / "b", dir / "a");
    fs::create_symlink(dir / "a", dir / "b");
    EXPECT_EQ(Replace(dir / "a", "x"), -1);
    EXPECT_EQ(IFileLastError(), "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(dir / "a"));
}

// A replaced file's mode and access list pass to the new file as they were; a new file
// gets what the mask gives; a list the folder's default would give is not added.
TEST_F(FileReplacement, ModesAndAccessListsAreKeptNeverWidened)
{
    const mode_t mask = ::umask(027);
    Write(dir / "new-output", "");
    fs::remove(dir / "new-output");
    ASSERT_EQ(Replace(dir / "new-output", "x"), 0);
    EXPECT_EQ(Lstat(dir / "new-output").st_mode & 0777, 0640u);
    ::umask(mask);

    for (const mode_t mode : {0600, 0644, 0664, 0444}) {
        const fs::path file = dir / ("mode" + std::to_string(mode));
        Write(file, "old");
        ::chmod(file.c_str(), mode);
        ASSERT_EQ(Replace(file, "new"), 0);
        EXPECT_EQ(Lstat(file).st_mode & 07777, mode) << std::oct << mode;
    }

    const fs::path shared = dir / "shared.kvq";
    Write(shared, "old");
    ::chmod(shared.c_str(), 0600);
    const std::string acl = SharedWithOneUser();
    if (::setxattr(shared.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists";
    ASSERT_EQ(Lstat(shared).st_mode & 0777, 0660u);
    ASSERT_EQ(Replace(shared, "new"), 0);
    EXPECT_EQ(Text(shared), "new");
    EXPECT_EQ(AccessList(shared), acl) << "the list is kept as it was";
    EXPECT_EQ(Lstat(shared).st_mode & 0777, 0660u);

    // A folder whose default list shares new files with the other user: a private file
    // made before that list stays private.
    const fs::path team = dir / "team";
    fs::create_directory(team);
    Write(team / "private.kvq", "old");
    ::chmod((team / "private.kvq").c_str(), 0660);
    ASSERT_EQ(::setxattr(team.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0), 0);
    ASSERT_EQ(Replace(team / "private.kvq", "new"), 0);
    EXPECT_EQ(AccessList(team / "private.kvq"), "");
    EXPECT_EQ(Lstat(team / "private.kvq").st_mode & 0777, 0660u);
}
