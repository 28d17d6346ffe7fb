// Saves into folders other users share, in runs of the real program as two users: the
// other user's links on the way to the chosen file, folders and working files swapped
// while the saver saves, and the owner and access a replaced file keeps when the file at
// the name is not quite the saver's own.
#include <gtest/gtest.h>

#include "kit/kit_file_replacement.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"

#include "shared_folder_run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kWorkingPrefix[] = ".kestrail-";

// Something the other user keeps doing while the saver's session runs: a child process
// that has taken the other user's identity runs step over and over until Stop, which the
// destructor calls too, so that no loop outlives its test whatever the test's outcome.
class OtherUsersLoop {
  public:
    // prepare runs once as the other user before the first step; false ends the child
    // before it starts.
    OtherUsersLoop(const std::function<bool()>& prepare, const std::function<void()>& step)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const gid_t groups[] = {kTeam};
            // The death signal goes with a change of identity: it is asked for after.
            if (::setgroups(1, groups) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0 ||
                ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent || !prepare())
                ::_exit(1);
            const char started = 1;
            if (::write(ready[1], &started, 1) != 1)
                ::_exit(1);
            for (;;)
                step();
        }
        ::close(ready[1]);
        char started = 0;
        const bool running = pid_ > 0 && ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        if (!running)
            Stop();
    }
    ~OtherUsersLoop() { Stop(); }
    OtherUsersLoop(const OtherUsersLoop&) = delete;
    OtherUsersLoop& operator=(const OtherUsersLoop&) = delete;

    bool Running() const { return pid_ > 0; }

    void Stop()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

std::vector<std::string> SaveAs(const fs::path& file)
{
    return {Command(kCmdSaveAs), "file " + file.string()};
}

// File > Print into a PDF file that is refused: the refusal ends the print.
std::vector<std::string> RefusedPrintToPdf(const fs::path& file)
{
    return {Command(kCmdPrint), "print " + file.string()};
}

// The project changed (its topography cleared), then saved with saves, then Exit; No
// when Exit asks to save.
std::vector<std::string> ChangeThenSave(const std::vector<std::string>& saves)
{
    std::vector<std::string> script = {Command(kCmdClearTopography), "button " + std::to_string(kButtonOk)};
    script.insert(script.end(), saves.begin(), saves.end());
    script.push_back(Command(kCmdExit));
    script.push_back("button " + std::to_string(kButtonNo));
    return script;
}

// Whether a file Victim made is as it was.
bool Untouched(const fs::path& victim)
{
    return Text(victim) == "the user's own file" && (Lstat(victim).st_mode & 0777) == 0600;
}

// Whether a file is a regular file of the saver's holding a saved project.
bool SaversProject(const fs::path& file)
{
    const struct stat st = Lstat(file);
    return S_ISREG(st.st_mode) && st.st_uid == kUser && Text(file).rfind("Kestrail", 0) == 0;
}

// The main window's title once the project is named name.
std::string TitleLine(const std::string& name)
{
    return "title 0 Soldanet Seismic Refraction Interpretation [" + name + "]";
}

// The names in a folder.
std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of the saver's own (nobody else may write into it) with the saver's copy of
// the example.
fs::path OwnFolder(const fs::path& folder)
{
    CopyExample(folder);
    Own(folder, kUser, kUser);
    for (const auto& entry : fs::directory_iterator(folder))
        Own(entry.path(), kUser, kUser);
    return folder;
}

} // namespace

