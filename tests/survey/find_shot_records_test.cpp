// Find Shot Records, driven as a person would: buttons pressed and folders chosen through
// the kit's scripted answers.
#include <gtest/gtest.h>

#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_testing.h"
#include "survey/find_shot_records.h"
#include "survey/spread_storage.h"

namespace {

// Dialog 224 as the program's resources describe it; registered here because the test
// program does not link the resource library.
void RegisterDialog224()
{
    // The control ids match the scripted lines below: 1382 is the new-folder field, 1380 Browse,
    // 1221 the all-files radio button, 1 OK and 2 Cancel.
    DialogResource d;
    d.id = 224;
    d.caption = "Common Offset file directories";
    d.fields = {TextField(1381, "Current path for shot:"),
                TextField(1093, ""),
                TextField(1382, "New path:"),
                ButtonField(1380, "Browse..."),
                RadioButton(1379, "Use new path for this file only", 1),
                RadioButton(1221, "Use this path for All files"),
                ButtonField(1, "OK"),
                ButtonField(2, "Cancel")};
    KitRegisterDialog(d);
}

class FindShotRecordsTest : public ::testing::Test {
  protected:
    Spread spread;
    ShotFolderChoice choice;
    // 99 is a value FindShotRecords never sets in these tests, which only see 0 and -1, so a check
    // that still finds 99 shows the call returned before touching status.
    int status = 99;

    void SetUp() override
    {
        // The reset runs before the registration, so each test starts from the kit's reset state
        // with dialog 224 known; TearDown resets again for the next test.
        KitTestReset();
        RegisterDialog224();
        int s = 0;
        // Three shots: shot 1 has a Windows-style folder, shot 2 a deeper one, and shot 3 no path
        // at all, which the all-files case must leave blank.
        AllocSpread(spread, 3, s);
        spread.shotCount = 3;
        spread.shots(1).tracePath = "C:\\OLD\\SHOT1.DAT";
        spread.shots(2).tracePath = "E:\\FIELD\\DAY2\\SHOT2.DAT";
        spread.shots(3).tracePath = "";
    }
    void TearDown() override { KitTestReset(); }

    // Each line is one scripted action, taken in order while FindShotRecords runs, so Press must
    // come before the call.
    void Press(std::vector<std::string> lines) { KitScriptQueue(lines); }
};

TEST(ShotFolderEnd, FindsTheLastSeparatorAfterTheFirstCharacter)
{
    struct Case {
        const char* path;
        int end;
    };
    for (Case c : {Case{"C:\\OLD\\SHOT1.DAT", 7}, Case{"/data/line/s1.sg2", 11}, Case{"\\SHOT.DAT", 0},
                   Case{"SHOT.DAT", 0}, Case{"C:\\DIR\\", 3}, Case{"X", 0}, Case{"", 0}})
        EXPECT_EQ(ShotFolderEnd(c.path), c.end) << c.path;
}

TEST_F(FindShotRecordsTest, NothingShownForABadIndexOrAPathWithoutFolder)
{
    spread.shots(3).tracePath = "SHOT3.DAT";
    // Index 0 and index 4 lie outside the three shots, and shot 3's path now has no folder part;
    // each call returns without showing dialog 224 and leaves status at 99.
    for (int k : {0, 4, 3}) {
        FindShotRecords(spread, k, choice, status);
        EXPECT_EQ(status, 99) << k;
        EXPECT_FALSE(KitDialogShown(224));
    }
}

TEST_F(FindShotRecordsTest, NewFolderForThisFileOnly)
{
    // The folder is typed without a trailing separator; the expected path shows one added between
    // it and SHOT1.DAT.
    Press({"field 1382 D:\\NEW", "button 1"});
    FindShotRecords(spread, 1, choice, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.shots(1).tracePath, "D:\\NEW\\SHOT1.DAT");
    // Radio 1221 was not pressed, so only the shot the call was made for changes.
    EXPECT_EQ(spread.shots(2).tracePath, "E:\\FIELD\\DAY2\\SHOT2.DAT");
    EXPECT_FALSE(KitDialogShown(224));
}

TEST_F(FindShotRecordsTest, NewFolderForAllFilesSkipsBlankPaths)
{
    // With radio 1221 every shot that has a path is rewritten, whichever shot the call was made
    // for; shot 3's empty path stays empty and choice.scope records 2.
    Press({"field 1382 /mnt/survey", "radio 1221", "button 1"});
    FindShotRecords(spread, 2, choice, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.shots(1).tracePath, "/mnt/survey/SHOT1.DAT");
    EXPECT_EQ(spread.shots(2).tracePath, "/mnt/survey/SHOT2.DAT");
    EXPECT_EQ(spread.shots(3).tracePath, "");
    EXPECT_EQ(choice.scope, 2);
}

TEST_F(FindShotRecordsTest, CancelAfterBrowseKeepsPathsButRemembersTheFolder)
{
    // Browse (1380) takes the queued folder answer; Cancel (2) then returns -1 without touching
    // any path, while the browsed folder stays in choice.newFolder.
    KitQueueAnswer("folder", "/tmp");
    Press({"button 1380", "button 2"});
    FindShotRecords(spread, 1, choice, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(spread.shots(1).tracePath, "C:\\OLD\\SHOT1.DAT");
    EXPECT_EQ(choice.newFolder, "/tmp");
}

TEST_F(FindShotRecordsTest, BlankFolderOrTooLongPathChangesNothing)
{
    // OK with the new-folder field blank returns 0 yet keeps the old path.
    Press({"button 1"});
    FindShotRecords(spread, 1, choice, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.shots(1).tracePath, "C:\\OLD\\SHOT1.DAT");

    Press({"field 1382 D:\\" + std::string(250, 'N'), "button 1"});
    FindShotRecords(spread, 1, choice, status);
    EXPECT_EQ(spread.shots(1).tracePath, "C:\\OLD\\SHOT1.DAT") << "a path the project file cannot hold";
}

} // namespace
