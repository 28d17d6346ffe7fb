/*
 * Tests LineFile. Opening with Mode::Existing reads a file and Mode::Replace writes a new one, and
 * the mode decides which calls succeed. ReadLine returns 0 for each line, strips a final LF or CR
 * LF, and returns −1 at the end from then on. Close(false) deletes the file. Long lines and a last
 * line without a line end are read whole.
 */
#include "support/text_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using TextFile = TempFolderTest;

namespace {

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of the statement. Binary mode keeps
    // "\r\n" exactly as written.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reading stops at the first non-zero result, whether that is the end of the file or an error.
std::vector<std::string> AllLines(LineFile& file)
{
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadLine(line) == 0)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(TextFile, ReadsLfAndCrLfLinesAndALastLineWithoutEnd)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "a\nbb\n\nc\n", {"a", "bb", "", "c"}},
        {"CR LF", "a\r\nbb\r\n\r\nc\r\n", {"a", "bb", "", "c"}},
        {"no final line end", "a\nlast", {"a", "last"}},
        {"empty file", "", {}},
        {"CR inside a line", "a\rb\n", {"a\rb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("lines.txt");
        WriteBytes(path, c.bytes);
        LineFile file;
        ASSERT_EQ(file.Open(path, LineFile::Mode::Existing), 0);
        EXPECT_EQ(AllLines(file), c.lines);
        std::string line = "x";
        EXPECT_EQ(file.ReadLine(line), -1) << "stays at the end";
    }
}

// A folder name beyond 248 characters after "LastDir=" came back cut at 256 characters.
TEST_F(TextFile, ReadsWholeLinesHoweverLong_F19)
{
    const std::string folder = "/" + std::string(300, 'd');
    // At 200000 characters, this line is longer than one read chunk.
    const std::string longest(200000, 'x'); // spans several read chunks
    const std::string path = PathOf("settings.ini");
    WriteBytes(path, "LastDir=" + folder + "\r\n" + longest + "\n");
    LineFile file;
    ASSERT_EQ(file.Open(path, LineFile::Mode::Existing), 0);
    EXPECT_EQ(AllLines(file), (std::vector<std::string>{"LastDir=" + folder, longest}));
}

TEST_F(TextFile, WriteRewindCloseKeepOrDelete)
{
    const std::string path = PathOf("out.txt");
    LineFile file;
    ASSERT_EQ(file.Open(path, LineFile::Mode::Replace), 0);
    EXPECT_EQ(file.WriteLine("first"), 0);
    // Under (3F6.1), three values go on each line, each six wide with one decimal, so four values
    // make two lines, the second holding "   4.0".
    EXPECT_EQ(file.WriteFormatted("(3F6.1)", {1.0f, 2.0f, 3.0f, 4.0f}), 0);
    std::string line;
    EXPECT_EQ(file.ReadLine(line), -1) << "a written file is not read";
    EXPECT_EQ(file.Close(), 0);
    EXPECT_TRUE(InquireFile(path));

    ASSERT_EQ(file.Open(path, LineFile::Mode::Existing), 0);
    EXPECT_EQ(AllLines(file), (std::vector<std::string>{"first", "   1.0   2.0   3.0", "   4.0"}));
    EXPECT_EQ(file.Rewind(), 0);
    ASSERT_EQ(file.ReadLine(line), 0);
    EXPECT_EQ(line, "first");
    float v[4] = {};
    // The same format reads across both lines, so v[3] comes from the second line.
    EXPECT_EQ(file.ReadFormatted("(3F6.1)", {&v[0], &v[1], &v[2], &v[3]}), 0);
    EXPECT_EQ(v[3], 4.0f);
    EXPECT_EQ(file.WriteLine("no"), -1) << "a read file is not written";
    // Close(false) removes the file, and InquireFile then reports that it is gone.
    EXPECT_EQ(file.Close(false), 0);
    EXPECT_FALSE(InquireFile(path));

    EXPECT_EQ(file.Open(PathOf("missing.txt"), LineFile::Mode::Existing), -1);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Open(dir.string(), LineFile::Mode::Existing), -1) << "a folder";

    ASSERT_EQ(file.Open(path, LineFile::Mode::Replace), 0);
    file.WriteLine("old");
    file.Close();
    // Reopening with Replace truncates the file, so the earlier "old" line is gone.
    ASSERT_EQ(file.Open(path, LineFile::Mode::Replace), 0);
    file.Close();
    EXPECT_EQ(std::filesystem::file_size(path), 0u) << "replaced";
}