// A link of the other user's used as a folder on the way to the chosen file, in a sticky
// and in a team folder: Save As, a SEG-2 export, a DXF drawing and a PDF hard copy are
// each refused, naming the link and its owner, and the saver's private files of those
// names stay as they were. The saver's own link as a folder is still followed.
TEST_F(SharedFolderRun, AnotherUsersLinkAsAFolderIsNotFollowed)
{
    for (const SharedFolder& kind : kSharedFolders) {
        SCOPED_TRACE(kind.what);
        const fs::path folder = Shared(kind);
        const fs::path privateFolder = private_ / kind.what;
        fs::create_directory(privateFolder);
        Own(privateFolder, kUser, kUser);
        const std::vector<std::string> outputs = {"z.kvq", "shot.sg2", "view.DXF", "print.pdf"};
        for (const std::string& name : outputs)
            Victim(privateFolder, name);
        const fs::path reports = folder / "reports";
        fs::create_symlink(privateFolder, reports);
        Own(reports, kOtherUser, kOtherUser);
        const fs::path ownFolder = private_ / (std::string(kind.what) + " of the saver's link");
        fs::create_directory(ownFolder);
        Own(ownFolder, kUser, kUser);
        fs::create_symlink(ownFolder, folder / "mine");
        Own(folder / "mine", kUser, kUser);

        std::vector<std::string> saves = SaveAs(reports / "z.kvq");
        for (const std::string& line : RefusedPrintToPdf(reports / "print.pdf"))
            saves.push_back(line);
        for (const std::string& line : SaveAs(folder / "mine" / "own.kvq"))
            saves.push_back(line);
        const ProgramOutcome run = RunProgramAs(kSaver, folder.string(), SaveAndExportScript(reports, saves),
                                                {(folder / kProject).string()});
        ASSERT_EQ(run.code, 0) << run.raw;
        const std::string refusal = reports.string() + " is a symbolic link of user " +
                                    std::to_string(kOtherUser) +
                                    " in a folder other users can write into; it is not followed";
        const std::vector<std::string> complaints = Complaints(run);
        for (const std::string& name : outputs) {
            SCOPED_TRACE(name);
            const std::string chosen = (reports / name).string();
            EXPECT_EQ(std::count_if(complaints.begin(), complaints.end(),
                                    [&](const std::string& line) {
                                        return line.find(chosen) != std::string::npos &&
                                               line.find(refusal) != std::string::npos;
                                    }),
                      1)
                << ::testing::PrintToString(complaints);
            EXPECT_TRUE(Untouched(privateFolder / name)) << "written through the link";
        }
        EXPECT_FALSE(HasLine(run.transcript, "dialog " + std::to_string(kDlgPrintSelection) + " shown"));
        EXPECT_EQ(Listing(privateFolder), std::set<std::string>(outputs.begin(), outputs.end()));
        EXPECT_TRUE(fs::is_symlink(reports));
        EXPECT_FALSE(HasLine(run.transcript, TitleLine("z")));

        EXPECT_TRUE(SaversProject(ownFolder / "own.kvq")) << "the saver's own link is followed";
        EXPECT_TRUE(HasLine(run.transcript, TitleLine("own")));
        fs::remove_all(folder);
    }
}

// The other user keeps swapping the saver's output folder in a team folder for a link to
// the saver's private folder and back, while the saver saves into it again and again:
// whichever the save meets, none of the saver's private files is touched.
TEST_F(SharedFolderRun, AFolderSwappedForALinkNeverSteersASave)
{
    const fs::path folder = Shared(kTeamFolder);
    const fs::path out = folder / "out";
    fs::create_directory(out);
    Own(out, kUser, kTeam);
    constexpr int kSaves = 12;
    std::vector<std::string> saves;
    for (int i = 1; i <= kSaves; ++i) {
        const std::string name = "z" + std::to_string(i) + ".kvq";
        Victim(private_, name);
        for (const std::string& line : SaveAs(out / name))
            saves.push_back(line);
    }
    const std::set<std::string> before = Listing(private_);
    // The other user's link waits beside out, and the two change places at once.
    const fs::path parked = folder / "parked";
    OtherUsersLoop swaps(
        [&] { return ::symlink(private_.c_str(), parked.c_str()) == 0; },
        [&] { ::renameat2(AT_FDCWD, out.c_str(), AT_FDCWD, parked.c_str(), RENAME_EXCHANGE); });
    ASSERT_TRUE(swaps.Running()) << "the other user's loop did not start";

    const ProgramOutcome run =
        RunProgramAs(kSaver, folder.string(), ChangeThenSave(saves), {(folder / kProject).string()});
    swaps.Stop();
    ASSERT_EQ(run.code, 0) << run.raw;
    for (int i = 1; i <= kSaves; ++i) {
        const std::string name = "z" + std::to_string(i) + ".kvq";
        SCOPED_TRACE(name);
        EXPECT_TRUE(Untouched(private_ / name)) << "written through the swapped folder";
    }
    EXPECT_EQ(Listing(private_), before);
}

