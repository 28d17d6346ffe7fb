// A user's sessions with the program, end to end: open the example survey named on the
// command line, save it under a new name, leave; start again and find that project
// reloaded; start with a damaged settings file and still get a working program.
#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int code = -1;
    std::vector<std::string> transcript;
};

class ShellSession : public TempFolderTest {
  protected:
    // Runs the program in the test's folder with its own settings file.
    Outcome Run(const std::vector<std::string>& script, const std::string& argument = "")
    {
        const std::string scriptFile = PathOf("script.txt");
        const std::string transcript = PathOf("transcript.txt");
        {
            std::ofstream out(scriptFile);
            for (const std::string& line : script)
                out << line << '\n';
        }
        const std::string ini = PathOf("Kestrail.INI");
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir.c_str()) != 0)
                ::_exit(126);
            ::setenv("KESTRAIL_SCRIPT", scriptFile.c_str(), 1);
            ::setenv("KESTRAIL_TRANSCRIPT", transcript.c_str(), 1);
            ::setenv("KESTRAIL_INI", ini.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            if (argument.empty())
                ::execl(KESTRAIL_EXE, KESTRAIL_EXE, static_cast<char*>(nullptr));
            else
                ::execl(KESTRAIL_EXE, KESTRAIL_EXE, argument.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Outcome outcome;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            outcome.code = WEXITSTATUS(status);
        std::ifstream in(transcript);
        for (std::string line; std::getline(in, line);)
            outcome.transcript.push_back(line);
        return outcome;
    }

    static bool Has(const Outcome& o, const std::string& line)
    {
        return std::find(o.transcript.begin(), o.transcript.end(), line) != o.transcript.end();
    }

    static bool HasStart(const Outcome& o, const std::string& start)
    {
        return std::any_of(o.transcript.begin(), o.transcript.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
};

} // namespace

TEST_F(ShellSession, SaveAsThenTheNextStartReloadsTheProject)
{
    const std::filesystem::path example =
        std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq";
    std::filesystem::create_directories(dir / "data");
    std::filesystem::copy_file(example, dir / "data" / "example.kvq");

    const std::string copy = PathOf("LINE9.KVQ");
    const Outcome first =
        Run({"command 40003", "file " + copy, "command 40007"}, (dir / "data" / "example.kvq").string());
    EXPECT_EQ(first.code, 0);
    EXPECT_TRUE(Has(first, "title 0 Soldanet Seismic Refraction Interpretation [example]"));
    EXPECT_TRUE(Has(first, "title 0 Soldanet Seismic Refraction Interpretation [LINE9]"));
    EXPECT_TRUE(std::filesystem::exists(copy));

    const Outcome second = Run({"command 40007"});
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(Has(second, "title 0 Soldanet Seismic Refraction Interpretation [LINE9]"));
}

TEST_F(ShellSession, DamagedSettingsFileIsReportedAndTheProgramStarts)
{
    std::ofstream(PathOf("Kestrail.INI")) << "[Flags]\nLZOOM=X\n";
    const Outcome run = Run({"command 40007"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(HasStart(run, "message Soldanet Library Message | Read error IN Kestrail.INI"));
    EXPECT_TRUE(Has(run, "exit 0"));
}
