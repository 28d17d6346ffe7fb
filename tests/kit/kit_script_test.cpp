// Event scripts: lines, errors, how a scripted run ends, and its transcript.
#include "kit_test_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using ScriptTest = KitTest;

TEST_F(ScriptTest, BadLinesAreRefusedWithTheReason)
{
    OpenMain();
    // Each of these lines is malformed: an unknown word, a coordinate that is not a number, an
    // unrecognised answer, missing arguments or too many numbers; each must give -1 and a reason.
    const char* bad[] = {"jump 1 2",   "click x 5",      "answer maybe", "command",
                         "snapshot 0", "down 1 2 3 4 5", "key 27 9"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_EQ(KitScriptRun(line, error), -1) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
    std::string error;
    // Comment lines and blank lines are accepted with 0 and produce no event.
    EXPECT_EQ(KitScriptRun("# a comment", error), 0);
    EXPECT_EQ(KitScriptRun("   ", error), 0);
}

TEST_F(ScriptTest, QueuedLinesFeedTheWaitStepByStep)
{
    OpenMain();
    // The release handler's enabling of type 5 happens between the steps of the click.
    KitScriptQueue({"# press and release", "click 2500 2500", "command 40007"});
    int type = 0;
    EventRecord e;
    WEventWait(type, e);
    ASSERT_EQ(type, MouseButDown);
    // The release is only enabled once the press has been taken, yet it still arrives at the next
    // wait, so the script hands over each step of the click when the program waits rather than all
    // at once.
    WEventTypeEnable(MouseButUp, true);
    WEventWait(type, e);
    EXPECT_EQ(type, MouseButUp);
    WEventWait(type, e);
    EXPECT_EQ(type, MenuSelect);
    // A command line arrives as a MenuSelect event carrying the command number in value1.
    EXPECT_EQ(e.value1, 40007);
}

TEST_F(ScriptTest, AnswerLinesAheadAnswerAQuestionAskedBeforeAnyWait)
{
    // Comment lines before or after the answer are passed over, and the line after them
    // waits for the program, whatever it is.
    OpenMain();
    // The first script puts the comment line before the answer, and the second puts it after the
    // answer, followed by an empty line.
    const std::vector<std::vector<std::string>> scripts = {
        {"# the answer comes first", "answer no", "key 65"}, {"answer no", "# then a key", "", "key 65"}};
    for (const auto& script : scripts) {
        KitScriptQueue(script);
        WMessageBox(3, 2, 1, "Save changes?", "Soldanet Library Message");
        // The message box takes the queued "answer no", which the query then reports as 2.
        EXPECT_EQ(WDialogQuery(4), 2) << script[1];
        // The key line has not posted anything yet; it waits until the program calls WEventWait.
        EXPECT_EQ(KitEventsQueued(), 0) << "the key is not pressed before the program waits: " << script[1];
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        EXPECT_EQ(type, KeyPressed);
    }
}

TEST_F(ScriptTest, DragHoldsBeforeMoving)
{
    OpenMain();
    // Moves and releases are enabled so the loop below sees the whole drag and can stop at the
    // release.
    WEventTypeEnable(MouseMove, true);
    WEventTypeEnable(MouseButUp, true);
    KitScriptQueue({"drag 1000 1000 6000 3000"});
    std::vector<Posted> events;
    int type = 0;
    EventRecord e;
    do {
        WEventWait(type, e);
        events.push_back({type, e});
    } while (type != MouseButUp);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().type, MouseButDown);
    EXPECT_EQ(events[1].type, MouseMove);
    // The first move comes at least 300 time units after the press, so the button is held before
    // the pointer moves.
    EXPECT_GE(events[1].e.time - events.front().e.time, 300);
    // The last event, the release, is within 30 units of the drag's end point.
    EXPECT_NEAR(events.back().e.x, 6000, 30);
    EXPECT_NEAR(events.back().e.y, 3000, 30);
}

TEST_F(ScriptTest, AKeyCarriesWhereThePointerLastWasOverItsWindow)
{
    OpenMain();
    WEventTypeEnable(MouseMove, true);
    KitScriptQueue({"key 65", "move 2500 7000", "key 32"});
    // The first key comes before any move and carries 0, 0; after the move, the second key carries
    // the pointer's last position.
    const std::pair<int, int> expected[] = {{0, 0}, {2500, 7000}, {2500, 7000}};
    for (const auto& [x, y] : expected) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        EXPECT_NEAR(e.x, x, 1) << type;
        EXPECT_NEAR(e.y, y, 1) << type;
    }
}

