// File > Find Shot Records on the synthetic survey with trace files in an old folder.
#include "shell/find_shot_records_command.h"

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "shell/command_table.h"

#include "main_window_fixture.h"

namespace {

// Command id passed to RunCommand and to the menu-state check for Find Shot Records.
constexpr int kFind = 40181;

class FindShotRecordsCommandTest : public LoadedSurveyTest {
  protected:
    // Each shot gets a Windows-style path in the same old folder, so a repair can be seen to
    // change only the folder part of the path and keep the file name.
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        Spread& spread = state.project.spread;
        for (int k = 1; k <= spread.shotCount; ++k)
            spread.shots(k).tracePath = "C:\\FIELD\\SHOT" + std::to_string(k) + ".SG2";
        spread.saved = true;
    }

    // Queues the scripted answers first, since the command reads them as it shows its dialogs.
    void Find(const std::vector<std::string>& lines)
    {
        KitScriptQueue(lines);
        RunCommand(state, kFind, 0);
    }

    // Looks through the whole transcript, so it reports that the folder dialog was shown at some
    // point even after it has closed again.
    static bool FolderDialogShown()
    {
        for (const std::string& line : KitTranscriptLines())
            if (line.find("dialog 224 shown") != std::string::npos)
                return true;
        return false;
    }

    // Reads the current text of one field of a dialog.
    static std::string Shown(int dialog, int field)
    {
        WDialogSelect(dialog);
        std::string text;
        WDialogGetString(field, text);
        return text;
    }
};

} // namespace

TEST_F(FindShotRecordsCommandTest, IsABuiltCommand)
{
    EXPECT_TRUE(CommandBuilt(kFind));
    EXPECT_EQ(KitMenuItemState(0, kFind, 1), 1) << "not greyed";
}

TEST_F(FindShotRecordsCommandTest, ProposesTheChosenShotWhenItExistsElseTheFirst)
{
    struct Case {
        int chosen;
        const char* proposed;
    };
    // With five shots, a chosen shot of 4 or 5 is proposed as is, while 0, 6 and -2 have no shot
    // and fall back to 1.
    for (Case c : {Case{0, "1"}, Case{4, "4"}, Case{5, "5"}, Case{6, "1"}, Case{-2, "1"}}) {
        SCOPED_TRACE(c.chosen);
        state.chosenShot = c.chosen;
        Find({"button 2"});
        EXPECT_EQ(Shown(136, 1117), "Enter index of shot to find:");
        EXPECT_EQ(Shown(136, 1167), c.proposed);
        EXPECT_EQ(state.MainStatus, -1);
    }
}

TEST_F(FindShotRecordsCommandTest, NewFolderForOneShotMarksTheProjectUnsaved)
{
    // Shot 2's path "C:\FIELD\SHOT2.SG2" becomes "/data/line1/SHOT2.SG2": the file name is kept
    // and only the folder is replaced.
    Find({"field 1167 2", "button 1", "field 1382 /data/line1", "button 1"});
    EXPECT_EQ(state.MainStatus, 0);
    const Spread& spread = state.project.spread;
    EXPECT_EQ(spread.shots(2).tracePath, "/data/line1/SHOT2.SG2");
    EXPECT_EQ(spread.shots(1).tracePath, "C:\\FIELD\\SHOT1.SG2");
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(state.shotFolders.newFolder, "/data/line1") << "kept for the next repair";
}

TEST_F(FindShotRecordsCommandTest, CancelOrAnUnknownShotChangesNothing)
{
    // An index with no shot (the folder dialog is not shown, so the status of the index
    // question stands), Cancel at the index, Cancel in the folder dialog.
    struct Run {
        std::vector<std::string> lines;
        int status;
        bool folderDialog;
    };
    const std::vector<Run> runs = {
        {{"field 1167 9", "button 1"}, 0, false},
        {{"field 1167 3", "button 2"}, -1, false},
        {{"field 1167 3", "button 1", "field 1382 /data/line1", "button 2"}, -1, true},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.lines.size());
        // 99 serves as a marker, so each run is seen to set the status it ends with.
        state.MainStatus = 99;
        KitTranscriptClear();
        Find(run.lines);
        EXPECT_EQ(state.MainStatus, run.status);
        EXPECT_EQ(FolderDialogShown(), run.folderDialog);
        // The folder dialog is never left open, even in the run that showed it.
        EXPECT_FALSE(KitDialogShown(224));
        for (int k = 1; k <= state.project.spread.shotCount; ++k)
            EXPECT_EQ(state.project.spread.shots(k).tracePath,
                      "C:\\FIELD\\SHOT" + std::to_string(k) + ".SG2");
        EXPECT_TRUE(state.project.spread.saved);
    }
}
