// A fresh folder, kit and run state per test of the exchange files, with the column
// dialogs' resources and the messages shown.
#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "exchange/exchange_state.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"
#include "temp_folder.h"

class ExchangeFileTest : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // A file dialog makes the chosen folder current; the folder goes after the test.
        startFolder = std::filesystem::current_path();
        KitTestReset();
        ResetExchangeState();
        for (const DialogResource& d : ImportColumnDialogs())
            KitRegisterDialog(d);
    }
    void TearDown() override
    {
        KitTestReset();
        std::filesystem::current_path(startFolder);
        TempFolderTest::TearDown();
    }
    std::filesystem::path startFolder;
    // Runs body in a child process whose files may not grow beyond 16 KiB, as on a full
    // disk: 0 when body returned true, 1 when false, -1 when the limit killed the child.
    static int UnderFileSizeLimit(const std::function<bool()>& body)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = 16384;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            KitTestReset();
            ::_exit(body() ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
    // The texts of the messages shown since the last reset.
    static std::vector<std::string> Messages() { return ShownMessages(); }
    // The lines of a file as written, without their line ends.
    static std::vector<std::string> FileLines(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string WriteFile(const std::string& name, const std::string& text) const
    {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};