// The other user keeps putting a link to another file of the saver's in place of every
// working file that shows in a team folder, while the saver saves again and again: a save
// whose working file was swapped or removed is never reported as saved. Whatever reason
// it gives, a message names its file and the title keeps the earlier name; a save with no
// message left the saver's own regular file with the project at the chosen name. Exit
// still asks to save when no save landed.
TEST_F(SharedFolderRun, AWorkingFileSwappedBeforeItsRenameIsNotReportedAsSaved)
{
    const fs::path folder = Shared(kTeamFolder);
    const fs::path other = Victim(private_, "other.kvq");
    constexpr int kSaves = 12;
    std::vector<std::string> names;
    std::vector<std::string> saves;
    for (int i = 1; i <= kSaves; ++i) {
        // Two digits, so that no name is part of another in a message.
        names.push_back((i < 10 ? "z0" : "z") + std::to_string(i));
        for (const std::string& line : SaveAs(folder / (names.back() + ".kvq")))
            saves.push_back(line);
    }
    // Told of every new entry, the other user swaps each working file at once.
    int watch = -1;
    int held = -1;
    OtherUsersLoop swaps(
        [&] {
            watch = ::inotify_init1(IN_CLOEXEC);
            held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            return watch >= 0 && held >= 0 &&
                   ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) >= 0;
        },
        [&] {
            alignas(inotify_event) char events[4096];
            const ssize_t got = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                struct stat st {};
                if (event->len == 0 || std::string(event->name).rfind(kWorkingPrefix, 0) != 0 ||
                    ::fstatat(held, event->name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode))
                    continue;
                if (::unlinkat(held, event->name, 0) == 0)
                    ::symlinkat(other.c_str(), held, event->name);
            }
        });
    ASSERT_TRUE(swaps.Running()) << "the other user's loop did not start";

    const ProgramOutcome run =
        RunProgramAs(kSaver, folder.string(), ChangeThenSave(saves), {(folder / kProject).string()});
    swaps.Stop();
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> complaints = Complaints(run);
    bool anyLanded = false; // the change was saved once: nothing is left to ask about
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const fs::path file = folder / (name + ".kvq");
        const auto failures =
            std::count_if(complaints.begin(), complaints.end(), [&](const std::string& line) {
                return line.find(file.string()) != std::string::npos;
            });
        EXPECT_LE(failures, 1) << ::testing::PrintToString(complaints);
        if (failures > 0) {
            EXPECT_FALSE(HasLine(run.transcript, TitleLine(name))) << "reported saved";
            EXPECT_FALSE(SaversProject(file)) << "the project is in place, yet its save was reported failed";
            continue;
        }
        anyLanded = true;
        EXPECT_TRUE(HasLine(run.transcript, TitleLine(name))) << run.raw;
        EXPECT_TRUE(SaversProject(file)) << "reported saved, but the file is not in place";
    }
    EXPECT_EQ(HasLine(run.transcript, "dialog " + std::to_string(kDlgSaveChanges) + " shown"), !anyLanded)
        << run.raw;
    EXPECT_TRUE(Untouched(other));
}

// Root saving a user's project leaves it the user's, with its group and mode, so that the
// user can go on saving it.
TEST_F(SharedFolderRun, RootsSaveKeepsTheOwner)
{
    const fs::path home = OwnFolder(dir / "home");
    const fs::path project = home / kProject;
    fs::permissions(project, static_cast<fs::perms>(0644));
    const fs::path rootsFolder = dir / "root";
    fs::create_directory(rootsFolder);
    const std::vector<std::string> save = ChangeThenSave({Command(kCmdSave)});

    const ProgramOutcome roots = RunProgram(rootsFolder.string(), save, {project.string()});
    ASSERT_EQ(roots.code, 0) << roots.raw;
    EXPECT_TRUE(Complaints(roots).empty()) << roots.raw;
    const struct stat saved = Lstat(project);
    EXPECT_EQ(saved.st_uid, kUser);
    EXPECT_EQ(saved.st_gid, kUser);
    EXPECT_EQ(saved.st_mode & 0777, 0644u) << std::oct << saved.st_mode;

    const ProgramOutcome users = RunProgramAs(kSaver, home.string(), save, {project.string()});
    ASSERT_EQ(users.code, 0) << users.raw;
    EXPECT_TRUE(Complaints(users).empty()) << users.raw;
    EXPECT_NE(Lstat(project).st_ino, saved.st_ino) << "the user's save did not replace the file";
    EXPECT_EQ(Lstat(project).st_uid, kUser);
}

// Files a group is deliberately shut out of (mode 604), in a group the saver is not in:
// where the group cannot be kept, its members, who then count as everyone, are not let in.
TEST_F(SharedFolderRun, AFileClosedToAGroupStaysClosedToIt)
{
    const fs::path home = OwnFolder(dir / "home");
    std::ofstream(home / "shot.sg2") << "an earlier recording";
    std::ofstream(home / "view.DXF") << "an earlier drawing";
    std::vector<ino_t> before;
    const char* files[] = {kProject, "shot.sg2", "view.DXF"};
    for (const char* file : files) {
        Own(home / file, kUser, kOtherUsersGroup);
        fs::permissions(home / file, static_cast<fs::perms>(0604));
        before.push_back(Lstat(home / file).st_ino);
    }

    const ProgramOutcome run = RunProgramAs(
        kSaver, home.string(), SaveAndExportScript(home, {Command(kCmdSave)}), {(home / kProject).string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i]);
        const struct stat st = Lstat(home / files[i]);
        EXPECT_NE(st.st_ino, before[i]) << "the file was not replaced";
        EXPECT_EQ(st.st_mode & 0700, 0600u) << std::oct << st.st_mode;
        if (st.st_gid != kOtherUsersGroup) {
            EXPECT_EQ(st.st_mode & 0077, 0u)
                << std::oct << st.st_mode << std::dec << " in group " << st.st_gid;
        }
    }
}

