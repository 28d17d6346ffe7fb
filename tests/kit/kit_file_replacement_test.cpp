// Replacing files in folders other users can write into: what another user places there
// beforehand never steers the bytes, the links followed are only those the user may
// trust, a replaced file's access is kept but never widened, and the bytes are stored
// before they take the old file's place.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "access_lists.h"
#include "replaced_files.h"
#include "transcript_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A user and a group nobody on the machine has: the other user of the shared folders.
constexpr uid_t kOtherUser = 61002;
constexpr gid_t kOtherGroup = 61000;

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
        KitOnFileStep({});
        KitWithoutUnnamedFiles(false);
        KitFileLocks(KitLockRule::System);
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

// The working file has no name while it is written, and is named afresh by chance only
// to be renamed: nothing at any name beside the output is reused, and only the output's
// name is left.
TEST_F(FileReplacement, TheWorkingFileIsUnnamedUntilItIsNamedByChance)
{
    std::vector<std::string> names;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing" : "new");
        const fs::path out = dir / "survey.kvq";
        if (existing)
            Write(out, "old");
        KitWatchFileSteps(true);
        IFileReplacement r;
        ASSERT_EQ(IFileReplaceOpen(out.string(), r), kReplaceOpened);
        EXPECT_EQ(r.replacing, existing);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), existing ? 1 : 0) << "nothing named yet";
        std::int64_t done = 0;
        IFileWrite(r.handle, "new", 3, done);
        ASSERT_EQ(IFileReplaceCommit(r), 0);
        EXPECT_EQ(Text(out), "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "only the output is left";
        const std::vector<std::string> steps = KitFileSteps();
        ASSERT_EQ(steps.size(), 5u);
        const std::string working = steps[2].substr(std::string("link ").size());
        EXPECT_EQ(working.rfind(".kestrail-", 0), 0u) << working;
        EXPECT_EQ(working.size(), std::string(".kestrail-").size() + 8);
        names.push_back(working);
    }
    EXPECT_NE(names[0], names[1]);
}

// Where the file system has no unnamed files, the working file is made under a name by
// chance, new and exclusive, and only the output's name is left.
TEST_F(FileReplacement, WithoutUnnamedFilesTheWorkingFileIsNamedByChanceFromTheStart)
{
    KitWithoutUnnamedFiles(true);
    Write(dir / "survey.kvq", "old");
    IFileReplacement r;
    ASSERT_EQ(IFileReplaceOpen((dir / "survey.kvq").string(), r), kReplaceOpened);
    EXPECT_EQ(r.working.rfind(".kestrail-", 0), 0u) << r.working;
    const struct stat st = Lstat(dir / r.working);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_nlink, 1u);
    std::int64_t done = 0;
    IFileWrite(r.handle, "new", 3, done);
    ASSERT_EQ(IFileReplaceCommit(r), 0);
    EXPECT_EQ(Text(dir / "survey.kvq"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "only the output is left";
}

// The bytes are stored before the file is named and renamed, and the folder after it.
TEST_F(FileReplacement, TheWorkingFileIsStoredBeforeItsRenameAndTheFolderAfter)
{
    Write(dir / "a.sg2", "old");
    KitWatchFileSteps(true);
    ASSERT_EQ(Replace(dir / "a.sg2", "new"), 0);
    const std::vector<std::string> steps = KitFileSteps();
    ASSERT_EQ(steps.size(), 5u);
    const std::string working = steps[2].substr(std::string("link ").size());
    EXPECT_EQ(steps, (std::vector<std::string>{"create (unnamed)", "sync (unnamed)", "link " + working,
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
    Write(dir / "plain", "x");
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "folder").string(), "Is a directory"},
        {(dir / "folder").string() + "/", "Is a directory"},
        {(dir / "plain").string() + "/", "Not a directory"},
        {(dir / "plain" / "below").string(), "Not a directory"},
        {(dir / "pipe").string(), "Is a named pipe, not a file"},
        {"/dev/null", "Is a device, not a file"}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Replace(path, "x"), -1);
        EXPECT_EQ(IFileLastError(), reason);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 3);
    EXPECT_EQ(Text(dir / "plain"), "x");
}

