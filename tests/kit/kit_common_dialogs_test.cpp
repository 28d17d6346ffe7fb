// Message boxes and file and folder selection with queued answers.
#include "kit_test_fixture.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

using CommonDialogsTest = KitTest;

TEST_F(CommonDialogsTest, MessageTextIsShownAsGiven)
{
    WMessageBox(0, 4, 1, "READ ERROR OR END OF FILE;AT BYTE 42   ", "Soldanet Library Message");
    WMessageBox(0, 3, 1, "  FIRST\r\nSECOND", "Soldanet Library Message");
    // The trailing blanks of the first message are dropped and the leading blanks of the second
    // are kept. Its "\r\n" break is written as a backslash and n, so each message fills a single
    // transcript line.
    EXPECT_EQ(
        KitTranscriptLines(),
        (std::vector<std::string>{"message Soldanet Library Message | READ ERROR OR END OF FILE;AT BYTE 42",
                                  "message Soldanet Library Message |   FIRST\\nSECOND"}));
    // A plain message with no queued answer reports 1 from WDialogQuery(4).
    EXPECT_EQ(WDialogQuery(4), 1);
}

TEST_F(CommonDialogsTest, QuestionsTakeQueuedAnswers)
{
    struct Case {
        int buttons;
        const char* answer;
        int expected;
    };
    // Each case pairs WMessageBox's first argument with a queued answer and the code query 4
    // returns: "yes" and "ok" give 1, "no" gives 2, and "cancel" gives 0 under both 1 and 3.
    const Case cases[] = {{3, "yes", 1}, {3, "no", 2}, {1, "ok", 1}, {1, "cancel", 0}, {3, "cancel", 0}};
    for (const Case& c : cases) {
        // Clearing per case makes the single transcript line checked below belong to this case
        // alone.
        KitTranscriptClear();
        KitQueueAnswer("answer", c.answer);
        WMessageBox(c.buttons, 2, 1, "Save changes?", "Soldanet Library Message");
        EXPECT_EQ(WDialogQuery(4), c.expected) << c.answer;
        ASSERT_EQ(KitTranscriptLines().size(), 1u);
        // A start position of 0 makes rfind test only that the line begins with the question and
        // arrow, so the text after the arrow is not pinned.
        EXPECT_EQ(KitTranscriptLines()[0].rfind("ask Save changes? -> ", 0), 0u) << KitTranscriptLines()[0];
    }
}

TEST_F(CommonDialogsTest, UnansweredQuestionCountsAsClosed)
{
    WMessageBox(3, 2, 1, "Overwrite?", "Soldanet Library Message");
    // An empty queue answers a question with 0, the same code "cancel" gives.
    EXPECT_EQ(WDialogQuery(4), 0);
    EXPECT_EQ(KitTranscriptLines().back(), "ask Overwrite? -> (no answer queued)");
}

TEST_F(CommonDialogsTest, FileDialogAnswerAndCancel)
{
    std::string file = "PROPOSED.KVQ";
    KitQueueAnswer("file", "/tmp/line1.kvq");
    WSelectFileDialog(kFileOpenStandard, "Kestrail Project|*.KVQ|", file, "Open Project");
    EXPECT_EQ(WDialogQuery(4), 1);
    // The answer replaces the proposed name entirely.
    EXPECT_EQ(file, "/tmp/line1.kvq");

    KitQueueAnswer("file", "cancel");
    WSelectFileDialog(kFileOpenStandard, "Kestrail Project|*.KVQ|", file, "Open Project");
    EXPECT_EQ(WDialogQuery(4), 0);
    EXPECT_EQ(file, "/tmp/line1.kvq") << "a cancel leaves the name alone";
    // Each file dialog is recorded by its title, and a cancel is written out literally.
    EXPECT_EQ(KitTranscriptLines(), (std::vector<std::string>{"file-dialog Open Project -> /tmp/line1.kvq",
                                                              "file-dialog Open Project -> cancel"}));
}

TEST_F(CommonDialogsTest, SaveAddsExtensionReportsFilterAndChangesFolder)
{
    // The starting folder is kept so it can be restored at the end; otherwise later tests would
    // run inside the removed folder.
    fs::path before = fs::current_path();
    // The process id in the name keeps test processes running at the same time from sharing a
    // folder.
    fs::path folder = fs::temp_directory_path() / ("kitcore-save-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string file;
    int filter = 0;
    KitQueueAnswer("file", (folder / "export").string());
    WSelectFileDialog(kFileSaveStandard, "Fixed width|*.DAT|Comma separated|*.CSV|", file, "Export", &filter);
    // "export" has no extension, so the first filter's "*.DAT" adds ".DAT" and filter reports that
    // filter's 1-based position, 1. The current folder also moves to the chosen file's folder.
    EXPECT_EQ(file, (folder / "export.DAT").string());
    EXPECT_EQ(filter, 1);
    EXPECT_EQ(fs::current_path(), folder);

    // "table.csv" already matches the second pattern "*.CSV", so nothing is added and filter
    // becomes 2.
    KitQueueAnswer("file", (folder / "table.csv").string());
    WSelectFileDialog(kFileSaveStandard, "Fixed width|*.DAT|Comma separated|*.CSV|", file, "Export", &filter);
    EXPECT_EQ(filter, 2) << "patterns match whatever the case";
    EXPECT_EQ(file, (folder / "table.csv").string());
    fs::current_path(before);
    fs::remove_all(folder);
}

TEST_F(CommonDialogsTest, SeveralFilesInOneAnswer)
{
    std::vector<std::string> files;
    // One answer holds several names separated by "|", and they come back in order.
    KitQueueAnswer("file", "/data/a.sg2|/data/b.sg2");
    WSelectFileDialogMulti("SEG-2 Seismic Files|*.SG2|", files, "Import");
    EXPECT_EQ(WDialogQuery(4), 1);
    EXPECT_EQ(files, (std::vector<std::string>{"/data/a.sg2", "/data/b.sg2"}));
}

TEST_F(CommonDialogsTest, FolderAnswerAndCancel)
{
    std::string folder = "/old";
    KitQueueAnswer("folder", "cancel");
    // A cancelled folder choice returns 0 and leaves "/old" as it was.
    WSelectDir(0, folder, "Find Shot Records");
    EXPECT_EQ(WDialogQuery(4), 0);
    EXPECT_EQ(folder, "/old");
    KitQueueAnswer("folder", "/tmp");
    WSelectDir(0, folder, "Find Shot Records");
    EXPECT_EQ(WDialogQuery(4), 1);
    EXPECT_EQ(folder, "/tmp");
}

TEST_F(CommonDialogsTest, AnswersAreTakenByKindInOrder)
{
    // Answers are taken per kind. The file dialog takes the only "file" answer although an
    // "answer" was queued before it, and the two questions then get "no" (2) and "yes" (1) in
    // queue order.
    KitQueueAnswer("answer", "no");
    KitQueueAnswer("file", "/tmp/x.geo");
    KitQueueAnswer("answer", "yes");
    std::string file;
    WSelectFileDialog(kFileOpenStandard, "Geometry|*.GEO|", file, "Open");
    EXPECT_EQ(file, "/tmp/x.geo");
    WMessageBox(3, 2, 1, "First?", "C");
    EXPECT_EQ(WDialogQuery(4), 2);
    WMessageBox(3, 2, 1, "Second?", "C");
    EXPECT_EQ(WDialogQuery(4), 1);
}
