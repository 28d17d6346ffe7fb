// A file made read-only (no write bit) is kept whoever saves over it, root too, who may
// write any file: in a run of the real program as the user the suite runs as, a project,
// a DXF drawing and the settings file.
#include <gtest/gtest.h>

#include "kit/kit_file_replacement.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"

#include "shared_folder_run.h"
#include "test_paths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr char kEarlier[] = "kept by its owner";

void MakeReadOnly(const fs::path& file)
{
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

} // namespace

using ReadOnlyWhoeverSavesRun = FileModesRun;

TEST_F(ReadOnlyWhoeverSavesRun, AProjectADrawingAndTheSettingsMadeReadOnlyAreKept)
{
    CopyExample(dir);
    const fs::path project = dir / kProject;
    const fs::path drawing = dir / "view.DXF";
    const fs::path print = dir / "print.PDF";
    const fs::path settings = dir / "Kestrail.INI";
    for (const fs::path& file : {drawing, print, settings})
        std::ofstream(file) << kEarlier;
    const std::string projectBytes = Text(project);
    for (const fs::path& file : {project, drawing, print, settings})
        MakeReadOnly(file);

    // The main window drawn as view.DXF, the project changed and saved, then printed into
    // print.PDF; Exit writes the settings, and No answers its question to save.
    const std::vector<std::string> script = {Command(kCmdDxfGraphicsFile),
                                             "file " + drawing.string(),
                                             Command(kCmdClearTopography),
                                             "button " + std::to_string(kButtonOk),
                                             Command(kCmdSave),
                                             Command(kCmdPrint),
                                             "print " + print.string(),
                                             Command(kCmdExit),
                                             "button " + std::to_string(kButtonNo)};
    const ProgramOutcome run = RunProgram(dir.string(), script, {project.string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> complaints = Complaints(run);
    EXPECT_TRUE(HasLineContaining(complaints, "CANNOT OPEN FILE: " + project.string() +
                                                  " Be sure existing file is not read-only\\n" +
                                                  kReplaceReadOnlyReason))
        << run.raw;
    EXPECT_TRUE(HasLineContaining(complaints, "Cannot write the graphics file\\n" + drawing.string() + ": " +
                                                  kReplaceReadOnlyReason))
        << run.raw;
    EXPECT_TRUE(HasLineContaining(complaints, "Cannot write the PDF file\\n" + print.string() + ": " +
                                                  kReplaceReadOnlyReason))
        << run.raw;
    EXPECT_FALSE(HasLine(run.transcript, "dialog " + std::to_string(kDlgPrintSelection) + " shown"))
        << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "hardcopy ")) << "recorded as written";
    EXPECT_TRUE(Text(project) == projectBytes) << "the project was replaced";
    EXPECT_EQ(Text(drawing), kEarlier);
    EXPECT_EQ(Text(print), kEarlier);
    EXPECT_EQ(Text(settings), kEarlier) << "the settings were written";
    for (const fs::path& file : {project, drawing, print, settings}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(Lstat(file).st_mode & 07777, 0444u) << std::oct << Lstat(file).st_mode;
    }
    EXPECT_TRUE(WorkingFilesBeside(project.string()).empty());
}
