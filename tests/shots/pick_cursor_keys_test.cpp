/*
 * Tests the pick cursor's key handling and its drawing position. MovePickCursor moves a cursor
 * held as sample and trace one step in the direction the key means for the display: a vertical
 * display steps samples with Up and Down and traces with Left and Right, and a horizontal one
 * swaps them. Each move also rewrites the cursor's world words, trace coordinate and time, which
 * PickCursorWindowPoint turns into a window point through the frame. The pick window's half height
 * both sets page steps and snapping and shrinks or grows by a tenth.
 */
#include "shots/pick_cursor_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "shot_record_fixture.h"
#include "support/plot_frames.h"
#include "tracefiles/real_to_int.h"

namespace {

using Key = PickCursorKey;

// One table row: display orientation, key, cursor before, whether MovePickCursor reports a move,
// and the cursor after.
struct Move {
    const char* what;
    bool vertical;
    Key key;
    int trace, sample; // before
    bool moved;
    int traceAfter, sampleAfter;
};

// Ten traces of 1000 samples at 0.5 ms after a 2 ms delay; trace 4 picked at sample 120,
// the pick window 50 samples either side of the cursor.
TEST(PickCursorKeys, EachKeyMovesOneStepInTheDisplaysOrientationWithinTheRecord)
{
    // Page steps are the 50-sample half height: 51 goes to 1 and 949 to 999, while 50 and 950 stay
    // put. The snaps are 49 samples from the pick at 120; 170 is 50 away and keeps its sample.
    const Move moves[] = {
        {"up in a vertical display", true, Key::Up, 3, 100, true, 3, 99},
        {"up at sample 1", true, Key::Up, 3, 1, false, 3, 1},
        {"down at the last sample", true, Key::Down, 3, 1000, false, 3, 1000},
        {"left at trace 1", true, Key::Left, 1, 100, false, 1, 100},
        {"right at the last trace", true, Key::Right, 10, 100, false, 10, 100},
        {"right onto a trace without a pick", true, Key::Right, 1, 10, true, 2, 10},
        {"up in a horizontal display", false, Key::Up, 3, 100, true, 2, 100},
        {"up at trace 1", false, Key::Up, 1, 100, false, 1, 100},
        {"down at the last trace", false, Key::Down, 10, 100, false, 10, 100},
        {"left at sample 1", false, Key::Left, 3, 1, false, 3, 1},
        {"right to the next sample", false, Key::Right, 3, 999, true, 3, 1000},
        {"page up", true, Key::PageUp, 3, 51, true, 3, 1},
        {"page up at the half height", true, Key::PageUp, 3, 50, false, 3, 50},
        {"page down", false, Key::PageDown, 3, 949, true, 3, 999},
        {"page down at the last page", false, Key::PageDown, 3, 950, false, 3, 950},
        // Onto the picked trace: within the half height it snaps to the pick, at it not.
        {"snaps to a pick below", true, Key::Right, 3, 71, true, 4, 120},
        {"snaps to a pick above", true, Key::Left, 5, 169, true, 4, 120},
        {"too far from the pick", true, Key::Left, 5, 170, true, 4, 170},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        // A fresh record for each row, so one move cannot affect the next.
        TraceRecord r = SmallRecord(10, 1000, 0.5f, 2.0f);
        r.IBPICK(4) = 120;
        TRPARMS params;
        params.vertical = m.vertical ? kTrue32 : kFalse32;
        PickCursor cursor{m.sample, m.trace};
        CursorWords words;
        words.traceCoord = static_cast<float>(m.trace);
        // A sample's time is sample × 0.5 + 2 ms, so sample 100 gives 52 ms.
        words.time = static_cast<float>(m.sample) * 0.5f + 2.0f;
        EXPECT_EQ(MovePickCursor(m.key, r, params, 50, cursor, words), m.moved);
        EXPECT_EQ(cursor.Trace, m.traceAfter);
        EXPECT_EQ(cursor.Sample, m.sampleAfter);
        // The world words follow the cursor.
        EXPECT_FLOAT_EQ(words.traceCoord, static_cast<float>(m.traceAfter));
        EXPECT_FLOAT_EQ(words.time, static_cast<float>(m.sampleAfter) * 0.5f + 2.0f);
    }
}

TEST(PickCursorKeys, ATraceStepByPositionTakesTheTracesPosition)
{
    TraceRecord r = SmallRecord(10, 100);
    TRPARMS params;
    params.byPosition = kTrue32;
    PickCursor cursor{10, 3};
    CursorWords words;
    words.traceCoord = 30;
    EXPECT_TRUE(MovePickCursor(Key::Right, r, params, 50, cursor, words));
    // Trace 4's coordinate is its position, 40, not its number.
    EXPECT_EQ(words.traceCoord, 40.0f);
}

TEST(PickCursorKeys, ThePointerGoesWhereTheCursorIsDrawn)
{
    GraphFrame frame;
    frame.XORIG = 1.0f;
    frame.YORIG = 0.5f;
    frame.XLEN = 1.0f;
    frame.YLEN = 1.0f;
    frame.XSTEP = 2.0f;   // traces across
    frame.YSTEP = -50.0f; // time down
    frame.NXINT = 5;
    frame.NYINT = 6;
    FrameCoefficients(frame);
    CursorWords words;
    words.traceCoord = 3.0f;
    words.time = 125.0f;
    // Vertical display: across the page by trace, down it by time; horizontal: swapped.
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        TRPARMS params;
        params.vertical = vertical ? kTrue32 : kFalse32;
        const float across = vertical ? 3.0f : 125.0f;
        const float down = vertical ? 125.0f : 3.0f;
        int x = 0;
        int y = 0;
        PickCursorWindowPoint(words, frame, params, x, y);
        // The frame origin offsets 1.0 and 0.5 are added to the page coordinates. Window x is
        // scaled by 1000, and window y by 1250 counted down from 10000, so y grows as the page y
        // falls.
        EXPECT_EQ(x, NintToInt32((1.0f + WorldToPageX(across, frame)) * 1000.0f));
        EXPECT_EQ(y, NintToInt32(10000.0f - (0.5f + WorldToPageY(down, frame)) * 1250.0f));
    }
}

TEST(PickCursorKeys, ThePickWindowShrinksAndGrowsByATenthWithinItsSizes)
{
    std::vector<int> contracted;
    int n = 50;
    while (ContractPickWindow(n))
        contracted.push_back(n);
    // The list matches n − n / 10 in integers, such as 37 − 3 = 34. The step below 22 is refused.
    EXPECT_EQ(contracted, (std::vector<int>{45, 41, 37, 34, 31, 28, 26, 24, 22}));

    std::vector<int> enlarged;
    n = 50;
    while (EnlargePickWindow(n, 1000))
        enlarged.push_back(n);
    // The list matches n + n / 10 in integers, such as 94 + 9 = 103, until a step past 343 is
    // refused for the limit of 1000.
    EXPECT_EQ(enlarged, (std::vector<int>{55,  60,  66,  72,  79,  86,  94,  103, 113, 124, 136,
                                          149, 163, 179, 196, 215, 236, 259, 284, 312, 343}));
    n = 100;
    // Refused, and n is left as it was.
    EXPECT_FALSE(EnlargePickWindow(n, 300));
    EXPECT_EQ(n, 100);
}

} // namespace
