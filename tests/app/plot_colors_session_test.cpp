// A user changes the colours of traces and of the first shot's curve from the main
// window: the settings file keeps them, the project does not count as changed, and the
// curve is redrawn in its new colour.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"
#include "transcript_lines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class PlotColorsSession : public TempFolderTest {};

bool Has(const ProgramOutcome& o, const std::string& line)
{
    return HasLine(o.transcript, line);
}

bool HasStart(const ProgramOutcome& o, const std::string& start)
{
    return HasLineStarting(o.transcript, start);
}

// The text after key= in the settings file without its leading blanks, or "" when it
// has no such line.
std::string Setting(const std::string& ini, const std::string& key)
{
    std::ifstream in(ini);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) {
            const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
    return "";
}

} // namespace

TEST_F(PlotColorsSession, ColoursAreSettingsAndTheCurvesTakeThem)
{
    const std::filesystem::path example =
        std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq";
    std::filesystem::copy_file(example, dir / "example.kvq");
    const ProgramOutcome run =
        RunProgram(dir.string(),
                   {"snapshot 0 " + PathOf("a.png"), "command 40144", "field 1321 13", "cell 1326 1 1 6",
                    "button 1", "snapshot 0 " + PathOf("b.png"), "command 40007"},
                   {(dir / "example.kvq").string()}, true);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(Has(run, "dialog 253 shown"));
    EXPECT_TRUE(HasStart(run, "dialog 253 hidden"));
    EXPECT_FALSE(HasStart(run, "dialog 186")); // nothing to save

    const std::string ini = (dir / "Kestrail.INI").string();
    EXPECT_EQ(Setting(ini, "KTRAC"), "12") << ini;
    EXPECT_EQ(Setting(ini, "KTVLT").rfind("5", 0), 0u) << Setting(ini, "KTVLT");

    PngImage a;
    PngImage b;
    ASSERT_TRUE(ReadPng(PathOf("a.png"), a));
    ASSERT_TRUE(ReadPng(PathOf("b.png"), b));
    EXPECT_NE(a.pixels, b.pixels);
}
