// Runs the built program on event scripts, as a user's session would, and checks how it
// ends.
#include <gtest/gtest.h>

#include "model/forward_mrg.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace {

using Outcome = ProgramOutcome;

class KestrailRun : public TempFolderTest {
  protected:
    // args: the program's command line after its name.
    Outcome RunScript(const std::vector<std::string>& lines, const std::vector<std::string>& args = {})
    {
        return RunProgram(dir.string(), lines, args);
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return HasLine(lines, line);
}

} // namespace

TEST_F(KestrailRun, EndsAsTheScriptLeadsIt)
{
    struct Case {
        const char* what;
        std::vector<std::string> script;
        int code;
    };
    const Case cases[] = {
        {"Exit command", {"command 40007"}, 0},
        {"close box of the main window", {"close 0"}, 0},
        {"other commands first", {"# a zoom does not end the run", "command 40017", "command 40007"}, 0},
        {"script runs out", {"command 40017"}, 3},
        {"empty script", {}, 3},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunScript(c.script);
        EXPECT_EQ(outcome.code, c.code) << c.what;
        EXPECT_TRUE(Has(outcome.transcript, "exit " + std::to_string(c.code))) << c.what;
        ASSERT_FALSE(outcome.transcript.empty()) << c.what;
        EXPECT_EQ(outcome.transcript.front(), "title 0 Soldanet Limited Seismic Refraction Interpretation")
            << c.what << ": the main window opens with its title";
        const std::string last = "exit " + std::to_string(c.code) + "\n";
        EXPECT_TRUE(outcome.raw.ends_with(last)) << c.what << ": the run ends on a complete exit line";
    }
}

