// Runs of the real program on copies of the field example in folders users share: the
// user who saves and another user of the same machine, each a real identity, and the
// outputs of a session that saves and exports.
#pragma once
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";

inline std::string Command(int id, int window = 0)
{
    return "command " + std::to_string(id) + (window > 0 ? " " + std::to_string(window) : "");
}

// The example's project and records in folder.
inline void CopyExample(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().filename() == kProject)
            fs::copy_file(entry.path(), folder / entry.path().filename());
}

// The mask the program is started under, as a user's login sets it; the test's own is put
// back afterwards.
class FileModesRun : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        before_ = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(before_);
        TempFolderTest::TearDown();
    }

  private:
    mode_t before_ = 0;
};

// Shot 1 exported as SEG-2 to shot.sg2 and the main window drawn as view.DXF in each of
// folders, then the project changed (its topography cleared) and saved with save (Save, or
// Save As new.kvq); the settings are written at Exit.
inline std::vector<std::string> SaveAndExportScript(const std::vector<fs::path>& folders,
                                                    const std::vector<std::string>& save)
{
    std::vector<std::string> script;
    for (const fs::path& folder : folders) {
        const std::vector<std::string> exports = {Command(kCmdDxfGraphicsFile),
                                                  "file " + (folder / "view.DXF").string(),
                                                  Command(kCmdPickBreaks),
                                                  "file " + (folder / "shot.sg2").string(),
                                                  Command(kCmdExportToSeg2, 1),
                                                  "radio 1169",
                                                  "check 1193 0",
                                                  "button 1",
                                                  Command(kCmdClose, 1)};
        script.insert(script.end(), exports.begin(), exports.end());
    }
    script.push_back(Command(kCmdClearTopography));
    script.push_back("button 1");
    script.insert(script.end(), save.begin(), save.end());
    script.push_back(Command(kCmdExit));
    return script;
}
inline std::vector<std::string> SaveAndExportScript(const fs::path& folder,
                                                    const std::vector<std::string>& save)
{
    return SaveAndExportScript(std::vector<fs::path>{folder}, save);
}

// The boxes of a run but the note closing the shot window brings.
inline std::vector<std::string> Complaints(const ProgramOutcome& run)
{
    std::vector<std::string> complaints;
    for (const std::string& line : LinesStarting(run.transcript, "message "))
        if (line.find("If substantial changes have been made") == std::string::npos)
            complaints.push_back(line);
    return complaints;
}

// Two users of one machine: the user who saves, a member of the team group, and another
// user who can write into the same shared folders. Ids nobody on the machine has.
constexpr uid_t kUser = 61001;
constexpr uid_t kOtherUser = 61002;
constexpr gid_t kTeam = 61000;
constexpr gid_t kOtherUsersGroup = 61003;
const ProgramUser kSaver{kUser, kUser, {kTeam}};

// The kinds of folder users share: a team folder (group-writable, new files take its
// group) and one anyone may write into, like the system's temporary folder.
struct SharedFolder {
    const char* what;
    fs::perms mode;
    gid_t group;
};
const SharedFolder kTeamFolder = {"team folder",
                                  fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                      fs::perms::others_exec | fs::perms::set_gid,
                                  kTeam};
const SharedFolder kStickyFolder = {"sticky folder", fs::perms::all | fs::perms::sticky_bit, 0};
const SharedFolder kSharedFolders[] = {kTeamFolder, kStickyFolder};

inline void Own(const fs::path& path, uid_t user, gid_t group)
{
    ASSERT_EQ(::lchown(path.c_str(), user, group), 0) << path;
}

// A file of the saver's own, outside the shared folder, that nothing may touch.
inline fs::path Victim(const fs::path& where, const std::string& name)
{
    const fs::path victim = where / name;
    std::ofstream(victim) << "the user's own file";
    Own(victim, kUser, kUser);
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    return victim;
}

inline std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline struct stat Lstat(const fs::path& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// A home of user's own for a run's script, transcript and settings.
inline fs::path HomeOf(const fs::path& dir, const ProgramUser& user)
{
    const fs::path home = dir / ("home of " + std::to_string(user.uid));
    fs::create_directories(home);
    Own(home, user.uid, user.gid);
    return home;
}

// Runs as two users need root; elsewhere the cases are skipped, saying why.
class SharedFolderRun : public FileModesRun {
  protected:
    void SetUp() override
    {
        FileModesRun::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as two users of one machine needs root";
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        private_ = dir / "private";
        fs::create_directory(private_);
        Own(private_, kUser, kUser);
    }

    // A shared folder holding the saver's copy of the example.
    fs::path Shared(const SharedFolder& kind)
    {
        const fs::path folder = dir / kind.what;
        fs::create_directory(folder);
        Own(folder, 0, kind.group);
        fs::permissions(folder, kind.mode);
        CopyExample(folder);
        for (const auto& entry : fs::directory_iterator(folder))
            Own(entry.path(), kUser, kind.group == 0 ? kUser : kind.group);
        return folder;
    }

    fs::path private_;
};
