#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class ProgramDialogs : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        KitDialogsReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitDialogsReset(); }
};

// Ids are unique within a dialog, tab pages included; every dialog can be left. Tab pages
// are left through their dialog, and the Time Depth grid (161) through its window's menu.
TEST_F(ProgramDialogs, EveryDialogLoadsWithUniqueIdsAndAnExit)
{
    std::set<int> ids;
    std::set<int> leftElsewhere = {161};
    for (const DialogResource& d : ::ProgramDialogs())
        for (const FieldResource& f : d.fields)
            leftElsewhere.insert(f.pages.begin(), f.pages.end());
    for (const DialogResource& d : ::ProgramDialogs()) {
        EXPECT_TRUE(ids.insert(d.id).second) << "dialog " << d.id << " twice";
        std::set<int> fields;
        bool exit = false;
        for (const FieldResource& f : d.fields) {
            if (f.id != 0) {
                EXPECT_TRUE(fields.insert(f.id).second) << "dialog " << d.id << " field " << f.id;
            }
            exit = exit || (f.kind == FieldKind::Button && (f.id == 1 || f.id == 2));
            // A grid loaded with more rows than it may hold would drop the rest unseen.
            if (f.kind == FieldKind::Grid && f.maxRows > 0) {
                EXPECT_LE(f.rows, f.maxRows) << "dialog " << d.id << " grid " << f.id;
            }
        }
        EXPECT_TRUE(exit || leftElsewhere.count(d.id)) << "dialog " << d.id << " has neither OK nor Cancel";
        WDialogLoad(d.id);
        for (int id : fields)
            EXPECT_GE(KitDialogFieldStateOf(id), 0) << "dialog " << d.id << " field " << id;
        WDialogUnload();
    }
}

TEST_F(ProgramDialogs, ProgressCancelReachesTheInterruptPeek)
{
    WDialogLoad(127);
    WDialogSelect(127);
    WDialogPutProgressBar(1021, 0);
    WDialogShow(-1, -1, 0, 3);
    WDialogPutString(1020, "C:\\SURVEY\\SHOT0001.SG2");
    EXPECT_TRUE(KitDialogShown(127));
    for (int trace = 1; trace <= 3; ++trace)
        WDialogPutProgressBar(1021, (100 * trace + 1) / 3);
    EventRecord redraw;
    KitPostEvent(Expose, redraw);
    ASSERT_EQ(KitDialogUserButton(2), 0);

    // The reader's poll takes the Cancel; the redraw stays for the main loop.
    int type = 0;
    EventRecord e;
    WEventPeek(type, e);
    EXPECT_EQ(type, PushButton);
    EXPECT_EQ(e.win, 127);
    EXPECT_EQ(e.value1, 2);
    WEventPeek(type, e);
    EXPECT_EQ(type, Expose);
    WDialogHide();
    EXPECT_FALSE(KitDialogShown(127));
}

TEST_F(ProgramDialogs, RealNumberPromptAnswersOkWithTheTypedValue)
{
    KitScriptQueue({"field 1062 0.125", "button 1"});
    WDialogLoad(118);
    WDialogPutString(1117, "Sample interval must be positive:");
    WDialogPutReal(1062, 0.0f);
    WDialogShow(-1, -1, 0, 1);
    ASSERT_EQ(WDialogQuery(1), 1);
    float value = 0;
    WDialogGetReal(1062, value);
    EXPECT_FLOAT_EQ(value, 0.125f);
    std::string prompt;
    WDialogGetString(1117, prompt);
    EXPECT_EQ(prompt, "Sample interval must be positive:");
    EXPECT_EQ(KitDialogFieldStateOf(1117), 2); // the prompt line cannot be edited
}

} // namespace