// A fixed working name (the settings file's) is given afresh too: the user's stale file or
// link of that name goes, without the file the link names being touched.
TEST_F(FileReplacement, AFixedWorkingNameIsMadeAfreshNeverThroughALink)
{
    Write(dir / "victim", "mine");
    Write(dir / "Kestrail.INI", "old");
    fs::create_symlink(dir / "victim", dir / "Kestrail.INW");
    KitWatchFileSteps(true);
    IFileReplacement r;
    ASSERT_EQ(IFileReplaceOpen((dir / "Kestrail.INI").string(), r, 0, (dir / "Kestrail.INW").string()), 0);
    std::int64_t done = 0;
    IFileWrite(r.handle, "new", 3, done);
    ASSERT_EQ(IFileReplaceCommit(r), 0);
    EXPECT_EQ(KitFileSteps()[2], "link Kestrail.INW");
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

// Two copies of the program writing their settings at once: the second never removes the
// first one's working file while the first still has to rename it, and lands after it.
// Also on a network file system, which gives the second its lock only through a
// descriptor open for writing: one open only for reading would take the first one's file
// for a stale one on a file system without locks.
TEST_F(FileReplacement, ASecondWriterOfAFixedNameWaitsForTheFirst)
{
    for (const KitLockRule rule : {KitLockRule::System, KitLockRule::ExclusiveNeedsWriting}) {
        for (const bool unnamed : {true, false}) {
            SCOPED_TRACE(std::string(rule == KitLockRule::System ? "local locks, " : "network locks, ") +
                         (unnamed ? "unnamed working file" : "named working file"));
            KitFileLocks(rule);
            KitWithoutUnnamedFiles(!unnamed);
            const fs::path settings = dir / "Kestrail.INI";
            const fs::path working = dir / "Kestrail.INW";
            Write(settings, "old");
            // The first copy has named its file and holds it, as a writer does until its
            // rename; it ends (renames its file and lets go) once the second waits for it.
            Write(working, "first");
            int first = ::open(working.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(first, 0);
            ASSERT_EQ(::flock(first, LOCK_EX), 0);
            int renamed = -1;
            const auto firstCopyEnds = [&] {
                renamed = ::rename(working.c_str(), settings.c_str());
                ::close(first);
                first = -1;
            };
            KitOnFileStep([&](const std::string& step) {
                if (step == "wait Kestrail.INW" && first >= 0)
                    firstCopyEnds();
            });
            IFileReplacement r;
            const int opened = IFileReplaceOpen(settings.string(), r, 0, working.string());
            std::int64_t done = 0;
            if (opened == 0)
                IFileWrite(r.handle, "second", 6, done);
            const int committed = opened == 0 ? IFileReplaceCommit(r) : -1;
            KitOnFileStep({});
            if (first >= 0) // never waited for
                firstCopyEnds();
            EXPECT_EQ(renamed, 0) << "the first copy's working file was taken from it";
            EXPECT_EQ(committed, 0) << IFileLastError();
            EXPECT_EQ(Text(settings), "second");
            EXPECT_FALSE(fs::exists(fs::symlink_status(working)));
        }
    }
}

// The user's own links, root's, and any link in a folder nobody else may write into are
// followed, at the chosen name or as a folder on the way to it; another user's link in a
// shared folder is refused, naming it and its owner.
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
    for (const bool asFolder : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (asFolder ? ", as a folder" : ", at the name");
            SCOPED_TRACE(what);
            const fs::path shared = dir / what;
            fs::create_directories(shared);
            // The file the link would steer the bytes into, in a folder of the user's.
            const fs::path victims = dir / (what + ".victims");
            fs::create_directories(victims);
            const fs::path victim = victims / "out.kvq";
            Write(victim, "mine");
            const fs::path link = shared / (asFolder ? "reports" : "out.kvq");
            fs::create_symlink(asFolder ? victims : victim, link);
            if (c.othersLink && !OwnedByOther(link)) {
                std::cout << what << " is not tried: another user's link needs root to make\n";
                continue;
            }
            fs::permissions(shared, c.folderMode);
            const int answer = Replace(asFolder ? link / "out.kvq" : link, "new");
            EXPECT_EQ(Text(victim), c.followed ? "new" : "mine");
            EXPECT_TRUE(fs::is_symlink(link));
            if (c.followed) {
                EXPECT_EQ(answer, 0);
            } else {
                EXPECT_EQ(answer, -1);
                EXPECT_EQ(IFileLastError(),
                          link.string() + " is a symbolic link of user " + std::to_string(kOtherUser) +
                              " in a folder other users can write into; it is not followed");
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(victims), {}), 1) << "nothing left beside it";
        }
    }
}

