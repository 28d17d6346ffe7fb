// The permissions of the files a session replaces, in runs of the real program on copies
// of the field example: a project kept private, group-readable or group-writable keeps its
// mode (and its group) over Save, opened directly or through a link, and so do a SEG-2
// export, a DXF drawing and the settings file written over earlier ones; a new file is
// made with the usual mode.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/dialog_ids.h"

#include "shared_folder_run.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// A group the test gives the earlier files where it may, so that keeping the group shows.
constexpr gid_t kOtherGroup = 100;

struct Status {
    mode_t mode = 0; // the permission bits
    gid_t group = 0;
    ino_t inode = 0;
};

Status StatusOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {st.st_mode & 0777, st.st_gid, st.st_ino};
}

} // namespace

// Each mode over every kind of replacement, the project opened by its own name and through
// a link from another folder: the file keeps its mode and group, and was replaced.
TEST_F(FileModesRun, AReplacedFileKeepsItsModeAndGroup)
{
    // A settings file as the program writes it.
    ASSERT_EQ(RunProgram(dir.string(), {Command(kCmdExit)}).code, 0);
    const fs::path settings = dir / "Kestrail.INI";
    for (const mode_t mode : {0600, 0640, 0664}) {
        for (const bool linked : {false, true}) {
            const std::string what = std::to_string(mode >> 6) + std::to_string((mode >> 3) & 7) +
                                     std::to_string(mode & 7) + (linked ? " through a link" : "");
            SCOPED_TRACE(what);
            const fs::path line = dir / ("line " + what);
            CopyExample(line);
            std::ofstream(line / "shot.sg2") << "an earlier recording";
            std::ofstream(line / "view.DXF") << "an earlier drawing";
            fs::copy_file(settings, line / "Kestrail.INI");
            const std::vector<fs::path> replaced = {line / kProject, line / "shot.sg2", line / "view.DXF",
                                                    line / "Kestrail.INI"};
            bool grouped = true;
            for (const fs::path& file : replaced) {
                fs::permissions(file, static_cast<fs::perms>(mode));
                grouped = ::chown(file.c_str(), static_cast<uid_t>(-1), kOtherGroup) == 0 && grouped;
            }
            std::vector<Status> before;
            for (const fs::path& file : replaced)
                before.push_back(StatusOf(file));
            fs::path opened = line / kProject;
            if (linked) {
                fs::create_directories(dir / ("links " + what));
                opened = dir / ("links " + what) / "p.kvq";
                fs::create_symlink(line / kProject, opened);
            }

            const ProgramOutcome run =
                RunProgram(line.string(), SaveAndExportScript(line, {Command(kCmdSave)}), {opened.string()});
            ASSERT_EQ(run.code, 0) << run.raw;
            EXPECT_TRUE(Complaints(run).empty()) << run.raw;
            for (std::size_t i = 0; i < replaced.size(); ++i) {
                SCOPED_TRACE(replaced[i].filename().string());
                const Status after = StatusOf(replaced[i]);
                EXPECT_NE(after.inode, before[i].inode) << "the file was not replaced";
                EXPECT_EQ(after.mode, mode) << std::oct << "mode " << after.mode;
                if (grouped) {
                    EXPECT_EQ(after.group, kOtherGroup);
                }
            }
            if (linked) {
                EXPECT_TRUE(fs::is_symlink(opened));
            }
        }
    }
}

