/*
 * Tests ReplacementFile, which writes a new file for a path and replaces the existing file only on
 * Commit. The old content stays while the new one is written and after an abandoned write, no
 * working file remains either way, a read-only target is refused, and a target reached through
 * symbolic links is replaced while the links stay. Each test works in the temporary folder dir and
 * builds names with PathOf.
 */
#include "support/replacement_file.h"

#include "support/binary_file.h"

#include "ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text)
{
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

using ReplacementFileTest = TempFolderTest;

TEST_F(ReplacementFileTest, TheOldFileGoesOnlyWhenTheNewOneIsComplete)
{
    struct Case {
        const char* what;
        bool commit;
        const char* left;
    };
    // An abandoned write is one destroyed without calling Commit.
    const Case cases[] = {{"committed", true, "new"}, {"abandoned", false, "old"}};
    for (const Case& c : cases) {
        const std::string path = PathOf("shot.sg2");
        WriteText(path, "old");
        {
            ReplacementFile out;
            ASSERT_EQ(out.Open(path + "   "), 0) << c.what << ": trailing blanks are no part of the name";
            EXPECT_EQ(FileText(path), "old") << c.what << ": untouched while the new one is written";
            ASSERT_EQ(BinWriteChars(out.Handle(), "new", 3), 0);
            if (c.commit) {
                EXPECT_EQ(out.Commit(), 0) << c.what;
            }
        }
        EXPECT_EQ(FileText(path), c.left) << c.what;
        // The folder must hold exactly the one target file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
            << c.what << ": no working file left";
    }
}

TEST_F(ReplacementFileTest, AReadOnlyFileIsNotReplaced)
{
    const OrdinaryUser user(dir);
    // When OrdinaryUser cannot be set up, the test is skipped and the reason reported.
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    const std::string path = PathOf("shot.sg2");
    WriteText(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ReplacementFile out;
    // Open refuses the target, returns no handle and leaves the content unchanged.
    EXPECT_EQ(out.Open(path), ReplacementFile::kReadOnly);
    EXPECT_EQ(out.Handle(), -1);
    EXPECT_EQ(FileText(path), "old");
}

// Through a symbolic link the file the link names is replaced, and the link stays: a
// relative link read from its own folder, and a link to a link.
TEST_F(ReplacementFileTest, AFileNamedThroughALinkIsReplacedAndTheLinkStays)
{
    std::filesystem::create_directories(dir / "real");
    std::filesystem::create_directories(dir / "links");
    WriteText(PathOf("real/shot.sg2"), "old");
    // The relative link resolves from the links folder, not from the current directory.
    std::filesystem::create_symlink("../real/shot.sg2", dir / "links" / "relative.sg2");
    // The chained link points at the relative link by its absolute path.
    std::filesystem::create_symlink(dir / "links" / "relative.sg2", dir / "links" / "chained.sg2");
    for (const char* link : {"links/relative.sg2", "links/chained.sg2"}) {
        SCOPED_TRACE(link);
        ReplacementFile out;
        ASSERT_EQ(out.Open(PathOf(link)), 0);
        // The first 5 characters of each name, "links", are written.
        ASSERT_EQ(BinWriteChars(out.Handle(), link, 5), 0);
        ASSERT_EQ(out.Commit(), 0);
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf(link)));
        EXPECT_EQ(FileText(PathOf("real/shot.sg2")), std::string(link, 5));
        // real holds only the target, and links holds only the two links, so no working file is
        // left and neither link becomes a regular file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "real"), {}), 1);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "links"), {}), 2);
    }
}