TEST_F(ScriptTest, SnapshotWritesThePicture)
{
    OpenMain();
    // The process id in the name keeps runs of this test in separate processes apart.
    std::string file = "/tmp/kitcore-snapshot-" + std::to_string(::getpid()) + ".png";
    RunScript("snapshot 0 " + file);
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with one byte followed by the letters PNG, so only bytes 1 to 3 are
    // compared.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(file.c_str());
}

namespace {

std::string WriteFile(const std::string& name, const std::vector<std::string>& lines)
{
    // Each file name includes the given name and the process id, and the file holds one line per
    // entry.
    std::string path = "/tmp/kitcore-" + name + "-" + std::to_string(::getpid()) + ".txt";
    std::ofstream out(path);
    for (const std::string& l : lines)
        out << l << "\n";
    return path;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// The program as a script drives it: a main window, maybe a question, then its loop.
void ScriptedProgram(bool ask)
{
    WindowSpec spec;
    spec.width = 300;
    spec.height = 200;
    WindowOpenMain(spec);
    if (ask)
        WMessageBox(3, 2, 1, "Save changes?", "Soldanet Library Message");
    // The loop never returns, so the run can only end by the script's own exit code, which
    // EXPECT_EXIT checks.
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
    }
}

} // namespace

// Each case runs in a fresh copy of this test program, started with the script.
TEST_F(ScriptTest, ScriptedRunEndsWithItsCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::vector<std::string> script;
        bool ask;
        int code;
        std::string lastLines;
    };
    // Exit code 3 marks a script that ran out, 4 a question with no answer queued, and 2 a line
    // that could not be read.
    const Case cases[] = {
        {"exhausted", {"key 65", "click 5000 5000"}, false, 3, "exit 3"},
        {"unanswered", {"key 65"}, true, 4, "ask Save changes? -> (no answer queued)\nexit 4"},
        {"answered then exhausted", {"answer no"}, true, 3, "ask Save changes? -> no\nexit 3"},
        {"bad line", {"jump"}, false, 2, "exit 2"},
    };
    for (const Case& c : cases) {
        std::string script = WriteFile("script", c.script);
        std::string transcript = WriteFile("transcript", {});
        ::setenv("KESTRAIL_SCRIPT", script.c_str(), 1);
        ::setenv("KESTRAIL_TRANSCRIPT", transcript.c_str(), 1);
        // The empty pattern accepts whatever the child writes to standard error; only the exit
        // code is checked here.
        EXPECT_EXIT(ScriptedProgram(c.ask), ::testing::ExitedWithCode(c.code), "") << c.name;
        ::unsetenv("KESTRAIL_SCRIPT");
        ::unsetenv("KESTRAIL_TRANSCRIPT");
        std::vector<std::string> lines = ReadLines(transcript);
        std::string tail;
        // With a question, the last two transcript lines (the ask and the exit) are compared;
        // otherwise only the last line is compared, and an empty transcript gives an empty tail.
        for (std::size_t i = lines.size() >= 2 && c.ask ? lines.size() - 2
                             : lines.empty()            ? 0
                                                        : lines.size() - 1;
             i < lines.size(); ++i)
            tail += (tail.empty() ? "" : "\n") + lines[i];
        EXPECT_EQ(tail, c.lastLines) << c.name;
        std::remove(script.c_str());
        std::remove(transcript.c_str());
    }
}

// A transcript the run may not write is refused at the start with the reason, on
// standard error, and the run goes on without it.
TEST_F(ScriptTest, RefusedTranscriptSaysWhy)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = "/tmp/kitcore-transcripts-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string theirs = WriteFile("theirs", {});
    std::filesystem::create_symlink(theirs, folder + "/link.txt");
    // The folder holds a symbolic link to an ordinary file and a named pipe, which are two of the
    // kinds of path the transcript must refuse.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases = {{folder, "Is a directory"},
                               {folder + "/no/transcript.txt", "No such file or directory"},
                               {folder + "/link.txt", "Is a symbolic link, not followed"},
                               {folder + "/pipe", "Is a named pipe, not a file"}};
    // This case is added only when the test runs as root and can hand the file to an id that is
    // not its own.
    if (::geteuid() == 0 && ::chown(theirs.c_str(), 61002, 61002) == 0)
        cases.push_back({theirs, "Belongs to another user"});
    for (const Case& c : cases) {
        ::setenv("KESTRAIL_TRANSCRIPT", c.path.c_str(), 1);
        // The child does nothing but exit with 0, so the refusal must already be on standard error
        // from the kit's start in that fresh process, and the 0 shows the run goes on without the
        // transcript.
        EXPECT_EXIT(::_exit(0), ::testing::ExitedWithCode(0),
                    "cannot write the transcript " + c.path + ": " + c.reason)
            << c.path;
        ::unsetenv("KESTRAIL_TRANSCRIPT");
    }
    std::filesystem::remove_all(folder);
    std::remove(theirs.c_str());
}
