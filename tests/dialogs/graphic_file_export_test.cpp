// Writing a view into a DXF, CGM or WMF file: the file is replaced only by a complete one.
#include "dialogs/graphic_file_export.h"
#include "test_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shown_messages.h"
#include "support/plot_pen.h"
#include "temp_folder.h"
#include "transcript_lines.h"

namespace {

// Each test opens a 400 by 320 main window, with the kit state reset both before and after.
class GraphicFileExport : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        KitTestReset();
        WindowSpec spec;
        spec.flags = kWindowStandard;
        spec.width = 400;
        spec.height = 320;
        WindowOpenMain(spec);
    }
    void TearDown() override
    {
        KitTestReset();
        TempFolderTest::TearDown();
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A line across the page, after the start of plotting onto the hard copy.
void DrawLine(int& calls)
{
    // Counting the calls lets the tests see whether, and how often, the export drew.
    ++calls;
    PlotPen(0, 1, 1);
    PlotPen(1, 1, 3);
    PlotPen(8, 6, 2);
}

} // namespace

TEST_F(GraphicFileExport, ReplacesAnExistingFileWithTheCompleteDrawing)
{
    struct Case {
        int command;
        const char* file;
        const char* start;
    };
    // start is the expected opening bytes of each format: "  0\n" for DXF, and no check for CGM or
    // WMF.
    for (const Case& c :
         {Case{kCmdDxfGraphicsFile, "view.DXF", "  0\n"}, Case{kCmdCgmGraphicsFile, "view.CGM", ""},
          Case{kCmdWmfGraphicsFile, "view.WMF", ""}}) {
        SCOPED_TRACE(c.file);
        const std::string path = PathOf(c.file);
        std::ofstream(path) << "earlier drawing";
        // This queued answer is what the file dialog returns when the export asks for a path.
        KitQueueAnswer("file", path);
        int calls = 0;
        EXPECT_EQ(ExportGraphicFile(c.command, [&] { DrawLine(calls); }), GraphicExport::Written);
        EXPECT_EQ(calls, 1);
        const std::string written = Contents(path);
        EXPECT_NE(written, "earlier drawing");
        const std::string empty = PathOf(std::string("empty.") + c.file);
        KitQueueAnswer("file", empty);
        // A drawing with only a pen move serves as the baseline, so a longer written file shows
        // that the line reached it.
        EXPECT_EQ(ExportGraphicFile(c.command, [] { PlotPen(0, 1, 1); }), GraphicExport::Written);
        EXPECT_GT(written.size(), Contents(empty).size()) << "the line is in the file";
        EXPECT_EQ(written.substr(0, std::string(c.start).size()), c.start);
        // The export must leave no working files next to the target.
        EXPECT_THAT(WorkingFilesBeside(path), ::testing::IsEmpty());
    }
}

TEST_F(GraphicFileExport, ACancelledDialogDrawsNothing)
{
    const std::string path = PathOf("old.DXF");
    std::ofstream(path) << "earlier drawing";
    int calls = 0;
    KitQueueAnswer("file", "cancel");
    // A cancelled file dialog returns Cancelled without calling the drawing.
    EXPECT_EQ(ExportGraphicFile(kCmdDxfGraphicsFile, [&] { DrawLine(calls); }), GraphicExport::Cancelled);
    // A command that is not an export asks nothing.
    EXPECT_EQ(ExportGraphicFile(kCmdWmfGraphicsFile + 999, [&] { DrawLine(calls); }),
              GraphicExport::Cancelled);
    // After both calls the count is still 0: neither the cancel nor the unknown command drew.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Contents(path), "earlier drawing");
}

TEST_F(GraphicFileExport, AFailedWriteKeepsWhatWasThere)
{
    // The name is taken by a folder, which no file can replace.
    const std::string path = PathOf("taken.WMF");
    // A folder holding the chosen name makes the write fail, and the file inside it must stay as
    // it was.
    std::filesystem::create_directories(path);
    std::ofstream(path + "/inside") << "kept";
    KitQueueAnswer("file", path);
    int calls = 0;
    EXPECT_EQ(ExportGraphicFile(kCmdWmfGraphicsFile, [&] { DrawLine(calls); }), GraphicExport::Failed);
    EXPECT_EQ(Contents(path + "/inside"), "kept");
    EXPECT_THAT(WorkingFilesBeside(path), ::testing::IsEmpty());
    // One message, naming the chosen file and the system's reason.
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{"Cannot write the graphics file\\n" + path + ": Is a directory"});
    // The transcript must show no line starting with "hardcopy ".
    EXPECT_FALSE(HasLineStarting(KitTranscriptLines(), "hardcopy ")) << "nothing was written";
}
