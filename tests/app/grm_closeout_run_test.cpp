// The GRM interpretation of the example survey as a user meets it: the velocity-analysis
// preview with its graphs on, the Time Depth editor between the two passes of the
// optimum X-Y method, the Shot Pair window stepping on after Refresh, and the X-Y
// Analysis window's Properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"
#include "transcript_lines.h"

namespace {

using GrmCloseoutRun = TempFolderTest;

std::string Example()
{
    return std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
}

// Layers assigned and reciprocal times estimated, then GRM Interpretation with the
// velocity analysis method given; its segment parameters' dialog comes next.
std::vector<std::string> UpToGrmParameters(const std::string& method = "")
{
    std::vector<std::string> lines = {"command 40076", "command 40098", "command 40078"};
    if (!method.empty())
        lines.push_back("radio " + method);
    lines.push_back("button 1");
    return lines;
}

// The index of the last line equal to text; -1 when there is none.
long LastLine(const std::vector<std::string>& lines, const std::string& text)
{
    const auto it = std::find(lines.rbegin(), lines.rend(), text);
    return it == lines.rend() ? -1 : static_cast<long>(lines.rend() - it) - 1;
}

bool White(std::uint32_t rgb)
{
    return (rgb & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

TEST_F(GrmCloseoutRun, ThePreviewDrawsEachPairOnAPageOfItsOwn)
{
    const std::string main = PathOf("main.png");
    const std::string preview = PathOf("preview.png");
    std::vector<std::string> script = {"command 40076", "command 40098", "snapshot 0 " + main};
    script.insert(script.end(), {"command 40078", "button 1",
                                 "button 1",              // the parameters as they stand: graphs on
                                 "snapshot 0 " + preview, // the first pair's preview
                                 "key 271",               // End: no more graphs
                                 "button 1",              // the review
                                 "command 1", "button 1", // Close without a composite section
                                 "command 40007", "button 7"});
    const ProgramOutcome run = RunProgram(dir.string(), script, {Example()});
    ASSERT_EQ(run.code, 0) << run.raw;
    PngImage before;
    PngImage shown;
    ASSERT_TRUE(ReadPng(main, before));
    ASSERT_TRUE(ReadPng(preview, shown));
    ASSERT_EQ(before.width, shown.width);
    ASSERT_EQ(before.height, shown.height);
    const int w = shown.width;
    const int h = shown.height;
    const auto at = [w](const PngImage& image, int x, int y) {
        return image.pixels[static_cast<std::size_t>(y) * w + x];
    };

    // Of what the main window showed, hardly anything is left where it was: its colour
    // fill, colour bar and captions went with the page.
    long drawn = 0;
    long kept = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (White(at(before, x, y)))
                continue;
            ++drawn;
            kept += at(shown, x, y) == at(before, x, y) ? 1 : 0;
        }
    ASSERT_GT(drawn, 0);
    EXPECT_LT(static_cast<double>(kept) / static_cast<double>(drawn), 0.5) << kept << " of " << drawn;

    const auto column = [w](double px) { return static_cast<int>(px / 10.0 * w); };
    const auto row = [h](double py) { return static_cast<int>((1.0 - py / 8.0) * h); };
    // The survey's name above the main window's panels is gone.
    long title[2] = {0, 0};
    for (int y = 0; y < row(7.5); ++y)
        for (int x = 0; x < w; ++x) {
            title[0] += White(at(before, x, y)) ? 0 : 1;
            title[1] += White(at(shown, x, y)) ? 0 : 1;
        }
    EXPECT_GT(title[0], 0);
    EXPECT_EQ(title[1], 0);

    // The pair's travel times fill their frame, 8 x 3 page units above the panels.
    long curves = 0;
    for (int x = column(1.5); x < column(9.0); ++x)
        for (int y = row(7.0); y < row(4.5); ++y)
            curves += White(at(shown, x, y)) ? 0 : 1;
    EXPECT_GT(curves, 0);
}

TEST_F(GrmCloseoutRun, TheOptimumXYMethodOffersTheTimeDepthEditorBetweenItsPasses)
{
    // Cancel in the editor: the section is not made, pass 2 runs all the same.
    std::vector<std::string> script = UpToGrmParameters("1319"); // Optimum X-Y
    script.insert(script.end(), {"check 1039 0", "button 1",
                                 "button 1",  // the review of pass 1
                                 "button 1",  // the depth-section parameters
                                 "command 2", // Cancel in the Time Depth editor
                                 "button 1",  // the review of pass 2
                                 "command 1", "button 1", "command 40007", "button 7"});
    const ProgramOutcome run = RunProgram(dir.string(), script, {Example()});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string>& t = run.transcript;
    const auto first = std::find(t.begin(), t.end(), "dialog 153 shown");
    const auto editor = std::find(first, t.end(), "dialog 161 shown");
    const auto second = std::find(editor, t.end(), "dialog 153 shown");
    EXPECT_NE(first, t.end()) << run.raw;
    EXPECT_NE(editor, t.end()) << "the Time Depth editor after pass 1";
    EXPECT_NE(second, t.end()) << "pass 2 after the cancelled editor";
    EXPECT_TRUE(HasLineContaining(t, "Ready to start pass 2 for Optimum X-Y calculations")) << run.raw;
}

TEST_F(GrmCloseoutRun, AfterRefreshTheShotPairWindowStepsOnAndTheXYWindowHasProperties)
{
    const std::string xy[3] = {PathOf("xy0.png"), PathOf("xy1.png"), PathOf("xy2.png")};
    std::vector<std::string> script = UpToGrmParameters();
    script.insert(script.end(), {"check 1039 0",
                                 "button 1",
                                 "button 1",
                                 "command 40125", // X-Y Analysis: segment 1 in the Shot Pair window
                                 "snapshot 2 " + xy[0],
                                 "command 40010 2",
                                 "field 1112 6",
                                 "button 2", // Properties, Cancel
                                 "snapshot 2 " + xy[1],
                                 "command 40010 2",
                                 "field 1112 6",
                                 "button 1", // Properties, OK
                                 "snapshot 2 " + xy[2],
                                 "command 40107 1", // Toggle Mask: the data changed
                                 "command 40026",   // Refresh
                                 "button 1",        // the review
                                 "key 78 1",        // N in the Shot Pair window
                                 "command 1",
                                 "button 1",
                                 "command 40007",
                                 "button 7"});
    const ProgramOutcome run = RunProgram(dir.string(), script, {Example()});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string>& t = run.transcript;
    ASSERT_TRUE(HasLineStarting(t, "title 1 Soldanet Limited GRM Shot Pair")) << run.raw;
    ASSERT_TRUE(HasLineStarting(t, "title 2 Soldanet Limited GRM X-Y Analysis")) << run.raw;

    // Properties shows dialog 195 twice; Cancel leaves the picture, OK draws it anew.
    EXPECT_EQ(std::count(t.begin(), t.end(), "dialog 195 shown"), 2) << run.raw;
    PngImage images[3];
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(ReadPng(xy[k], images[k])) << xy[k];
    EXPECT_EQ(images[1].pixels, images[0].pixels) << "Cancel changes nothing";
    EXPECT_NE(images[2].pixels, images[0].pixels) << "OK redraws with six divisions";

    // N after Refresh opens segment 2.
    const long refreshed = LastLine(t, "dialog 153 shown");
    ASSERT_GT(refreshed, 0);
    const bool stepped = std::any_of(t.begin() + refreshed, t.end(), [](const std::string& line) {
        return line.rfind("status 1 ", 0) == 0 && line.find(" Segment:    2") != std::string::npos;
    });
    EXPECT_TRUE(stepped) << run.raw;
}