// The folder of the chosen file is held from the walk to the rename: a folder renamed away
// and replaced by a link to another folder meanwhile does not steer the bytes there.
TEST_F(FileReplacement, AFolderSwappedDuringTheSaveChangesNothing)
{
    const fs::path out = dir / "out";
    const fs::path moved = dir / "moved";
    const fs::path privateFolder = dir / "private";
    fs::create_directories(out);
    fs::create_directories(privateFolder);
    Write(out / "z.kvq", "old");
    Write(privateFolder / "z.kvq", "private");
    KitOnFileStep([&](const std::string& step) {
        if (step.rfind("create", 0) != 0)
            return;
        fs::rename(out, moved);
        fs::create_symlink(privateFolder, out);
    });
    const int answer = Replace(out / "z.kvq", "new");
    KitOnFileStep({});
    EXPECT_EQ(answer, 0) << IFileLastError();
    EXPECT_EQ(Text(privateFolder / "z.kvq"), "private");
    EXPECT_EQ(Text(moved / "z.kvq"), "new") << "the bytes went to the folder the walk held";
}

// Another entry put under the working file's name, before its rename or between the look
// at it and the rename, never counts as saved: before the look, the save says it did not
// land; put in at the rename, the entry takes the chosen name, and the save says that the
// previous file is no longer under it. Only an entry of the writer's own is ever removed.
TEST_F(FileReplacement, AWorkingFileSwappedBeforeItsRenameIsNeverReportedAsSaved)
{
    // When the working file is first seen under its name: named at commit, or made so.
    const std::pair<bool, const char*> cases[] = {
        {true, "link"}, {true, "rename"}, {false, "create"}, {false, "rename"}};
    for (const auto& [unnamed, when] : cases) {
        SCOPED_TRACE(std::string(when) + (unnamed ? ", unnamed working file" : ", named working file"));
        KitWithoutUnnamedFiles(!unnamed);
        const fs::path folder = dir / (std::string(when) + (unnamed ? " unnamed" : " named"));
        fs::create_directories(folder);
        Write(folder / "z.kvq", "old");
        Write(folder / "other", "the user's other file");
        KitOnFileStep([&, prefix = std::string(when)](const std::string& step) {
            if (step.rfind(prefix, 0) != 0)
                return;
            const std::string working = step.substr(prefix.size() + 1, 18);
            fs::remove(folder / working);
            fs::create_symlink(folder / "other", folder / working);
        });
        const int answer = Replace(folder / "z.kvq", "new");
        KitOnFileStep({});
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(IFileLastError(),
                  std::string(when) == "rename" ? kReplaceReplacedReason : kReplaceSwappedReason);
        EXPECT_EQ(Text(folder / "other"), "the user's other file");
        if (std::string(when) != "rename") {
            EXPECT_EQ(Text(folder / "z.kvq"), "old");
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3) << "the swapped-in entry stays";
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
        // Read-only files too, when the caller does not refuse them.
        IFileReplacement r;
        ASSERT_EQ(IFileReplaceOpen(file.string(), r), kReplaceOpened);
        ASSERT_EQ(IFileReplaceCommit(r), 0);
        EXPECT_EQ(Lstat(file).st_mode & 07777, mode) << std::oct << mode;
    }

    const fs::path shared = dir / "shared.kvq";
    Write(shared, "old");
    ::chmod(shared.c_str(), 0600);
    const std::string acl = SharedWithUser(kOtherUser);
    if (::setxattr(shared.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists";
    ASSERT_EQ(Lstat(shared).st_mode & 0777, 0660u);
    ASSERT_EQ(Replace(shared, "new"), 0);
    EXPECT_EQ(Text(shared), "new");
    EXPECT_EQ(AccessListAt(shared), acl) << "the list is kept as it was";
    EXPECT_EQ(Lstat(shared).st_mode & 0777, 0660u);

    // A folder whose default list shares new files with the other user: a private file
    // made before that list stays private.
    const fs::path team = dir / "team";
    fs::create_directory(team);
    Write(team / "private.kvq", "old");
    ::chmod((team / "private.kvq").c_str(), 0660);
    ASSERT_EQ(::setxattr(team.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0), 0);
    ASSERT_EQ(Replace(team / "private.kvq", "new"), 0);
    EXPECT_EQ(AccessListAt(team / "private.kvq"), "");
    EXPECT_EQ(Lstat(team / "private.kvq").st_mode & 0777, 0660u);
}

namespace {

constexpr uid_t kSaver = 61001;
constexpr gid_t kTeam = 61000;
constexpr gid_t kForeignGroup = 61003;

} // namespace

// Owners and groups that cannot be kept never leave anyone more access than before, and a
// file another user put under the name passes on no more than a new file would get.
TEST_F(FileReplacement, OwnersAndGroupsThatCannotBeKeptWidenNobody)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users of one machine needs root";
    // A team folder: the group holds the saver and the other user, new files take its group.
    const fs::path team = dir / "team";
    fs::create_directories(team);
    ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
    ::chmod(team.c_str(), 02775);
    ::chmod(dir.c_str(), 0755);
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        uid_t ownerAfter;
        gid_t groupAfter;
        mode_t modeAfter;
    };
    const Case cases[] = {
        // Not in the file's group: the group cannot be kept, and the old group's members,
        // now "others", get nothing.
        {"own 0604 file of a foreign group", kSaver, kForeignGroup, 0604, kSaver, kTeam, 0600},
        // Another user's team file open to all: the team keeps its rights, everyone gets
        // no more than a new file gives them under mask 022.
        {"another user's 0666 file of the team", kOtherUser, kTeam, 0666, kSaver, kTeam, 0664},
        // The old owner, now in the group, keeps only the read the owner had.
        {"another user's 0460 file of the team", kOtherUser, kTeam, 0460, kSaver, kTeam, 0640},
        // Root's file the team may write: the group gets no more than root had, and
        // everyone no more than a new file gives them.
        {"root's 0662 file of the team", 0, kTeam, 0662, kSaver, kTeam, 0660},
        {"root's 0266 file of the team", 0, kTeam, 0266, kSaver, kTeam, 0620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = team / (std::string(c.what) + ".kvq");
        Write(file, "old");
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const Outcome outcome = ReplaceAs(kSaver, kSaver, {kTeam}, file, "new");
        ASSERT_EQ(outcome.answer, 0) << outcome.reason;
        const struct stat st = Lstat(file);
        EXPECT_EQ(Text(file), "new");
        EXPECT_EQ(st.st_uid, c.ownerAfter);
        EXPECT_EQ(st.st_gid, c.groupAfter);
        EXPECT_EQ(st.st_mode & 0777, c.modeAfter) << std::oct << (st.st_mode & 0777);
    }

    // Root saving a user's file keeps its owner and group, so that the user may save it
    // again.
    const fs::path users = team / "users.kvq";
    Write(users, "old");
    ASSERT_EQ(::chown(users.c_str(), kSaver, kTeam), 0);
    ::chmod(users.c_str(), 0644);
    ASSERT_EQ(Replace(users, "root's"), 0);
    EXPECT_EQ(Lstat(users).st_uid, kSaver);
    EXPECT_EQ(Lstat(users).st_gid, kTeam);
    EXPECT_EQ(Lstat(users).st_mode & 0777, 0644u);
    EXPECT_EQ(ReplaceAs(kSaver, kSaver, {kTeam}, users, "the user's").answer, 0);
}

// A folder the user may write into and enter but not list takes a save; a folder the user
// may not write into is named in the message.
TEST_F(FileReplacement, TheFolderNeedsWritingOnlyAndIsNamedWhenItCannotBe)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    ::chmod(dir.c_str(), 0755);
    const fs::path dropBox = dir / "drop box";
    fs::create_directories(dropBox);
    ::chmod(dropBox.c_str(), 0733);
    Outcome outcome = ReplaceAs(kSaver, kSaver, {}, dropBox / "z.kvq", "new");
    EXPECT_EQ(outcome.answer, 0) << outcome.reason;
    EXPECT_EQ(Text(dropBox / "z.kvq"), "new");

    const fs::path closed = dir / "closed";
    fs::create_directories(closed);
    ::chmod(closed.c_str(), 0755);
    outcome = ReplaceAs(kSaver, kSaver, {}, closed / "z.kvq", "new");
    EXPECT_EQ(outcome.answer, -1);
    EXPECT_EQ(outcome.reason, "the folder " + closed.string() + " cannot be written into: Permission denied");
    EXPECT_FALSE(fs::exists(closed / "z.kvq"));
}

