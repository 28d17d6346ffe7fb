// The pad prompt and the trace-window prompt, driven through their dialogs by scripted
// events: the second value follows the first while the user types, and OK is refused
// (with the message) until the values make sense.
#include <gtest/gtest.h>

#include "dialogs/pad_prompt.h"
#include "dialogs/trace_window_prompt.h"
#include "kit/kit.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

#include <string>
#include <vector>

namespace {

class PadAndWindowPrompts : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // A fresh kit with the script queued, and a Cancel behind it: a refused OK that should
    // have been taken ends the prompt instead of leaving it waiting for the user.
    static void Queue(std::vector<std::string> script)
    {
        KitTestReset();
        RegisterProgramDialogs();
        script.push_back("button 2");
        KitScriptQueue(script);
    }

    // What a field still shows after the prompt returned.
    static int IntegerIn(int dialog, int field)
    {
        WDialogSelect(dialog);
        int value = 0;
        WDialogGetInteger(field, value);
        return value;
    }
    static float RealIn(int dialog, int field)
    {
        WDialogSelect(dialog);
        float value = 0;
        WDialogGetReal(field, value);
        return value;
    }
};

const std::string kPadMessage = "Number to pad must be greater than zero";

TEST_F(PadAndWindowPrompts, PadFieldsFollowEachOtherAndANegativeNumberIsRefused)
{
    const struct {
        int start;
        int number;
        std::vector<std::string> script;
        int status;
        int numberAfter;
        int shownTotal;
        std::vector<std::string> messages;
    } cases[] = {
        {24, 0, {"button 1"}, 0, 0, 24, {}},
        {24, 0, {"field 1431 6", "button 1"}, 0, 6, 30, {}},
        {24, 5, {"field 1432 40", "button 1"}, 0, 16, 40, {}},
        // Typing the total then the number: the last one typed rules.
        {10, 0, {"field 1432 15", "field 1431 2", "button 1"}, 0, 2, 12, {}},
        {24, 2, {"field 1431 -2", "button 1", "field 1431 3", "button 1"}, 0, 3, 27, {kPadMessage}},
        {24, 2, {"field 1432 20", "button 1", "button 2"}, -1, 2, 20, {kPadMessage}},
        {24, 2, {"field 1431 0", "button 1"}, 0, 0, 24, {}},
        {24, 2, {"field 1431 9", "button 2"}, -1, 2, 33, {}},
        // A total beyond the largest integer saturates instead of wrapping round.
        {2147483000, 0, {"field 1431 1000", "button 2"}, -1, 0, 2147483647, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.front());
        int number = c.number;
        int status = 99;
        Queue(c.script);
        AskTracesToPad(c.start, number, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(number, c.numberAfter);
        EXPECT_EQ(IntegerIn(kDlgTracesToPad, PromptField::kTracesAfterPadding), c.shownTotal);
        EXPECT_EQ(ShownMessages(), c.messages);
        EXPECT_FALSE(KitDialogShown(kDlgTracesToPad));
    }
}

TEST_F(PadAndWindowPrompts, TraceWindowKeepsSamplesAndTimeInStep)
{
    // Samples typed give samples x interval; a time typed gives the nearest whole number
    // of intervals, halves away from zero.
    const struct {
        float interval;
        std::string typed;
        int samples;
        float time;
    } cases[] = {
        {0.25f, "field 1435 100", 100, 25.0f},  {0.25f, "field 1436 10.1", 40, 10.1f},
        {0.5f, "field 1436 10.25", 21, 10.25f}, {0.5f, "field 1436 10.2", 20, 10.2f},
        {0.125f, "field 1436 0.05", 0, 0.05f},  {2.0f, "field 1435 7", 7, 14.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int first = 1;
        int last = 24;
        int samples = 8;
        int status = 99;
        Queue({c.typed, "button 1"});
        AskTraceWindow(first, last, 24, c.interval, samples, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(samples, c.samples);
        EXPECT_EQ(IntegerIn(kDlgTraceWindow, PromptField::kWindowSamples), c.samples);
        EXPECT_FLOAT_EQ(RealIn(kDlgTraceWindow, PromptField::kWindowTimeMs), c.time);
    }
}

const std::string kBeforeFirst = "Last trace must be greater than or equal to first trace";
const std::string kBeyondCount = "Last trace must be less than or equal to number of traces";

TEST_F(PadAndWindowPrompts, TraceWindowRefusesALastTraceOutsideTheRecord)
{
    const struct {
        int last;
        std::vector<std::string> script;
        int status;
        int firstAfter;
        int lastAfter;
        std::vector<std::string> messages;
    } cases[] = {
        // A last trace below 1 opens as the number of traces.
        {0, {"button 1"}, 0, 1, 24, {}},
        {-3, {"button 1"}, 0, 1, 24, {}},
        {12, {"field 1433 12", "button 1"}, 0, 12, 12, {}},
        {12,
         {"field 1433 10", "field 1434 5", "button 1", "field 1434 10", "button 1"},
         0,
         10,
         10,
         {kBeforeFirst}},
        {12, {"field 1434 25", "button 1", "field 1434 24", "button 1"}, 0, 1, 24, {kBeyondCount}},
        {12,
         {"field 1434 30", "button 1", "field 1433 40", "button 1", "button 2"},
         -1,
         1,
         12,
         {kBeyondCount, kBeforeFirst}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.front());
        int first = 1;
        int last = c.last;
        int samples = 8;
        int status = 99;
        Queue(c.script);
        AskTraceWindow(first, last, 24, 0.5f, samples, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(first, c.firstAfter);
        EXPECT_EQ(last, c.lastAfter);
        EXPECT_EQ(samples, 8);
        EXPECT_EQ(ShownMessages(), c.messages);
        EXPECT_FALSE(KitDialogShown(kDlgTraceWindow));
    }
}

} // namespace