// Files that were not there before are made as any new file is (mode 644 under mask 022),
// the settings file too.
TEST_F(FileModesRun, ANewFileGetsTheUsualMode)
{
    CopyExample(dir);
    const ProgramOutcome run = RunProgram(
        dir.string(), SaveAndExportScript(dir, {Command(kCmdSaveAs), "file " + (dir / "new.kvq").string()}),
        {(dir / kProject).string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    for (const char* file : {"new.kvq", "view.DXF", "shot.sg2", "Kestrail.INI"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(dir / file));
        EXPECT_EQ(StatusOf(dir / file).mode, 0644u) << std::oct << StatusOf(dir / file).mode;
        EXPECT_EQ(StatusOf(dir / file).group, ::getegid());
    }
}

namespace {

// Every kind of output a session writes into the shared folder: the DXF drawing, the
// SEG-2 export of shot 1, the project saved as new.kvq, the picks of record 1 exported by
// command 6 to picks.grm, and the settings file at Exit.
std::vector<std::string> EveryOutputScript(const fs::path& folder)
{
    std::ofstream(folder / "1.PIK") << "Shot Pick Position Time(ms)\n1 1 0 10\n1 2 5 12\n";
    std::vector<std::string> script = SaveAndExportScript(
        folder, {Command(kCmdSaveAs), "file " + (folder / "new.kvq").string(), Command(kCmdExportTracePicks),
                 "radio " + std::to_string(PickExportField::kDoNotExportDeadTraces),
                 "button " + std::to_string(kButtonOk), "file " + (folder / "1.dat").string(),
                 "file " + (folder / "picks.grm").string()});
    return script;
}

} // namespace

// Links to the saver's own file and files open to everyone, placed by the other user at
// every name the program once wrote through on its way, change nothing: each output is
// the saver's own regular file, the saver's file and the other user's entries are as
// they were.
TEST_F(SharedFolderRun, EntriesPlantedBesideTheOutputsChangeNothing)
{
    const char* oldWorkingNames[] = {"new.kvq.saving", "shot.sg2.kestrail-tmp", "view.DXF.part",
                                     "picks.grm.kestrail-tmp", "Kestrail.INW"};
    for (const SharedFolder& kind : kSharedFolders) {
        for (const bool links : {true, false}) {
            SCOPED_TRACE(std::string(kind.what) + (links ? ", links planted" : ", open files planted"));
            const fs::path folder = Shared(kind);
            const fs::path victim = Victim(private_, std::string(kind.what) + (links ? " links" : " files"));
            for (const char* name : oldWorkingNames) {
                if (links) {
                    fs::create_symlink(victim, folder / name);
                } else {
                    std::ofstream(folder / name) << "planted";
                    fs::permissions(folder / name, fs::perms::all & ~fs::perms::owner_exec &
                                                       ~fs::perms::group_exec & ~fs::perms::others_exec);
                }
                Own(folder / name, kOtherUser, kOtherUser);
            }

            const ProgramOutcome run = RunProgramAs(kSaver, folder.string(), EveryOutputScript(folder),
                                                    {(folder / kProject).string()});
            ASSERT_EQ(run.code, 0) << run.raw;
            EXPECT_TRUE(Complaints(run).empty()) << run.raw;
            EXPECT_EQ(Text(victim), "the user's own file");
            for (const char* name : oldWorkingNames) {
                SCOPED_TRACE(name);
                const struct stat st = Lstat(folder / name);
                EXPECT_EQ(st.st_uid, kOtherUser);
                if (links)
                    EXPECT_EQ(fs::read_symlink(folder / name), victim);
                else
                    EXPECT_EQ(Text(folder / name), "planted");
            }
            // The settings' temporary file keeps its fixed name, which the settings
            // reader looks for too: another user's entry there is left alone, and the
            // settings are not written, as whenever they cannot be.
            EXPECT_FALSE(fs::exists(folder / "Kestrail.INI"));
            for (const char* name : {"new.kvq", "shot.sg2", "view.DXF", "picks.grm"}) {
                SCOPED_TRACE(name);
                const struct stat st = Lstat(folder / name);
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_uid, kUser);
                EXPECT_EQ(st.st_mode & 0777, 0644u) << std::oct << st.st_mode;
            }
            EXPECT_EQ(Text(folder / "new.kvq").substr(0, 8), "Kestrail");
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_NE(entry.path().filename().string().rfind(".kestrail-", 0), 0u) << entry.path();
            fs::remove_all(folder);
        }
    }
}

// The other user's link at the name the saver chooses is not followed: Save As, a SEG-2
// export and a DXF drawing each say so, naming the link and its owner, and write
// nothing. The saver's own link in the same folder is still written through.
TEST_F(SharedFolderRun, AnotherUsersLinkAtTheChosenNameIsRefused)
{
    for (const SharedFolder& kind : kSharedFolders) {
        SCOPED_TRACE(kind.what);
        const fs::path folder = Shared(kind);
        const fs::path victim = Victim(private_, std::string(kind.what) + " planted");
        const fs::path mine = Victim(private_, std::string(kind.what) + " linked");
        for (const char* name : {"new.kvq", "shot.sg2", "view.DXF"}) {
            fs::create_symlink(victim, folder / name);
            Own(folder / name, kOtherUser, kOtherUser);
        }
        fs::create_symlink(mine, folder / "mine.kvq");
        Own(folder / "mine.kvq", kUser, kUser);

        std::vector<std::string> script =
            SaveAndExportScript(folder, {Command(kCmdSaveAs), "file " + (folder / "new.kvq").string(),
                                         Command(kCmdSaveAs), "file " + (folder / "mine.kvq").string()});
        const ProgramOutcome run =
            RunProgramAs(kSaver, folder.string(), script, {(folder / kProject).string()});
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_EQ(Text(victim), "the user's own file");
        for (const char* name : {"new.kvq", "shot.sg2", "view.DXF"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(fs::is_symlink(folder / name));
            EXPECT_TRUE(
                HasLineContaining(run.transcript, (folder / name).string() +
                                                      " is a symbolic link of user 61002 in a folder other "
                                                      "users can write into; it is not followed"))
                << run.raw;
        }
        EXPECT_TRUE(fs::is_symlink(folder / "mine.kvq"));
        EXPECT_EQ(Text(mine).substr(0, 8), "Kestrail") << "the saver's own link is followed";
        fs::remove_all(folder);
    }
}

// A project that can be opened can be saved in place, also at a path near the system's
// limit: nothing is added to its path on the way.
TEST_F(FileModesRun, AProjectAtAPathNearTheLimitIsSavedInPlace)
{
    fs::path folder = dir;
    const std::size_t length = 4090 - std::string("/").size() - std::string(kProject).size();
    while (folder.string().size() < length) {
        const std::size_t left = length - folder.string().size() - 1; // after the next '/'
        std::size_t piece = std::min<std::size_t>(left, 200);
        if (left > piece && left - piece < 2)
            piece -= 2; // never leave room for a '/' alone
        folder /= std::string(piece, 'd');
    }
    ASSERT_EQ(folder.string().size(), length);
    CopyExample(folder);
    const fs::path project = folder / kProject;
    ASSERT_EQ(project.string().size(), 4090u);
    const Status before = StatusOf(project);
    const ProgramOutcome run = RunProgram(
        dir.string(), {Command(kCmdClearTopography), "button 1", Command(kCmdSave), Command(kCmdExit)},
        {project.string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    EXPECT_NE(StatusOf(project).inode, before.inode) << "the project was not replaced";
}

// Access is never widened: a file shared with one other user through an access list
// keeps the list, and a file of a group the saver is not in gives the saver's group no
// more than everyone had.
TEST_F(SharedFolderRun, AReplacedFilesAccessIsNeverWidened)
{
    const fs::path folder = Shared(kSharedFolders[0]);
    const fs::path project = folder / kProject;
    // user::rw-, user:<other>:rw-, group::---, mask::rw-, other::---, as the system stores
    // it (a version word, then tag, permissions and id per entry): the mode reads 660.
    std::string acl = {2, 0, 0, 0};
    const std::uint32_t entries[][3] = {{0x01, 6, 0xFFFFFFFF},
                                        {0x02, 6, kOtherUser},
                                        {0x04, 0, 0xFFFFFFFF},
                                        {0x10, 6, 0xFFFFFFFF},
                                        {0x20, 0, 0xFFFFFFFF}};
    for (const auto& [tag, perm, id] : entries)
        for (const std::uint32_t value : {tag | perm << 16, id})
            for (int byte = 0; byte < 4; ++byte)
                acl.push_back(static_cast<char>(value >> (8 * byte)));
    fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write);
    if (::setxattr(project.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists";
    const fs::path shot = folder / "shot.sg2";
    std::ofstream(shot) << "an earlier recording";
    Own(shot, kUser, kOtherUsersGroup);
    fs::permissions(shot, static_cast<fs::perms>(0662));

    const ProgramOutcome run = RunProgramAs(
        kSaver, folder.string(), SaveAndExportScript(folder, {Command(kCmdSave)}), {project.string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    char kept[64] = {};
    const ssize_t n = ::getxattr(project.c_str(), "system.posix_acl_access", kept, sizeof kept);
    EXPECT_EQ(std::string(kept, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), acl);
    EXPECT_EQ(Lstat(project).st_mode & 0777, 0660u);
    const struct stat st = Lstat(shot);
    EXPECT_NE(st.st_gid, kOtherUsersGroup);
    EXPECT_EQ(st.st_mode & 0777, 0622u) << std::oct << st.st_mode;
}
