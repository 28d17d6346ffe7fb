// A window opens again at the size it was closed at: the shot window over repeated
// openings and band-pass filters, in this session and, through the settings file, the
// next.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kShot = (fs::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat").string();

using WindowSizesRun = TempFolderTest;

std::string Command(int id, int window = -1)
{
    return "command " + std::to_string(id) + (window >= 0 ? " " + std::to_string(window) : "");
}

// The "Shot Window H=" line of a settings file.
std::string StoredShotHeight(const std::string& ini)
{
    std::ifstream in(ini);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Shot Window H=", 0) == 0)
            return line;
    return {};
}

} // namespace

TEST_F(WindowSizesRun, TheShotWindowKeepsItsSizeOverOpeningsAndFilters)
{
    const std::string project = PathOf("ONE.KVQ");
    ASSERT_TRUE(SaveOneShotProject(project, kShot, "ONE"));

    constexpr int kShotWindow = 1;
    const std::string open = Command(kCmdPickBreaks);
    const std::string close = Command(kCmdClose, kShotWindow); // File > OK
    const std::string filter = Command(kCmdBandpassFilter, kShotWindow);
    auto snapshot = [this](int n) { return "snapshot 1 " + PathOf("shot" + std::to_string(n) + ".png"); };
    // Three openings, then a band-pass left with OK and one left with Cancel.
    const std::vector<std::string> script = {
        open,      snapshot(1), close,       open,   snapshot(2), close,       open,  snapshot(3),
        filter,    "button 1",  snapshot(4), filter, "button 2",  snapshot(5), close, Command(kCmdExit),
        "button 7"};
    const ProgramOutcome first = RunProgram(dir.string(), script, {project}, true);
    ASSERT_EQ(first.code, 0) << first.raw;
    const std::string stored = StoredShotHeight(PathOf("Kestrail.INI"));
    ASSERT_FALSE(stored.empty());

    // The next session opens the shot window at the size the settings file kept.
    const ProgramOutcome second =
        RunProgram(dir.string(), {open, snapshot(6), close, Command(kCmdExit), "button 7"}, {project}, true);
    ASSERT_EQ(second.code, 0) << second.raw;
    EXPECT_EQ(StoredShotHeight(PathOf("Kestrail.INI")), stored);

    PngImage firstShot;
    ASSERT_TRUE(ReadPng(PathOf("shot1.png"), firstShot));
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE("snapshot " + std::to_string(n));
        PngImage shot;
        ASSERT_TRUE(ReadPng(PathOf("shot" + std::to_string(n) + ".png"), shot));
        EXPECT_EQ(shot.width, firstShot.width);
        EXPECT_EQ(shot.height, firstShot.height);
    }
}
