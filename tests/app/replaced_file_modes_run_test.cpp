// The permissions of the files a session replaces, in runs of the real program on copies
// of the field example: a project kept private, group-readable or group-writable keeps its
// mode (and its group) over Save, opened directly or through a link, and so do a SEG-2
// export, a DXF drawing and the settings file written over earlier ones; a new file is
// made with the usual mode.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "support/temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";
// A group the test gives the earlier files where it may, so that keeping the group shows.
constexpr gid_t kOtherGroup = 100;

std::string Command(int id, int window = 0)
{
    return "command " + std::to_string(id) + (window > 0 ? " " + std::to_string(window) : "");
}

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

// The example's project and records in folder.
void CopyExample(const fs::path& folder)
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

// Shot 1 exported as SEG-2 to shot.sg2 and the main window drawn as view.DXF, then the
// project changed (its topography cleared) and saved with save (Save, or Save As new.kvq);
// the settings are written at Exit.
std::vector<std::string> SaveAndExportScript(const fs::path& folder, const std::vector<std::string>& save)
{
    std::vector<std::string> script = {Command(kCmdDxfGraphicsFile),
                                       "file " + (folder / "view.DXF").string(),
                                       Command(kCmdPickBreaks),
                                       "file " + (folder / "shot.sg2").string(),
                                       Command(kCmdExportToSeg2, 1),
                                       "radio 1169",
                                       "check 1193 0",
                                       "button 1",
                                       Command(kCmdClose, 1),
                                       Command(kCmdClearTopography),
                                       "button 1"};
    script.insert(script.end(), save.begin(), save.end());
    script.push_back(Command(kCmdExit));
    return script;
}

// The boxes of a run but the note closing the shot window brings.
std::vector<std::string> Complaints(const ProgramOutcome& run)
{
    std::vector<std::string> complaints;
    for (const std::string& line : LinesStarting(run.transcript, "message "))
        if (line.find("If substantial changes have been made") == std::string::npos)
            complaints.push_back(line);
    return complaints;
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
