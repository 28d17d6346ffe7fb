/*
 * Drives the print selection dialog with scripted check-box clicks and reads the resulting
 * PrintSelection. An OK with at least one box ticked returns 0 and copies the boxes, deriving
 * anyTable from them; an OK with nothing ticked, or a Cancel, returns -1. The fixture keeps one
 * selection across every Run of a test, so each run opens with the previous choices shown.
 */
#include <gtest/gtest.h>

#include "dialogs/select_print_items.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

namespace {

class SelectPrintItemsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Runs the dialog with the script lines acting in it.
    int Run(const std::vector<std::string>& lines)
    {
        KitScriptQueue(lines);
        int status = 99;
        SelectPrintItems(selection, status);
        return status;
    }

    // Persists across Run calls within a test, so each dialog opens with what the last one chose.
    PrintSelection selection;
};

TEST_F(SelectPrintItemsTest, OkReadsTheBoxesAndDerivesTheTableChoice)
{
    EXPECT_EQ(Run({"check 1051 1", "check 1281 1", "button 1"}), 0);
    EXPECT_TRUE(selection.dataListing);
    EXPECT_TRUE(selection.grmDepths);
    EXPECT_TRUE(selection.anyTable);
    EXPECT_FALSE(selection.graphic);
    EXPECT_FALSE(selection.shotParameters);

    // Shown as left: clearing the listing keeps the GRM depths ticked.
    EXPECT_EQ(Run({"check 1051 0", "button 1"}), 0);
    EXPECT_FALSE(selection.dataListing);
    EXPECT_TRUE(selection.grmDepths);

    // The graphic alone is something to print, but no table.
    EXPECT_EQ(Run({"check 1281 0", "check 1058 1", "button 1"}), 0);
    EXPECT_TRUE(selection.graphic);
    EXPECT_FALSE(selection.anyTable);
}

TEST_F(SelectPrintItemsTest, NothingChosenOrCancelStopsThePrint)
{
    EXPECT_EQ(Run({"button 1"}), -1) << "OK with nothing ticked";
    selection.shotParameters = true;
    selection.anyTable = true;
    // The boxes are changed and Cancel is pressed, so the selection keeps the shotParameters value
    // set above.
    EXPECT_EQ(Run({"check 1283 0", "check 1285 1", "button 2"}), -1);
    EXPECT_TRUE(selection.shotParameters) << "Cancel keeps the last choice";
    EXPECT_FALSE(selection.timeInterceptTimeDepths);
}

} // namespace
