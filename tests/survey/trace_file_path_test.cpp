// Where a shot's stored trace path points.
#include "survey/trace_file_path.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(TraceFileAt, RelativePathsLieInTheProjectsFolderAndRootedOnesStand)
{
    const struct {
        const char* stored;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"1.dat", "/home/u/line1", "/home/u/line1/1.dat"},
        {"./1.dat", "/home/u/line1", "/home/u/line1/1.dat"},
        {"records/1.dat", "/home/u/line1/", "/home/u/line1/records/1.dat"},
        {"../records/1.dat", "/home/u/line1", "/home/u/records/1.dat"},
        {"1.dat  ", "/home/u/line1", "/home/u/line1/1.dat"},
        {"/data/1.dat", "/home/u/line1", "/data/1.dat"},
        {"C:\\FIELD\\1.DAT", "/home/u/line1", "C:\\FIELD\\1.DAT"},
        {"\\FIELD\\1.DAT", "/home/u/line1", "\\FIELD\\1.DAT"},
        {"1.dat", "", "1.dat"},    // never loaded or saved: the current folder's
        {"", "/home/u/line1", ""}, // a shot without a trace file
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraceFileAt(c.stored, c.folder), c.expected) << c.stored << " in " << c.folder;
}

namespace {

namespace fs = std::filesystem;

// A scratch folder with a linked folder in it, made afresh for each test:
// real/project/ holds the project, real/data/ the records, link -> real/project.
class LinkedFolders : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        dir = fs::canonical(dir); // the texts below name it without links
        fs::create_directories(dir / "real" / "project");
        fs::create_directories(dir / "real" / "data");
        fs::create_directory_symlink(dir / "real" / "project", dir / "link");
    }
};

} // namespace

// The system goes up from where a link leads, not from the link's own folder.
TEST_F(LinkedFolders, DotDotAfterALinkedFolderIsTakenFromItsTarget)
{
    const std::string real = (dir / "real").string();
    const std::string link = (dir / "link").string();
    EXPECT_EQ(TraceFileAt("../data/1.dat", link), real + "/data/1.dat");
    EXPECT_EQ(TraceFileAt("./1.dat", link), link + "/1.dat") << "a link without .. after it stays named";
    EXPECT_EQ(TraceFileAt("../data/1.dat", real + "/project"), real + "/data/1.dat");
    EXPECT_EQ(ResolvedPath(link + "/../project/./sub/../p.kvq"), real + "/project/p.kvq");
    EXPECT_EQ(ResolvedPath("a/../../b"), "../b") << "a relative path may climb above its start";
    EXPECT_EQ(ResolvedPath("/../x"), "/x");
}

// A path saved into another folder names the same file from there.
TEST_F(LinkedFolders, TracePathsAreRewrittenToNameTheSameFileFromTheNewFolder)
{
    const std::string d = dir.string();
    const struct {
        const char* stored;
        std::string from;
        std::string to;
        std::string expected;
    } cases[] = {
        {"./1.dat", d + "/real/data", d + "/real/data", "./1.dat"},      // the same folder: as it stands
        {"./1.dat  ", d + "/real/data/", d + "/real/data", "./1.dat  "}, // spelt otherwise
        {"./1.dat", d + "/real/data", d + "/other", d + "/real/data/1.dat"},
        {"./1.dat", d + "/real/data", d + "/real", "data/1.dat"},
        {"../data/1.dat", d + "/real/project", d + "/real", "data/1.dat"},
        {"../data/1.dat", d + "/link", d + "/real", "data/1.dat"},
        {"data/1.dat", d + "/real", d + "/real/data", "1.dat"},
        {"data/1.dat", d + "/real", d + "/real/project", d + "/real/data/1.dat"},
        {"x/1.dat", d + "/real", d + "/link", d + "/real/x/1.dat"},
        {"1.dat", d + "/link", d + "/real/project", "1.dat"},         // the link's folder itself
        {"project/sub/1.dat", d + "/real", d + "/link", "sub/1.dat"}, // below the link's target
        {"/data/1.dat", d + "/real", d + "/other", "/data/1.dat"},
        {"C:\\FIELD\\1.DAT", d + "/real", d + "/other", "C:\\FIELD\\1.DAT"},
        {"", d + "/real", d + "/other", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TracePathFrom(c.stored, c.from, c.to), c.expected)
            << c.stored << " from " << c.from << " to " << c.to;
}
