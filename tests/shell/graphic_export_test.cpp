/*
 * Drives the File > Export graphics commands and Help > Contents on a loaded survey and checks the
 * results on disk and in the kit's transcript. Each export is answered through a queued file
 * dialog and must produce a file over 200 bytes with no working files left beside it, starting
 * with the bytes its format needs. An existing file is replaced only when an export actually runs,
 * and a cancelled dialog leaves it as it was. A missing help document is reported as a message,
 * and no help request is recorded.
 */
#include <gmock/gmock.h>
// File > Export > DXF, CGM and WMF Graphics File, and Help > Contents.
#include "shell/graphic_export.h"
#include "test_paths.h"

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/help_contents.h"
#include "shell/project_steps.h"

#include "main_window_fixture.h"
#include "synthetic_survey.h"

#include <algorithm>
#include <filesystem>

namespace {

using GraphicExport = LoadedSurveyTest;

// Matches lines that begin with the given text; rfind at position 0 only tests the prefix.
bool Transcribed(const std::string& start)
{
    const auto& lines = KitTranscriptLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

} // namespace

TEST_F(GraphicExport, WritesTheMainWindowsViewInEachFormat)
{
    struct Case {
        int command;
        const char* file;
        const char* start; // the first bytes every such file begins with
    };
    // CGM and WMF have an empty start, so for them only the size and the lack of working files are
    // checked.
    for (const Case& c :
         {Case{kCmdDxfGraphicsFile, "view.DXF", "  0\n"}, Case{kCmdCgmGraphicsFile, "view.CGM", ""},
          Case{kCmdWmfGraphicsFile, "view.WMF", ""}}) {
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        KitQueueAnswer("file", path);
        ExportGraphicsFile(state, c.command, 0);
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_GT(std::filesystem::file_size(path), 200u);
        EXPECT_THAT(WorkingFilesBeside(path), ::testing::IsEmpty());
        EXPECT_EQ(Contents(path).substr(0, std::string(c.start).size()), c.start);
    }
    // The screen shows the view again afterwards.
    EXPECT_EQ(KitWindowImage(0).at(2, 2), 0xFFFFFFFFu);
}

// An existing file is replaced only by a complete drawing: a cancelled dialog leaves it.
TEST_F(GraphicExport, ExistingFileStaysWhenNothingIsWritten)
{
    const std::string path = (dir / "old.DXF").string();
    std::ofstream(path) << "earlier drawing";
    // The cancelled dialog comes first, so the old content must survive it before the real export
    // is allowed to replace it.
    KitQueueAnswer("file", "cancel");
    ExportGraphicsFile(state, kCmdDxfGraphicsFile, 0);
    EXPECT_EQ(Contents(path), "earlier drawing");

    KitQueueAnswer("file", path);
    ExportGraphicsFile(state, kCmdDxfGraphicsFile, 0);
    EXPECT_NE(Contents(path), "earlier drawing");
}

TEST_F(GraphicExport, MissingHelpDocumentIsReported)
{
    // No help document is present in the test setup, so the command has to report the missing
    // file.
    ShowHelpContents(state, 0);
    EXPECT_TRUE(Transcribed("message Soldanet Library Message | HELP FILE NOT FOUND:"));
    EXPECT_FALSE(Transcribed("help "));
}
