// What a replacement says when it does not put the file written in place: each reason
// names what happened to the working file or the chosen name.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "ordinary_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The working file's name in a step ("link .kestrail-XXXXXXXX", "rename .kestrail-XXXXXXXX z.kvq").
std::string WorkingNameIn(const std::string& step)
{
    const std::size_t at = step.find(".kestrail-");
    return at == std::string::npos ? std::string() : step.substr(at, step.find(' ', at) - at);
}

class FileReplacementMessages : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kit_replacement_messages_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        KitOnFileStep({});
        KitWithoutUnnamedFiles(false);
        fs::remove_all(dir);
    }

    // Replaces folder/z.kvq (holding "old") by "new", calling act with the working file's
    // path at the first step that starts with when; the answer.
    int ReplaceActingAt(const fs::path& folder, const std::string& when,
                        const std::function<void(const fs::path&)>& act)
    {
        fs::create_directories(folder);
        Write(folder / "z.kvq", "old");
        KitOnFileStep([&, done = false](const std::string& step) mutable {
            if (done || step.rfind(when, 0) != 0)
                return;
            done = true;
            act(folder / WorkingNameIn(step));
        });
        const int answer = IFileReplaceWith((folder / "z.kvq").string(), "new");
        KitOnFileStep({});
        return answer;
    }
};

} // namespace

// Another user removes the working file before its rename: the save says that the file
// written was removed and did not land, and the old file stays.
TEST_F(FileReplacementMessages, AWorkingFileRemovedBeforeItsRenameDidNotLand)
{
    // When it goes: once it is first seen under its name, or between the look at it and
    // the rename.
    const std::pair<bool, const char*> cases[] = {
        {true, "link"}, {true, "rename"}, {false, "create"}, {false, "rename"}};
    for (const auto& [unnamed, when] : cases) {
        const std::string what =
            std::string(when) + (unnamed ? ", unnamed working file" : ", named working file");
        SCOPED_TRACE(what);
        KitWithoutUnnamedFiles(!unnamed);
        const fs::path folder = dir / what;
        const int answer =
            ReplaceActingAt(folder, when, [](const fs::path& working) { fs::remove(working); });
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(IFileLastError(), kReplaceRemovedReason);
        EXPECT_EQ(Text(folder / "z.kvq"), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "only the old file is left";
    }
}

// A look at the working name that fails (here the folder can no longer be searched) is
// no swap: the save gives the system's reason, and the old file stays.
TEST_F(FileReplacementMessages, ALookThatFailsBeforeTheRenameGivesItsReason)
{
    const OrdinaryUser user(dir);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    const std::pair<bool, const char*> cases[] = {{true, "link"}, {false, "create"}};
    for (const auto& [unnamed, when] : cases) {
        const std::string what = unnamed ? "unnamed working file" : "named working file";
        SCOPED_TRACE(what);
        KitWithoutUnnamedFiles(!unnamed);
        const fs::path folder = dir / what;
        const int answer = ReplaceActingAt(folder, when, [&](const fs::path&) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_write);
        });
        const std::string reason = IFileLastError();
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(reason, "Permission denied");
        EXPECT_EQ(Text(folder / "z.kvq"), "old");
    }
}
