// What a replacement says when it does not put the file written in place: each reason
// names what happened to the working file or the chosen name; a file without a write bit
// is kept whoever saves, saying that it is read-only.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "ordinary_user.h"
#include "replaced_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The working file's name in a step ("link .kestrail-XXXXXXXX", "rename .kestrail-XXXXXXXX z.kvq").
std::string WorkingNameIn(const std::string& step)
{
    const std::size_t at = step.find(".kestrail-");
    return at == std::string::npos ? std::string() : step.substr(at, step.find(' ', at) - at);
}

class FileReplacementMessages : public TempFolderTest {
  protected:
    void TearDown() override
    {
        KitOnFileStep({});
        KitWithoutUnnamedFiles(false);
        TempFolderTest::TearDown();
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

// Whoever saves (root here, where the suite runs as root), a file without a write bit
// stays, saying so; one with any write bit is replaced by root, who may write it.
TEST_F(FileReplacementMessages, AFileWithoutAWriteBitIsKeptWhoeverSaves)
{
    struct Case {
        mode_t mode;
        bool kept;
    };
    const Case cases[] = {{0444, true}, {0400, true}, {0000, true}, {0644, false}, {0440 | 0002, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        if ((c.mode & S_IWUSR) == 0 && !c.kept && ::geteuid() != 0)
            continue; // only root may write a file whose write bit is not its owner's
        const fs::path file = dir / ("mode " + std::to_string(c.mode) + ".DXF");
        Write(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const int answer = IFileReplaceWith(file.string(), "new");
        if (c.kept) {
            EXPECT_EQ(answer, kReplaceReadOnly);
            EXPECT_EQ(IFileLastError(), kReplaceReadOnlyReason);
        } else {
            EXPECT_EQ(answer, 0) << IFileLastError();
        }
        EXPECT_EQ(Text(file), c.kept ? "old" : "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), &c - cases + 1)
            << "no working file left";
    }
}
