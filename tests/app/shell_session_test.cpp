// A user's sessions with the program, end to end: open the example survey named on the
// command line, save it under a new name, leave; start again and find that project
// reloaded; look at the example's curves and zoom into them; start with a damaged
// settings file and still get a working program.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include "program_run.h"

#include "png_image.h"
#include "transcript_lines.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace {

using Outcome = ProgramOutcome;

class ShellSession : public TempFolderTest {
  protected:
    // Runs the program in the test's folder with its own settings file.
    Outcome Run(const std::vector<std::string>& script, const std::string& argument = "")
    {
        return RunProgram(dir.string(), script,
                          argument.empty() ? std::vector<std::string>{} : std::vector<std::string>{argument},
                          true);
    }

    static bool Has(const Outcome& o, const std::string& line)
    {
        return HasLine(o.transcript, line);
    }

    static bool HasStart(const Outcome& o, const std::string& start)
    {
        return HasLineStarting(o.transcript, start);
    }
};

// Colours other than white and black (background, frames, captions).
std::set<std::uint32_t> DrawnColours(const PngImage& image)
{
    std::set<std::uint32_t> colours;
    for (std::uint32_t p : image.pixels)
        if (p != 0xFFFFFFu && p != 0u)
            colours.insert(p);
    return colours;
}

} // namespace

TEST_F(ShellSession, ExampleShowsItsCurvesAndZooms)
{
    const std::string example =
        (std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq").string();
    const Outcome run = Run({"snapshot 0 " + PathOf("start.png"), "command 40017",
                             // a box over the middle of the travel-time panel
                             "drag 3000 1500 6000 4000", "snapshot 0 " + PathOf("zoomed.png"),
                             "command 40018", "snapshot 0 " + PathOf("unzoomed.png"), "command 40007",
                             // the save question: No
                             "button 7"},
                            example);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(Has(run, "title 0 Soldanet Seismic Refraction Interpretation [example]"));
    // The zoom changed the project's frames: leaving offers to save them.
    EXPECT_TRUE(Has(run, "dialog 186 shown"));
    EXPECT_TRUE(Has(run, "exit 0"));

    PngImage start;
    PngImage zoomed;
    PngImage unzoomed;
    ASSERT_TRUE(ReadPng(PathOf("start.png"), start));
    ASSERT_TRUE(ReadPng(PathOf("zoomed.png"), zoomed));
    ASSERT_TRUE(ReadPng(PathOf("unzoomed.png"), unzoomed));
    // Five shots, each curve in its own colour, and the model panel's fill.
    EXPECT_GE(DrawnColours(start).size(), 5u);
    EXPECT_NE(zoomed.pixels, start.pixels);
    EXPECT_EQ(unzoomed.pixels, start.pixels) << "Unzoom fits the example's frames again";
}

// File > Print into a PDF file: the graphic and the travel-time listing; a cancelled
// selection prints nothing.
TEST_F(ShellSession, PrintWritesTheChosenPagesOrNothing)
{
    const std::string example =
        (std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq").string();
    struct Case {
        const char* button; // of the print selection: 1 OK, 2 Cancel
        bool printed;
    };
    for (const Case& c : {Case{"button 1", true}, Case{"button 2", false}}) {
        SCOPED_TRACE(c.button);
        const std::string pdf = PathOf(std::string("print") + c.button[7] + ".pdf");
        const Outcome run =
            Run({"command 40012", "print " + pdf, "check 1058 1", "check 1051 1", c.button, "command 40007"},
                example);
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(Has(run, "dialog 181 shown"));
        EXPECT_EQ(Has(run, "hardcopy " + pdf), c.printed);
        EXPECT_EQ(std::filesystem::exists(pdf), c.printed);
    }
}

// The help document is installed beside the program and opened from the Help menu.
TEST_F(ShellSession, HelpOpensTheDocumentBesideTheProgram)
{
    const Outcome run = Run({"command 40103", "command 40007"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(HasStart(run, "help ")) << "help document not found beside " KESTRAIL_EXE;
    EXPECT_FALSE(HasStart(run, "message"));
}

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
