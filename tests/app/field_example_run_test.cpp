// The field example of examples/field-example-02 as a newcomer meets it: the project is
// what its event script makes of the records through the program, it opens with its nine
// shots and their picks from a copy of its folder started anywhere, shot 1 shows its
// traces, and the GRM interpretation runs on it to a composite section.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";
constexpr char kRebuild[] = "bash examples/field-example-02/make-example.sh build/sanitize/app/kestrail";

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tag of the project-file block that holds byte offset at: the file is an 8-byte
// magic, then blocks of an 8-character tag, three 32-bit integers (version, index, byte
// count) and the data.
std::string BlockAt(const std::string& file, std::size_t at)
{
    std::size_t pos = 8;
    while (pos + 20 <= file.size()) {
        std::int32_t count = 0;
        std::memcpy(&count, file.data() + pos + 16, sizeof count);
        const std::size_t end = pos + 20 + static_cast<std::size_t>(std::max(count, 0));
        if (at < end)
            return file.substr(pos, 8);
        pos = end;
    }
    return "(past the last block)";
}

// The travel-time RMS (ms) the example's README records; a negative value when it names
// none.
double RecordedRms()
{
    const std::string readme = Bytes(kExample / "README.md");
    const std::string label = "RMS of the saved model: ";
    const std::size_t at = readme.find(label);
    if (at == std::string::npos)
        return -1;
    return std::strtod(readme.c_str() + at + label.size(), nullptr);
}

// Sets an integer of the settings file (keys are whole lines, values five wide).
void SetSetting(std::string& ini, const std::string& key, int value)
{
    const std::string line = "\n" + key;
    const std::size_t at = ini.find(line);
    if (at == std::string::npos)
        return;
    const std::size_t from = at + line.size();
    char text[16];
    std::snprintf(text, sizeof text, "%5d", value);
    ini.replace(from, ini.find('\n', from) - from, text);
}

// A copy of the example's records and project in a folder of its own.
fs::path CopyExample(const fs::path& to)
{
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().extension() == ".kvq")
            fs::copy_file(entry.path(), to / entry.path().filename());
    return to / kProject;
}

class FieldExampleRun : public TempFolderTest {};

} // namespace

// The committed project is what the event script makes: the script run again gives the
// same bytes. When the program changes what it writes, the message says how to rebuild.
TEST_F(FieldExampleRun, TheEventScriptMakesTheCommittedProject)
{
    const std::string command = "bash '" + (kExample / "make-example.sh").string() +
                                "' '" KESTRAIL_EXE "' '" + dir.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        printed += buffer;
    ASSERT_EQ(::pclose(pipe), 0) << printed;
    std::printf("make-example.sh printed: %s", printed.c_str());

    const std::string made = Bytes(dir / kProject);
    const std::string committed = Bytes(kExample / kProject);
    ASSERT_FALSE(made.empty());
    if (made != committed) {
        std::size_t at = 0;
        while (at < made.size() && at < committed.size() && made[at] == committed[at])
            ++at;
        ADD_FAILURE()
            << "examples/field-example-02/" << kProject << " is not what the program makes of it now ("
            << made.size() << " bytes made, " << committed.size()
            << " committed; the first difference at byte " << at << ", in block \"" << BlockAt(made, at)
            << "\"). If the change is intended, rebuild the example from the source folder with\n    "
            << kRebuild
            << "\nand write the RMS it prints, and the layer velocities, into "
               "examples/field-example-02/README.md.";
    }
    const double recorded = RecordedRms();
    ASSERT_GE(recorded, 0) << "the README records no RMS";
    EXPECT_NE(printed.find("RMS:"), std::string::npos) << printed;
    const std::size_t rms = printed.find("RMS:");
    if (rms != std::string::npos) {
        EXPECT_NEAR(std::stod(printed.substr(rms + 4)), recorded, 0.005) << printed;
    }
}