// A start and an exit without a resize leave the window where it was: the main window once
// lost the menu bar's height from its saved height on every run.
TEST_F(KestrailRun, StartAndExitKeepTheSavedWindowPlacement)
{
    auto placement = [this] {
        std::ifstream in(PathOf("Kestrail.INI"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            for (const char* key : {"Window X=", "Window Y=", "Window W=", "Window H=", "Window State="})
                if (line.starts_with(key))
                    lines.push_back(line);
        return lines;
    };
    ASSERT_EQ(RunScript({"command 40007"}).code, 0);
    const std::vector<std::string> first = placement();
    ASSERT_EQ(first.size(), 5U) << "Window X, Y, W, H and State";
    for (int run = 2; run <= 3; ++run) {
        ASSERT_EQ(RunScript({"command 40007"}).code, 0);
        EXPECT_EQ(placement(), first) << "run " << run;
    }
}

namespace {

using Bytes = std::string;

Bytes ExampleProject()
{
    std::ifstream in(std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutWord(Bytes& bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

// Offset of the header of the first block with tag (8 characters, blank-padded).
std::size_t BlockAt(const Bytes& bytes, std::string tag)
{
    tag.resize(8, ' ');
    std::size_t at = 8;
    while (at + 20 <= bytes.size()) {
        if (bytes.compare(at, 8, tag) == 0)
            return at;
        std::int32_t n = 0;
        std::memcpy(&n, bytes.data() + at + 16, 4);
        at += 20 + static_cast<std::size_t>(n);
    }
    ADD_FAILURE() << "no block " << tag;
    return 0;
}

} // namespace

// Started on a damaged project file, the program says why, starts empty or with what it
// could read, and ends normally when asked to.
TEST_F(KestrailRun, DamagedProjectOnTheCommandLineEndsNormally)
{
    const Bytes example = ExampleProject();
    ASSERT_GT(example.size(), 1000u);
    struct Case {
        const char* what;
        Bytes bytes;
        bool loads;
    };
    std::vector<Case> cases;
    cases.push_back({"cut short", example.substr(0, example.size() / 2), false});
    cases.push_back({"huge shot count", example, false});
    PutWord(cases.back().bytes, BlockAt(example, "MAINHEAD") + 20 + 32, 0x7FFFFFFF);
    cases.push_back({"huge pick count", example, false});
    PutWord(cases.back().bytes, BlockAt(example, "SHOTHEAD") + 20, 1000000);
    cases.push_back({"huge byte count", example, false});
    PutWord(cases.back().bytes, BlockAt(example, "CALCFLAG") + 16, 0x7FFFFFF0);
    cases.push_back({"huge frame word", example, true});
    PutWord(cases.back().bytes, BlockAt(example, "TTAXES") + 20 + 80, 0x7FFFFFFF);
    cases.push_back({"smallest frame word", example, true});
    PutWord(cases.back().bytes, BlockAt(example, "TTAXES") + 20 + 84,
            std::numeric_limits<std::int32_t>::min());
    Bytes unknown;
    for (int i = 0; i < 2000; ++i) {
        Bytes block = "ZZ" + std::to_string(i);
        block.resize(20, ' ');
        PutWord(block, 8, 1);
        PutWord(block, 12, 0);
        PutWord(block, 16, 0);
        unknown += block;
    }
    const std::size_t endAt = BlockAt(example, "ENDFILE");
    cases.push_back(
        {"2000 unknown blocks", example.substr(0, endAt) + unknown + example.substr(endAt), true});
    cases.push_back({"not a project", "field notes, not a project", false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = PathOf("damaged.kvq");
        std::ofstream(file, std::ios::binary) << c.bytes;
        const Outcome outcome = RunScript({"command 40007"}, {file});
        EXPECT_EQ(outcome.code, 0);
        EXPECT_TRUE(outcome.raw.ends_with("exit 0\n"));
        const bool titled =
            Has(outcome.transcript, "title 0 Soldanet Seismic Refraction Interpretation [damaged]");
        EXPECT_EQ(titled, c.loads);
        const auto messages = std::count_if(outcome.transcript.begin(), outcome.transcript.end(),
                                            [](const std::string& l) { return l.rfind("message ", 0) == 0; });
        EXPECT_LE(messages, 2) << "one message says why, no box per block";
        if (!c.loads) {
            EXPECT_GE(messages, 1) << "the refusal is reported";
        }
    }
}

// The field example with four bytes written over byte 1172 (the byte count of its TRTIMES
// block, as `dd` of "\x04\x00\x00\x00" does): the next tag read is data, bytes that are no
// text among them. One box refuses the file, the tag shown in print, then the file and
// the reason.
TEST_F(KestrailRun, ATagOfUnprintableBytesIsShownInPrintWithTheFileAndTheReason)
{
    std::ifstream in(std::string(KESTRAIL_SOURCE_DIR) + "/examples/field-example-02/field-example-02.kvq",
                     std::ios::binary);
    Bytes bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(bytes.size(), 1200u);
    bytes.replace(1172, 4, std::string("\x04\x00\x00\x00", 4));
    const std::string file = PathOf("field-example-02.kvq");
    std::ofstream(file, std::ios::binary) << bytes;
    const Outcome outcome = RunScript({"command 40007"}, {file});
    EXPECT_EQ(outcome.code, 0);
    const std::vector<std::string> messages = LinesStarting(outcome.transcript, "message ");
    ASSERT_EQ(messages.size(), 1u) << outcome.raw;
    const std::string tag = "\\x00\\x00\\xBEA\\x00\\x00\\x1AB";
    const std::string expected = "message Soldanet Library Message | READ ERROR OR END OF FILE;AT BYTE     1200\\n"
                                 "WHILE READING " + tag + "\\n" + file +
                                 "\\nThe file is cut short at byte 20660 inside block " + tag +
                                 ", or the block's byte count (1116274688) is damaged.";
    EXPECT_EQ(messages[0], expected);
}

// The field example with the first four bytes of shot 1's receiver-position tag
// ("GEOLOCE ") overwritten, an escape sequence among them: the survey loads without that
// block, and one warning names the tag in print, the file, the byte the block starts at
// and the shot that lost its data.
TEST_F(KestrailRun, ADamagedTagAmongAShotsBlocksIsNamedWithTheFileTheByteAndTheShot)
{
    std::ifstream in(std::string(KESTRAIL_SOURCE_DIR) + "/examples/field-example-02/field-example-02.kvq",
                     std::ios::binary);
    Bytes bytes(std::istreambuf_iterator<char>(in), {});
    const std::size_t at = BlockAt(bytes, "GEOLOCE");
    ASSERT_GT(at, BlockAt(bytes, "SHOTHEAD"));
    bytes.replace(at, 4, "\x80\x81\x1B[");
    const std::string file = PathOf("field-example-02.kvq");
    std::ofstream(file, std::ios::binary) << bytes;
    const Outcome outcome = RunScript({"command 40007"}, {file});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(
        Has(outcome.transcript, "title 0 Soldanet Seismic Refraction Interpretation [field-example-02]"))
        << outcome.raw;
    const std::vector<std::string> messages = LinesStarting(outcome.transcript, "message ");
    ASSERT_EQ(messages.size(), 1u) << outcome.raw;
    EXPECT_TRUE(
        messages[0].ends_with("| DON'T KNOW HOW TO READ \\x80\\x81\\x1B[OCE ;;LAST SUCCESSFUL READ WAS "
                              "SHOTHEAD\\n" +
                              file + "\\nThe block at byte " + std::to_string(at) +
                              " has a damaged or unknown tag and was left out: shot 1 is missing the "
                              "data it held."))
        << messages[0];
    EXPECT_EQ(outcome.raw.find('\x1B'), std::string::npos) << "no raw control byte reaches the box";
}

// Settings a damaged settings file brings (a window of 100000 pixels, a line of 10 MB)
// still give a normal run.
TEST_F(KestrailRun, DamagedSettingsFileEndsNormally)
{
    std::ofstream(PathOf("Kestrail.INI"), std::ios::binary)
        << "[Windows]\nDialog X=  343\nDialog Y=  189\nWindow X=    0\nWindow Y=    0\nWindow W=100000\n"
           "Window H=100000\nWindow State=    1\n[Graphs]\nCLTIME="
        << std::string(10'000'000, 'x') << "\nLZOOM=T\n";
    const Outcome outcome = RunScript({"command 40007"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.raw.ends_with("exit 0\n"));
    for (const std::string& line : outcome.transcript)
        EXPECT_LT(line.size(), 300u) << "no message carries the long line";
}

// A user's session on the example survey and its one-layer model: assign the picks, add a
// fast layer, delete it again, resample the boundary to 21 points and save; reopened, the
// file holds that model and the times and fit a forward calculation of it gives.
TEST_F(KestrailRun, LayerToolsOnTheExampleSurvey)
{
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string saved = PathOf("e.kvq");
    const Outcome outcome =
        RunScript({"command 40076", "command 40033", "field 1216 2", "field 1013 4000", "field 1014 10",
                   "button 1", "command 40070", "field 1010 2", "button 1", "command 40072", "field 1011 21",
                   "button 1", "command 40003", "file " + saved, "command 40007"},
                  {example});
    ASSERT_EQ(outcome.code, 0);
    const std::vector<std::string>& t = outcome.transcript;
    for (const char* dialog : {"150", "156", "154", "149"}) {
        EXPECT_TRUE(Has(t, std::string("dialog ") + dialog + " shown")) << dialog;
        EXPECT_TRUE(Has(t, std::string("dialog ") + dialog + " hidden")) << dialog;
    }
    std::vector<double> rms;
    for (const std::string& line : t)
        if (line.rfind("status 0 3 RMS:", 0) == 0)
            rms.push_back(std::stod(line.substr(std::strlen("status 0 3 RMS:"))));
    ASSERT_FALSE(rms.empty());
    EXPECT_LE(rms.front(), 0.05) << "picks rounded to 0.1 ms over the earth they came from";
    EXPECT_LE(rms.back(), 0.05);
    EXPECT_FALSE(Has(t, "dialog 186 shown")) << "saved: no Save Changes question at Exit";
    EXPECT_FALSE(
        std::any_of(t.begin(), t.end(), [](const std::string& l) { return l.rfind("ask ", 0) == 0; }));
    EXPECT_TRUE(outcome.raw.ends_with("exit 0\n"));

    MainState state;
    state.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    const LayeredModel& m = state.project.model;
    ASSERT_EQ(m.NBOD, 1);
    ASSERT_EQ(m.IV2(1), 25);
    for (int j = 1; j <= 21; ++j)
        EXPECT_NEAR(m.ZVRT(j), 92, 0.01) << j;
    const float closeX[] = {1e10f, 1e10f, -1e10f, -1e10f};
    const float closeZ[] = {m.ZVRT(21), -1e10f, -1e10f, m.ZVRT(1)};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(m.XVRT(22 + c), closeX[c]) << c;
        EXPECT_EQ(m.ZVRT(22 + c), closeZ[c]) << c;
    }
    // Up to the crossover (about 20.7 m) the direct wave, beyond it the refractor.
    Spread& spread = state.project.spread;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        for (int p = 1; p <= shot.pickCount; ++p)
            EXPECT_EQ(shot.ILAYER(p), std::abs(shot.OFFSETS(p) - shot.shotInline) < 20.7f ? 0 : 1)
                << s << ", " << p;
    }
    Spread again = spread;
    ForwardMRG(again, m, state.project.modelFrame, false, false, false);
    EXPECT_EQ(again.rmsError, spread.rmsError);
    EXPECT_EQ(again.averageError, spread.averageError);
    for (int s = 1; s <= spread.shotCount; ++s)
        for (int p = 1; p <= spread.shots(s).pickCount; ++p)
            EXPECT_EQ(again.shots(s).SYNTIMES(p), spread.shots(s).SYNTIMES(p)) << s << ", " << p;
}

// GRM Interpretation on the example survey after its layer assignments and reciprocal
// times: parameters accepted with the graphs off, the review's OK, Close with the
// missing-composite question answered OK, Save As; then a second run given up in the
// review, and Exit without saving. Reopened, the file holds the flat-layer results:
// direct rows at 500 m/s, the refractor's at 2000 m/s.
TEST_F(KestrailRun, GrmInterpretationOfTheExampleSurveyIsSavedWithTheProject)
{
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string saved = PathOf("grm.kvq");
    const Outcome outcome =
        RunScript({"command 40076", "command 40098", "command 40078", "button 1", "check 1039 0", "button 1",
                   "button 1", "command 1", "button 1", "command 40003", "file " + saved, "command 40078",
                   "button 1", "check 1039 0", "button 1", "button 2", "command 40007",
                   "button 7"}, // the save question: No
                  {example});
    ASSERT_EQ(outcome.code, 0) << outcome.raw;
    const std::vector<std::string>& t = outcome.transcript;
    EXPECT_EQ(std::count(t.begin(), t.end(), "dialog 153 shown"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "dialog 182 shown"), 1) << "the missing-composite question";
    EXPECT_EQ(std::count(t.begin(), t.end(), "dialog 186 shown"), 1) << "the given-up run changed the project";
    EXPECT_TRUE(outcome.raw.ends_with("exit 0\n"));

    MainState state;
    state.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    const TimeInterceptResults& r = state.project.timeIntercepts;
    EXPECT_TRUE(r.ResultsValid);
    ASSERT_GE(r.NVFLAT.size(), 2u);
    ASSERT_GT(r.NVFLAT(1), 0);
    ASSERT_GT(r.NVFLAT(2), 0);
    for (int k = 1; k <= r.NVFLAT(1); ++k)
        EXPECT_NEAR(r.VELFLAT(k, 1), 500, 10) << k;
    for (int k = 1; k <= r.NVFLAT(2); ++k)
        EXPECT_NEAR(r.VELFLAT(k, 2), 2000, 60) << k;
    EXPECT_FALSE(state.project.composite.DDVALID);
}