// In a folder with the sticky bit, another user's file, open to everyone, is kept from a
// saver who owns neither it nor the folder: the save is refused before the working file
// is made, saying why, and nothing is left. The file's owner and the folder's owner may
// still replace it.
TEST_F(FileReplacement, AnotherUsersFileInAStickyFolderIsRefusedBeforeAnythingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as several users of one machine needs root";
    ::chmod(dir.c_str(), 0755);
    struct Case {
        const char* what;
        uid_t folderOwner;
        uid_t saver;
        bool replaced;
    };
    const Case cases[] = {
        {"a saver who owns neither", 0, kSaver, false},
        {"the file's owner", 0, kOtherUser, true},
        {"the folder's owner", kSaver, kSaver, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / c.what;
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
        const fs::path file = folder / "theirs.kvq";
        Write(file, "old");
        ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        KitWatchFileSteps(true);
        const Outcome outcome = ReplaceAs(c.saver, c.saver, {}, file, "new");
        EXPECT_EQ(HasLineStarting(outcome.steps, "create"), c.replaced)
            << ::testing::PrintToString(outcome.steps);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing is left beside the file";
        if (c.replaced) {
            EXPECT_EQ(outcome.answer, 0) << outcome.reason;
            EXPECT_EQ(Text(file), "new");
            continue;
        }
        EXPECT_EQ(outcome.answer, -1);
        EXPECT_EQ(outcome.reason, kReplaceStickyReason);
        EXPECT_EQ(Text(file), "old");
        EXPECT_EQ(Lstat(file).st_uid, kOtherUser);
        EXPECT_EQ(Lstat(file).st_mode & 07777, 0666u) << std::oct << Lstat(file).st_mode;
    }
}

// Every writer keeps a file the user made read-only: nothing is replaced.
TEST_F(FileReplacement, AReadOnlyFileIsKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root may write any file: acting as an ordinary user needs root";
    ::chmod(dir.c_str(), 0777);
    const fs::path file = dir / "kept.DXF";
    Write(file, "old");
    ASSERT_EQ(::chown(file.c_str(), kSaver, kSaver), 0);
    ::chmod(file.c_str(), 0444);
    const Outcome outcome = ReplaceAs(kSaver, kSaver, {}, file, "new");
    EXPECT_EQ(outcome.answer, kReplaceReadOnly);
    EXPECT_EQ(outcome.reason, kReplaceReadOnlyReason);
    EXPECT_EQ(Text(file), "old");
    EXPECT_EQ(Lstat(file).st_mode & 0777, 0444u);
}

// The user's own notes on a file (user.* attributes) stay with it.
TEST_F(FileReplacement, TheUsersOwnAttributesAreKept)
{
    const fs::path file = dir / "noted.kvq";
    Write(file, "old");
    if (::setxattr(file.c_str(), "user.survey", "line 7", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    ASSERT_EQ(Replace(file, "new"), 0);
    char value[16] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.survey", value, sizeof value), 6);
    EXPECT_EQ(std::string(value), "line 7");
}
