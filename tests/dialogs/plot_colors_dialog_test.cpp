/*
 * Drives the plot colours dialog through the test kit's script and checks what EditPlotColors
 * leaves behind. Each test resets the kit, registers the program's dialogs, queues script lines
 * that act in the dialog, then calls EditPlotColors and checks its status and the PlotColors
 * fields. OK gives status 0 and takes the choices; Cancel gives -1 and leaves the colours exactly
 * as they were.
 */
#include <gtest/gtest.h>

#include "dialogs/plot_colors_dialog.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/color_names.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

using namespace PlotColorField;

namespace {

// Resets the kit both before and after each test, so a queued script or shown dialog state from
// one test cannot reach the next.
class PlotColorsDialog : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
};

// Compares the ten KTVLT entries, indexed 1 to 10, and then every named colour field, returning
// false at the first entry that differs.
bool Same(const PlotColors& a, const PlotColors& b)
{
    for (int r = 1; r <= 10; ++r)
        if (a.KTVLT(r) != b.KTVLT(r))
            return false;
    return a.KGRID == b.KGRID && a.KFAULT == b.KFAULT && a.KTRAC == b.KTRAC && a.KFBRK == b.KFBRK &&
           a.KBACK == b.KBACK && a.KELEV == b.KELEV && a.KLABL == b.KLABL && a.KSPEC == b.KSPEC &&
           a.KBORE == b.KBORE && a.KRAYS == b.KRAYS && a.KARCS == b.KARCS;
}

} // namespace

TEST_F(PlotColorsDialog, OkWithoutChangesKeepsEveryColour)
{
    PlotColors colors;
    colors.KGRID = 0;  // the first name
    colors.KARCS = 15; // the last
    colors.KTVLT(10) = 0;
    const PlotColors before = colors;
    // Starts at 5 so the check below shows that the call really wrote the status.
    int status = 5;
    KitScriptQueue({"button 1"});
    EditPlotColors(colors, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Same(colors, before));

    // What the lists show: the colour's name.
    WDialogSelect(kDlgPlotColors);
    // List positions are one-based and run one past the colour number, so KTRAC 4 is shown at
    // position 5, which is index 4 of ColorNames.
    int position = 0;
    WDialogGetOption(kColorForTraces, position);
    EXPECT_EQ(ColorNames().at(static_cast<std::size_t>(position - 1)), "Light Blue"); // KTRAC 4
    EXPECT_EQ(ColorNames().size(), 16u);
}

TEST_F(PlotColorsDialog, OkTakesTheChoicesAndCancelNothing)
{
    PlotColors colors;
    colors.KFAULT = 3;
    int status = 5;
    // Position 13 is "Red" (12), grid row 1 position 6 "Cyan" (5).
    KitScriptQueue({"field 1321 13", "cell 1326 1 1 6", "button 1"});
    EditPlotColors(colors, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(colors.KTRAC, 12);
    EXPECT_EQ(colors.KTVLT(1), 5);
    EXPECT_EQ(colors.KTVLT(2), 3);
    EXPECT_EQ(colors.KFAULT, 3);

    const PlotColors before = colors;
    // Edits a field and a grid cell and then presses Cancel (button 2), so status is -1 and
    // nothing typed reaches the colours.
    KitScriptQueue({"field 1130 1", "cell 1326 1 2 1", "button 2"});
    EditPlotColors(colors, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(Same(colors, before));
}