// In a team folder the other user has put files of their own, open to everyone, at the
// names the saver saves and exports to: the saver's files that replace them get no more
// than new files would.
TEST_F(SharedFolderRun, AnotherUsersOpenFileAtTheNameDoesNotOpenTheSave)
{
    const fs::path folder = Shared(kTeamFolder);
    const char* files[] = {"theirs.kvq", "shot.sg2", "view.DXF"};
    for (const char* file : files) {
        std::ofstream(folder / file) << "the other user's file";
        Own(folder / file, kOtherUser, kOtherUser);
        fs::permissions(folder / file, static_cast<fs::perms>(0666));
    }

    const ProgramOutcome run =
        RunProgramAs(kSaver, folder.string(), SaveAndExportScript(folder, SaveAs(folder / "theirs.kvq")),
                     {(folder / kProject).string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const struct stat st = Lstat(folder / file);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, kUser) << "not replaced";
        EXPECT_EQ(st.st_mode & 0777 & ~0644u, 0u) << std::oct << st.st_mode;
    }
}

// In a sticky folder the other user has put a file of their own, open to everyone, at the
// name the saver saves as: the system would refuse the rename, so Save As is refused before
// anything is written, in a message naming the file and saying why. The file keeps its
// content, nothing is left beside it, and Exit still asks to save.
TEST_F(SharedFolderRun, SaveAsOverAnotherUsersFileInAStickyFolderIsRefusedSayingWhy)
{
    const fs::path folder = Shared(kStickyFolder);
    const fs::path theirs = folder / "theirs.kvq";
    std::ofstream(theirs) << "the other user's file";
    Own(theirs, kOtherUser, kOtherUser);
    fs::permissions(theirs, static_cast<fs::perms>(0666));
    const std::set<std::string> before = Listing(folder);

    const ProgramOutcome run = RunProgramAs(kSaver, HomeOf(dir, kSaver).string(),
                                            ChangeThenSave(SaveAs(theirs)), {(folder / kProject).string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> complaints = Complaints(run);
    ASSERT_EQ(complaints.size(), 1u) << run.raw;
    EXPECT_NE(complaints[0].find(theirs.string()), std::string::npos) << complaints[0];
    EXPECT_NE(complaints[0].find(kReplaceStickyReason), std::string::npos) << complaints[0];
    EXPECT_EQ(Text(theirs), "the other user's file");
    EXPECT_EQ(Lstat(theirs).st_uid, kOtherUser);
    EXPECT_EQ(Listing(folder), before) << "a file was left in the folder";
    EXPECT_FALSE(HasLine(run.transcript, TitleLine("theirs"))) << "reported saved";
    EXPECT_TRUE(HasLine(run.transcript, "dialog " + std::to_string(kDlgSaveChanges) + " shown"))
        << "the project was taken for saved";
}

// Save As into a folder the saver may write into and enter but not list, owned by root
// or by the other user: the project lands there.
TEST_F(SharedFolderRun, SaveAsIntoAFolderThatCannotBeListedWorks)
{
    const fs::path home = OwnFolder(dir / "home");
    const uid_t owners[] = {0, kOtherUser};
    std::vector<std::string> saves;
    for (const uid_t owner : owners) {
        const fs::path drop = dir / ("drop of " + std::to_string(owner));
        fs::create_directory(drop);
        Own(drop, owner, owner);
        fs::permissions(drop, static_cast<fs::perms>(0733));
        for (const std::string& line : SaveAs(drop / ("z" + std::to_string(owner) + ".kvq")))
            saves.push_back(line);
    }

    const ProgramOutcome run =
        RunProgramAs(kSaver, home.string(), ChangeThenSave(saves), {(home / kProject).string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Complaints(run).empty()) << run.raw;
    for (const uid_t owner : owners) {
        const std::string name = "z" + std::to_string(owner);
        SCOPED_TRACE(name);
        const fs::path saved = dir / ("drop of " + std::to_string(owner)) / (name + ".kvq");
        EXPECT_TRUE(HasLine(run.transcript, TitleLine(name)));
        EXPECT_TRUE(SaversProject(saved));
    }
}
