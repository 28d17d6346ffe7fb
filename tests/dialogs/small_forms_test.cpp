// The small forms that no command opens and the image-size dialog, driven through their
// dialogs by scripted events: OK reads back, Cancel changes nothing, the choice of the
// four-value form enables its values, and the image's width and height keep the aspect.
#include <gtest/gtest.h>

#include "dialogs/image_size_dialog.h"
#include "dialogs/small_forms.h"
#include "kit/kit.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

// Each test starts and ends with KitTestReset, so script events, transcript lines and dialog state
// cannot carry from one test to the next; the program's dialogs are registered after the reset.
class SmallForms : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
};

TEST_F(SmallForms, CheckBoxesAreReadBackOnOkOnly)
{
    bool a = true;
    bool b = false;
    bool c = true;
    // 99 is neither of the statuses these forms return here (0 and -1), so a call that never wrote
    // status would fail both kinds of check.
    int status = 99;
    // The queued events are used by the next dialog call: two checks are set, then button 2 ends
    // it, and the expectations show this as a cancel with status -1 and a, b still true, false.
    KitScriptQueue({"check 1441 0", "check 1442 1", "button 2"});
    AskTwoOptions(a, b, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    // The same events ended by button 1 give status 0, and the set states are read back, so a
    // becomes false and b true.
    KitScriptQueue({"check 1441 0", "check 1442 1", "button 1"});
    AskTwoOptions(a, b, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);

    // a and b keep what the previous OK stored, so this form opens with {false, true, true}, and a
    // bare OK must return exactly that.
    KitScriptQueue({"button 1"});
    AskThreeOptions(a, b, c, status);
    EXPECT_EQ(status, 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments; one array comparison reports all three flags together.
    EXPECT_EQ((std::array{a, b, c}), (std::array{false, true, true})) << "shown as given";
    // From {false, true, true}, one check is cleared and another set, giving {true, true, false};
    // the second flag, never touched, stays true.
    KitScriptQueue({"check 1443 0", "check 1441 1", "button 1"});
    AskThreeOptions(a, b, c, status);
    EXPECT_EQ((std::array{a, b, c}), (std::array{true, true, false}));
    // A cancel after a change must keep the {true, true, false} stored by the previous OK.
    KitScriptQueue({"check 1442 0", "button 2"});
    AskThreeOptions(a, b, c, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ((std::array{a, b, c}), (std::array{true, true, false}));
}

TEST_F(SmallForms, TwoValuesAreReadBackOnOkOnly)
{
    int first = 3;
    int second = -7;
    int status = 99;
    // The typed 11 is dropped by the cancel, so first keeps 3.
    KitScriptQueue({"field 1447 11", "button 2"});
    AskTwoValues(first, second, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(first, 3);
    // Only one field is typed; OK must still return first as it was shown (3), not blank or zero.
    KitScriptQueue({"field 1448 12", "button 1"});
    AskTwoValues(first, second, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 12);
}

// Each row opens the four-value form at a starting mode, clicks choices, presses OK, and then
// checks the mode written back and which value fields were left enabled.
TEST_F(SmallForms, TheChoiceEnablesItsValuesAndFollowsTheUser)
{
    using namespace SmallFormField;
    // Field states of the four values (1 enabled, 0 disabled) after the clicks, and the
    // mode OK reads.
    const struct {
        int mode;
        std::vector<std::string> clicks;
        std::array<int, 4> states;
        // Rows with mode 0 and 9 show that a starting mode below the three choices opens on the
        // first and one above opens on the last, and OK writes that choice back (1 and 3).
        int modeAfter;
    } cases[] = {
        {0, {}, {1, 0, 0, 0}, 1},
        {1, {}, {1, 0, 0, 0}, 1},
        {2, {}, {0, 1, 0, 0}, 2},
        {3, {}, {0, 0, 1, 1}, 3},
        {9, {}, {0, 0, 1, 1}, 3},
        {1, {"radio 1445"}, {0, 1, 0, 0}, 2},
        {1, {"radio 1446"}, {0, 0, 1, 1}, 3},
        {3, {"radio 1444"}, {1, 0, 0, 0}, 1},
        {2, {"radio 1446", "radio 1445"}, {0, 1, 0, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        int mode = c.mode;
        // Distinct starting values would show a field read back into the wrong slot.
        std::array<int, 4> values = {1, 2, 3, 4};
        int status = 99;
        std::vector<std::string> script = c.clicks;
        // Every row's clicks end with button 1, so the form always closes with OK.
        script.push_back("button 1");
        KitScriptQueue(script);
        AskModeAndFourValues(mode, values[0], values[1], values[2], values[3], status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(mode, c.modeAfter);
        EXPECT_EQ(values, (std::array{1, 2, 3, 4}));
        // The states are read after the dialog has returned, so this relies on the kit keeping the
        // closed dialog's field states readable once it is selected by its resource id.
        WDialogSelect(kDlgModeAndFourValues);
        const std::array<int, 4> states = {
            KitDialogFieldStateOf(kFirstValue), KitDialogFieldStateOf(kSecondValue),
            KitDialogFieldStateOf(kThirdValue), KitDialogFieldStateOf(kFourthValue)};
        EXPECT_EQ(states, c.states);
    }
}

TEST_F(SmallForms, FourValuesAreReadBackOnOkAndCancelKeepsEverything)
{
    int mode = 3;
    std::array<int, 4> values = {1, 2, 3, 4};
    int status = 99;
    // Two values are typed, the choice is switched, and another value is typed; button 2 then
    // cancels, so mode 3 and {1, 2, 3, 4} must both survive.
    KitScriptQueue({"field 1449 30", "field 1450 40", "radio 1444", "field 1447 10", "button 2"});
    AskModeAndFourValues(mode, values[0], values[1], values[2], values[3], status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(values, (std::array{1, 2, 3, 4}));
    // The same events with OK: the mode becomes 1, and the third and fourth values keep the typed
    // 30 and 40 although switching the choice disabled their fields.
    KitScriptQueue({"field 1449 30", "field 1450 40", "radio 1444", "field 1447 10", "button 1"});
    AskModeAndFourValues(mode, values[0], values[1], values[2], values[3], status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(values, (std::array{10, 2, 30, 40})) << "the disabled values are read back too";
}

// Starting modes -1 and 7 open on 1 and 4, the nearest ends of the four choices; 2 and 4 stay as
// they are.
TEST_F(SmallForms, ModeAndTwoValuesChecksTheNearestOfFourChoices)
{
    const struct {
        int mode;
        std::vector<std::string> script;
        int status;
        int modeAfter;
        int firstAfter;
    } cases[] = {
        {-1, {"button 1"}, 0, 1, 5},
        {2, {"button 1"}, 0, 2, 5},
        {4, {"button 1"}, 0, 4, 5},
        {7, {"button 1"}, 0, 4, 5},
        {1, {"radio 1453", "field 1447 8", "button 1"}, 0, 3, 8},
        {1, {"radio 1453", "field 1447 8", "button 2"}, -1, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        int mode = c.mode;
        int first = 5;
        int second = 6;
        int status = 99;
        KitScriptQueue(c.script);
        AskModeAndTwoValues(mode, first, second, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(mode, c.modeAfter);
        EXPECT_EQ(first, c.firstAfter);
        // No row types into the second field, so it stays 6 whether the form is confirmed or
        // cancelled.
        EXPECT_EQ(second, 6);
    }
}

// Each row sets an aspect and a size, types one field or picks an aspect, and presses OK; the
// other side is then recomputed and the fraction dropped.
TEST_F(SmallForms, ImageSizeKeepsWidthAndHeightInTheAspect)
{
    using namespace SmallFormField;
    // Whole pixels, the quotient cut: odd sizes lose the fraction.
    const struct {
        int aspect;
        int width;
        int height;
        std::vector<std::string> typed;
        int widthAfter;
        int heightAfter;
    } cases[] = {
        {kImageAspect4By3, 1024, 768, {"field 1465 800"}, 800, 600},
        {kImageAspect4By3, 1024, 768, {"field 1465 801"}, 801, 600},
        {kImageAspect4By3, 1024, 768, {"field 1465 1023"}, 1023, 767},
        {kImageAspect4By3, 1024, 768, {"field 1465 3"}, 3, 2},
        {kImageAspect4By3, 1024, 768, {"field 1466 600"}, 800, 600},
        {kImageAspect4By3, 1024, 768, {"field 1466 601"}, 801, 601},
        {kImageAspect4By3, 1024, 768, {"field 1466 7"}, 9, 7},
        {kImageAspect16By9, 1280, 720, {"field 1465 1920"}, 1920, 1080},
        {kImageAspect16By9, 1280, 720, {"field 1465 1921"}, 1921, 1080},
        {kImageAspect16By9, 1280, 720, {"field 1465 15"}, 15, 8},
        {kImageAspect16By9, 1280, 720, {"field 1466 1081"}, 1921, 1081},
        {kImageAspect16By9, 1280, 720, {"field 1466 1"}, 1, 1},
        // Another aspect fits the height to the width.
        {kImageAspect4By3, 1024, 768, {"radio 1464"}, 1024, 576},
        {kImageAspect4By3, 1025, 768, {"radio 1464"}, 1025, 576},
        {kImageAspect16By9, 1366, 768, {"radio 1463"}, 1366, 1024},
        {kImageAspect16By9, 1366, 768, {"radio 1463", "radio 1464"}, 1366, 768},
        // Passing through a field without changing it leaves a pair set apart as it is.
        {kImageAspect4By3, 800, 500, {"field 1465 800", "field 1466 500"}, 800, 500},
        // The widest sizes saturate instead of wrapping round.
        {kImageAspect16By9, 1280, 720, {"field 1466 2147483647"}, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front());
        ImageSizeSettings settings;
        settings.aspect = c.aspect;
        settings.width = c.width;
        settings.height = c.height;
        int status = 99;
        std::vector<std::string> script = c.typed;
        script.push_back("button 1");
        KitScriptQueue(script);
        AskImageSize(settings, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(settings.width, c.widthAfter);
        EXPECT_EQ(settings.height, c.heightAfter);
        // Besides reading back, OK must leave the image-size dialog closed.
        EXPECT_FALSE(KitDialogShown(kDlgImageSize));
    }
}

// The first loop checks only colourBits after each script; the second part follows one settings
// object across three calls.
TEST_F(SmallForms, ImageSettingsAreReadBackOnOkOnly)
{
    // The colour depth shows as one of four choices (below 2, 4, 8, other); OK stores the
    // choice's depth, and a true colour left chosen keeps its number.
    const struct {
        int colourBits;
        std::vector<std::string> script;
        int colourBitsAfter;
    } cases[] = {
        {0, {"button 1"}, 1},
        {4, {"button 1"}, 4},
        {2, {"button 1"}, 2},
        {16, {"button 1"}, 16},
        {8, {"radio 1462", "button 1"}, 24},
        {16, {"radio 1460", "button 1"}, 4},
        {24, {"radio 1459", "button 2"}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colourBits);
        ImageSizeSettings settings;
        settings.colourBits = c.colourBits;
        int status = 99;
        KitScriptQueue(c.script);
        AskImageSize(settings, status);
        EXPECT_EQ(settings.colourBits, c.colourBitsAfter);
    }

    // A default ImageSizeSettings is 4:3 at 1024 by 768, as the checks after the cancel show.
    ImageSizeSettings settings;
    settings.format = 2;
    int status = 99;
    KitScriptQueue({"button 1"});
    AskImageSize(settings, status);
    EXPECT_EQ(settings.format, 2);
    KitScriptQueue({"radio 1458", "radio 1464", "field 1465 640", "button 2"});
    AskImageSize(settings, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(settings.format, 2);
    EXPECT_EQ(settings.aspect, kImageAspect4By3);
    EXPECT_EQ(settings.width, 1024);
    EXPECT_EQ(settings.height, 768);
    // The same events with OK store format 3 and the other aspect, and the typed width 640 gives
    // 640 x 9 / 16 = 360.
    KitScriptQueue({"radio 1458", "radio 1464", "field 1465 640", "button 1"});
    AskImageSize(settings, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(settings.format, 3);
    EXPECT_EQ(settings.aspect, kImageAspect16By9);
    EXPECT_EQ(settings.width, 640);
    EXPECT_EQ(settings.height, 360);
}

} // namespace