// A copy of the folder opened with another working folder: the shots' relative paths are
// taken from the project's folder. Nine shots, every published pick, the RMS the README
// records; shot 1 opens with its 24 traces of 4000 samples. The real program shows the
// main window and shot 1 without a message (the pictures of docs/ are these two, written
// anew when KESTRAIL_WRITE_DOCS is 1).
TEST_F(FieldExampleRun, ACopyOpensItsShotsFromAnyWorkingFolder)
{
    const fs::path project = CopyExample(dir / "copied line");
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path previous = fs::current_path();
    fs::current_path(elsewhere);

    MainState state;
    const bool laidOut = LayOutProject(state, project.string(), PathOf("layout.INI"));
    fs::current_path(elsewhere); // the settings reader moves it
    ASSERT_TRUE(laidOut);
    const Spread& spread = state.project.spread;
    EXPECT_EQ(spread.shotCount, 9);
    int picks = 0;
    for (int s = 1; s <= spread.shotCount; ++s) {
        picks += spread.shots(s).pickCount;
        EXPECT_EQ(spread.shots(s).tracePath.rfind("./", 0), 0u) << spread.shots(s).tracePath;
    }
    EXPECT_GE(picks, 207);
    // Every shot by its file, its shot number and its picks, as the example's README gives them.
    std::vector<std::tuple<std::string, int, int>> shots;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        shots.emplace_back(fs::path(shot.tracePath).filename().string(), shot.shotNumber, shot.pickCount);
    }
    const std::vector<std::tuple<std::string, int, int>> published = {
        {"1.dat", 1, 24}, {"3.dat", 3, 24}, {"4.dat", 4, 24}, {"5.dat", 5, 24},   {"6.dat", 6, 24},
        {"7.dat", 7, 24}, {"8.dat", 8, 21}, {"9.dat", 9, 21}, {"10.dat", 10, 21}};
    EXPECT_EQ(shots, published);
    EXPECT_NEAR(spread.rmsError, RecordedRms(), 0.005);
    const std::size_t shown = KitTranscriptLines().size();
    RunCommand(state, kCmdPickBreaks, 0);
    fs::current_path(previous);
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_EQ(state.CurShotIndex, 1);
    EXPECT_EQ(state.shot.CurrentShotTraces.NTRACE, 24);
    EXPECT_EQ(state.shot.CurrentShotTraces.NSAMP, 4000);
    const std::vector<std::string> lines(KitTranscriptLines().begin() + static_cast<std::ptrdiff_t>(shown),
                                         KitTranscriptLines().end());
    EXPECT_FALSE(HasLineStarting(lines, "message ")) << "no \"not found\" message";
    KitTestReset();

    // The pictures at a size a reader can see: the placements a first run writes into its
    // settings, made larger.
    ASSERT_EQ(RunProgram(elsewhere.string(), {"command 40007"}, {}, true).code, 0);
    std::string ini = Bytes(elsewhere / "Kestrail.INI");
    for (const char* window : {"Window", "Shot Window"})
        for (const auto& [key, value] : {std::pair{" X=", 0}, {" Y=", 0}, {" W=", 800}, {" H=", 560}})
            SetSetting(ini, window + std::string(key), value);
    std::ofstream(elsewhere / "Kestrail.INI", std::ios::binary) << ini;
    const ProgramOutcome run =
        RunProgram(elsewhere.string(),
                   {"snapshot 0 " + PathOf("main.png"), "command 40091", "snapshot 1 " + PathOf("shot.png"),
                    "command 2 1", "command 40007"},
                   {project.string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(
        HasLine(run.transcript, "title 0 Soldanet Seismic Refraction Interpretation [field-example-02]"))
        << run.raw;
    EXPECT_TRUE(HasLineStarting(run.transcript, "title 1 ")) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
    if (const char* write = std::getenv("KESTRAIL_WRITE_DOCS"); write && std::string(write) == "1") {
        const fs::path docs = fs::path(KESTRAIL_SOURCE_DIR) / "docs";
        fs::copy_file(PathOf("main.png"), docs / "main-window.png", fs::copy_options::overwrite_existing);
        fs::copy_file(PathOf("shot.png"), docs / "shot-window.png", fs::copy_options::overwrite_existing);
    }
}

// GRM Interpretation on the example, through its parameters to Make Composite Section;
// the project saved afterwards holds a composite section.
TEST_F(FieldExampleRun, GrmInterpretationMakesACompositeSection)
{
    const fs::path project = CopyExample(dir / "line");
    const std::string saved = PathOf("interpreted.kvq");
    const ProgramOutcome run = RunProgram(dir.string(),
                                          {"command 40076", "command 40098", "command 40078", "button 1",
                                           "check 1039 0", "button 1", "button 1", "command 40110",
                                           "button 1", "command 1", // Make Composite Section, the editor's OK
                                           "command 1",             // Close
                                           "command 40003", "file " + saved, "command 40007"},
                                          {project.string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "dialog 161 shown")) << "the Time Depth editor";
    EXPECT_FALSE(HasLine(run.transcript, "dialog 182 shown")) << "a composite section was made";

    MainState state;
    state.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    EXPECT_TRUE(state.project.composite.DDVALID);
    EXPECT_GT(state.project.composite.DDNP, 0);
    std::printf("composite section: %d stations\n", static_cast<int>(state.project.composite.DDNP));
}

// A left click on a pick shows its data, with the record's path as the project holds it:
// the slashes of the path are the path's own.
TEST_F(FieldExampleRun, ALeftClickOnAPickShowsItsRecordsPath)
{
    const fs::path project = CopyExample(dir / "line");
    MainState layout;
    ASSERT_TRUE(LayOutProject(layout, project.string(), PathOf("layout.INI")));
    const Spread& spread = layout.project.spread;
    int four = 0;
    for (int s = 1; s <= spread.shotCount; ++s)
        if (spread.shots(s).shotNumber == 4)
            four = s;
    ASSERT_GT(four, 0);
    const SpreadShot& shot = spread.shots(four);
    const ScriptPoint pick = ScriptPointAt(shot.OFFSETS(2), shot.TRTIMES(2), layout.project.travelTimeFrame);
    KitTestReset();

    const ProgramOutcome run =
        RunProgram(dir.string(), {"move " + pick.Text(), "click " + pick.Text() + " 1", "command 40007"},
                   {project.string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> shown = LinesStarting(run.transcript, "message ");
    ASSERT_EQ(shown.size(), 1u) << run.raw;
    EXPECT_NE(shown[0].find("Shot ID:       4 Shot File: ./4.dat \\n"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("Masked: NO "), std::string::npos) << shown[0];
}
