// The pointer: shapes and warping.
#include "kit_test_fixture.h"

using CursorTest = KitTest;

TEST_F(CursorTest, ShapeAndPositionAreKept)
{
    OpenMain();
    WCursorShape(1);
    WCursorShape(8);
    EXPECT_EQ(KitCursorShapeLast(), 8);
    // The position is recorded for KitCursorPositionLast, yet warping posts no event, so the queue
    // stays empty.
    WCursorSetPosition(2500, 7500);
    int x = 0;
    int y = 0;
    KitCursorPositionLast(x, y);
    EXPECT_EQ(x, 2500);
    EXPECT_EQ(y, 7500);
    EXPECT_TRUE(DrainEvents().empty()) << "warping the pointer is no move";
}
