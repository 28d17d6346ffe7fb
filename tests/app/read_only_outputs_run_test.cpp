// Files the user made read-only stay as they are whatever writes over them, in runs of the
// real program on a copy of the field example: a DXF, CGM or WMF drawing, a PDF print and
// a window's snapshot are each refused, naming the file and saying that it is read-only.
// The program runs as an ordinary user, whom the system refuses such a file as well;
// where the suite is not root, the case is skipped.
#include <gtest/gtest.h>

#include "kit/kit_file_replacement.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "temp_folder.h"
#include "test_paths.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";
// An ordinary user nobody on the machine is.
constexpr uid_t kUser = 61001;
const ProgramUser kOrdinaryUser{kUser, kUser, {}};
constexpr char kEarlier[] = "kept by its owner";

std::string Command(int id)
{
    return "command " + std::to_string(id);
}

std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Own(const fs::path& path)
{
    ASSERT_EQ(::lchown(path.c_str(), kUser, kUser), 0) << path;
}

// What the program writes to its standard error while it runs (the event script's
// complaints).
class StandardErrorCapture {
  public:
    explicit StandardErrorCapture(const fs::path& file) : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        std::FILE* out = std::fopen(file.c_str(), "w");
        if (out) {
            ::dup2(::fileno(out), STDERR_FILENO);
            std::fclose(out);
        }
    }
    ~StandardErrorCapture() { Restore(); }
    std::string Text()
    {
        Restore();
        return ::Text(file_);
    }

  private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    fs::path file_;
    int saved_ = -1;
};

} // namespace

using ReadOnlyOutputsRun = TempFolderTest;

TEST_F(ReadOnlyOutputsRun, EveryGraphicWriterKeepsAReadOnlyFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root may write a read-only file; running as an ordinary user needs root";
    const fs::path folder = dir / "user";
    fs::create_directory(folder);
    Own(folder);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().filename() == kProject) {
            fs::copy_file(entry.path(), folder / entry.path().filename());
            Own(folder / entry.path().filename());
        }
    struct Output {
        const char* name;
        std::vector<std::string> steps;
        const char* refusal; // the message's first line; blank for the snapshot
    };
    const Output outputs[] = {
        {"view.DXF",
         {Command(kCmdDxfGraphicsFile), "file " + (folder / "view.DXF").string()},
         "Cannot write the graphics file"},
        {"view.CGM",
         {Command(kCmdCgmGraphicsFile), "file " + (folder / "view.CGM").string()},
         "Cannot write the graphics file"},
        {"view.WMF",
         {Command(kCmdWmfGraphicsFile), "file " + (folder / "view.WMF").string()},
         "Cannot write the graphics file"},
        // The refusal ends the print: no print options are asked for.
        {"o.PDF", {Command(kCmdPrint), "print " + (folder / "o.PDF").string()}, "Cannot write the PDF file"},
        // A script that cannot carry out its line stops with exit code 2.
        {"window.png", {"snapshot 0 " + (folder / "window.png").string()}, ""},
    };
    std::vector<std::string> script;
    for (const Output& o : outputs) {
        const fs::path file = folder / o.name;
        std::ofstream(file) << kEarlier;
        Own(file);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        script.insert(script.end(), o.steps.begin(), o.steps.end());
    }
    script.push_back(Command(kCmdExit));

    StandardErrorCapture errors(dir / "stderr.txt");
    const ProgramOutcome run =
        RunProgramAs(kOrdinaryUser, folder.string(), script, {(folder / kProject).string()});
    const std::string complaints = errors.Text();
    EXPECT_EQ(run.code, 2) << "the snapshot's line is refused\n" << run.raw << complaints;
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.name);
        const std::string file = (folder / o.name).string();
        if (*o.refusal != '\0') {
            EXPECT_TRUE(HasLine(run.transcript, "message Hard copy | " + std::string(o.refusal) + "\\n" +
                                                    file + ": " + kReplaceReadOnlyReason))
                << run.raw;
        } else {
            EXPECT_NE(complaints.find("cannot write " + file + ": " + kReplaceReadOnlyReason),
                      std::string::npos)
                << complaints;
        }
        EXPECT_FALSE(HasLineStarting(run.transcript, "hardcopy " + file)) << "recorded as written";
        EXPECT_TRUE(Text(file) == kEarlier) << "replaced by " << Text(file).size() << " bytes";
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u) << std::oct << st.st_mode;
        EXPECT_EQ(st.st_uid, kUser);
    }
    EXPECT_FALSE(HasLine(run.transcript, "dialog " + std::to_string(kDlgPrintSelection) + " shown"))
        << run.raw;
    EXPECT_TRUE(WorkingFilesBeside((folder / kProject).string()).empty());
}
