// A name typed into Save As whose last part names a folder ("V/private/", "V/private/.",
// "V/private/..") is refused as a folder, in a run of the real program: it never becomes
// a hidden file in the folder, a file beside it or one a level up. The GRM exports, which
// ask before they replace a file, refuse a folder the same way without asking.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/dialog_ids.h"

#include "shared_folder_run.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The names in a folder and in the folders below it.
std::set<std::string> Tree(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

} // namespace

using TypedFolderNamesRun = FileModesRun;

TEST_F(TypedFolderNamesRun, ANameEndingInAFolderIsRefusedAsAFolder)
{
    const fs::path work = dir / "work";
    CopyExample(work);
    fs::create_directories(work / "V" / "private");
    const std::vector<std::string> typed = {"V/private/", "V/private/.", "V/private/.."};
    std::vector<std::string> script = {Command(kCmdClearTopography), "button " + std::to_string(kButtonOk)};
    for (const std::string& name : typed) {
        script.push_back(Command(kCmdSaveAs));
        script.push_back("file " + name);
    }
    script.push_back(Command(kCmdExit));
    script.push_back("button " + std::to_string(kButtonNo));
    const std::set<std::string> before = Tree(work / "V");

    const ProgramOutcome run = RunProgram(work.string(), script, {(work / kProject).string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> complaints = Complaints(run);
    for (const std::string& name : typed) {
        SCOPED_TRACE(name);
        const std::string refusal = (work / name).string() + "\\nIs a directory";
        EXPECT_EQ(std::count_if(complaints.begin(), complaints.end(),
                                [&](const std::string& line) {
                                    return line.size() >= refusal.size() &&
                                           line.compare(line.size() - refusal.size(), refusal.size(),
                                                        refusal) == 0;
                                }),
                  1)
            << ::testing::PrintToString(complaints);
    }
    EXPECT_EQ(Tree(work / "V"), before) << "a file was made in or beside the folder";
    EXPECT_FALSE(fs::exists(work / "V.KVQ")) << "a file was made a level up";
    EXPECT_FALSE(
        HasLineStarting(run.transcript, "title 0 Soldanet Seismic Refraction Interpretation [private"));
    EXPECT_TRUE(HasLine(run.transcript, "dialog " + std::to_string(kDlgSaveChanges) + " shown"))
        << "no save landed";
}

// A folder given as the GRM file, by a name ending in a folder or by a folder's own name,
// is refused with the writer's reason and no question: Yes to replacing it could only
// lead to the same refusal, and No would hide why nothing was written.
TEST_F(TypedFolderNamesRun, TheGrmExportsRefuseAFolderWithoutAsking)
{
    const fs::path work = dir / "work";
    CopyExample(work);
    fs::create_directories(work / "V" / "private");
    fs::create_directories(work / "V" / "FOLDER.GRM");
    const std::vector<std::string> typed = {"V/private/", "V/private/.", "V/private/..", "V/FOLDER.GRM"};
    const std::string records = "file " + (work / "1.dat").string() + "|" + (work / "10.dat").string();
    const struct {
        const char* what;
        std::vector<std::string> steps; // up to the GRM file's dialog
    } exports[] = {
        {"Export Data as GRM", {Command(kCmdDataAsGrmFile)}},
        {"trace picks as GRM",
         {Command(kCmdExportTracePicks), "button " + std::to_string(kButtonOk), records}},
    };
    const std::set<std::string> before = Tree(work / "V");
    for (const auto& e : exports) {
        SCOPED_TRACE(e.what);
        std::vector<std::string> script;
        for (const std::string& name : typed) {
            script.insert(script.end(), e.steps.begin(), e.steps.end());
            script.push_back("file " + (work / name).string());
        }
        script.push_back(Command(kCmdExit));

        const ProgramOutcome run = RunProgram(work.string(), script, {(work / kProject).string()}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "ask ")) << run.raw;
        std::vector<std::string> refusals;
        for (const std::string& name : typed)
            refusals.push_back("message Soldanet Library Message | CANNOT OPEN FILE.;" +
                               (work / name).string() + "\\nIs a directory");
        EXPECT_EQ(Complaints(run), refusals) << run.raw;
        EXPECT_EQ(Tree(work / "V"), before) << "a file was made in or beside the folder";
    }
}
