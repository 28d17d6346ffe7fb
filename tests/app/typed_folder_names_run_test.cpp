// A name typed into Save As whose last part names a folder ("V/private/", "V/private/.",
// "V/private/..") is refused as a folder, in a run of the real program: it never becomes
// a hidden file in the folder, a file beside it or one a level up.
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
