// Runs the built program on event scripts, as a user's session would, and checks how it
// ends.
#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int code = -1;
    std::vector<std::string> transcript;
    std::string raw; // the transcript file as written
};

class KestrailRun : public TempFolderTest {
  protected:
    Outcome RunScript(const std::vector<std::string>& lines)
    {
        const std::string script = PathOf("script.txt");
        const std::string transcript = PathOf("transcript.txt");
        // The run writes its settings here, never into the user's own.
        const std::string ini = PathOf("Kestrail.INI");
        {
            std::ofstream out(script);
            for (const std::string& line : lines)
                out << line << '\n';
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("KESTRAIL_SCRIPT", script.c_str(), 1);
            ::setenv("KESTRAIL_TRANSCRIPT", transcript.c_str(), 1);
            ::setenv("KESTRAIL_INI", ini.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(KESTRAIL_EXE, KESTRAIL_EXE, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Outcome outcome;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            outcome.code = WEXITSTATUS(status);
        std::ifstream in(transcript);
        outcome.raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::istringstream rows(outcome.raw);
        for (std::string line; std::getline(rows, line);)
            outcome.transcript.push_back(line);
        return outcome;
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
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
