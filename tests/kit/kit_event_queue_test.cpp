// The event queue: enabling, nesting, peeking, coalescing, timers.
#include "kit_test_fixture.h"

#include <chrono>
#include <thread>

namespace {

// Builds a record with just the window and the first value set, which are the only fields these
// tests post or check.
EventRecord At(int win, int value1)
{
    EventRecord e;
    e.win = win;
    e.value1 = value1;
    return e;
}

} // namespace

using EventQueueTest = KitTest;

TEST_F(EventQueueTest, ReleaseIsReportedOnlyWhileEnabled)
{
    OpenMain();
    RunScript("down 5000 5000");
    RunScript("up 5000 5000");
    // Releases are not enabled yet, so the scripted "up" is dropped and only the press reaches the
    // queue.
    std::vector<Posted> off = DrainEvents();
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].type, MouseButDown);

    WEventTypeEnable(MouseButUp, true);
    RunScript("click 5000 5000");
    std::vector<Posted> on = DrainEvents();
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[1].type, MouseButUp);
    EXPECT_EQ(on[1].e.value1, 1);
    // A scripted click is released 50 ms after the press.
    EXPECT_EQ(on[1].e.time - on[0].e.time, 50);
}

TEST_F(EventQueueTest, DisablingDropsWhatIsQueuedOfThatType)
{
    WEventTypeEnable(MouseButUp, true);
    KitPostEvent(MouseButUp, At(0, 1));
    KitPostEvent(MenuSelect, At(0, 40007));
    // Turning a type off also removes the release already queued, so the menu selection is the
    // only event left to drain.
    WEventTypeEnable(MouseButUp, false);
    std::vector<Posted> left = DrainEvents();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].type, MenuSelect);
}

TEST_F(EventQueueTest, NestedWaitGetsTheNextQueuedEvent)
{
    KitPostEvent(MenuSelect, At(0, 40001));
    KitPostEvent(KeyPressed, At(0, 'A'));
    KitPostEvent(MenuSelect, At(0, 40002));
    int type = 0;
    EventRecord outer;
    // Waits take events in the order they were posted, so the first wait gets 40001.
    WEventWait(type, outer);
    ASSERT_EQ(outer.value1, 40001);
    // The handler of the first event runs its own loop on the same queue.
    EventRecord inner;
    WEventWait(type, inner);
    EXPECT_EQ(type, KeyPressed);
    EXPECT_EQ(inner.value1, 'A');
    WEventWait(type, outer);
    EXPECT_EQ(outer.value1, 40002);
}

TEST_F(EventQueueTest, PeekReturnsNothingWhenEmpty)
{
    // Both outputs start non-zero so the checks show that a peek on an empty queue overwrites them
    // with zero.
    int type = -1;
    EventRecord e = At(3, 3);
    WEventPeek(type, e);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(e.win, 0);
}

TEST_F(EventQueueTest, ConsecutiveMovesOfOneWindowCoalesce)
{
    // Moves are only queued once enabled; a and b are back to back for window 0 and merge into one
    // carrying the later x of 200, while window 1's move stays separate.
    WEventTypeEnable(MouseMove, true);
    EventRecord a = At(0, 0);
    a.x = 100;
    EventRecord b = At(0, 0);
    b.x = 200;
    EventRecord other = At(1, 0);
    KitPostEvent(MouseMove, a);
    KitPostEvent(MouseMove, b);
    KitPostEvent(MouseMove, other);
    std::vector<Posted> moves = DrainEvents();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].e.x, 200);
    EXPECT_EQ(moves[1].e.win, 1);
}

TEST_F(EventQueueTest, TimerTicksUntilStopped)
{
    WEventTimer(5, 1);
    int type = 0;
    EventRecord e;
    WEventWait(type, e);
    EXPECT_EQ(type, TimerExpired);
    EXPECT_EQ(e.value1, 1);
    // A period of zero stops timer 1; draining drops ticks already queued, so the later peek finds
    // nothing new.
    WEventTimer(0, 1);
    DrainEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    WEventPeek(type, e);
    EXPECT_EQ(type, 0);
}

TEST_F(EventQueueTest, AComputationPollingWithoutPauseStillSeesTheSystemsEvents)
{
    // A tight loop of peeks (one a trace) must still let timers and windows through.
    WEventTimer(5, 2);
    int type = 0;
    EventRecord e;
    // The deadline ends the loop if no tick ever comes, so the test fails instead of spinning
    // forever.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (type != TimerExpired && std::chrono::steady_clock::now() < giveUp)
        WEventPeek(type, e);
    // Stopping timer 2 here keeps it from posting further ticks after the loop.
    WEventTimer(0, 2);
    EXPECT_EQ(type, TimerExpired);
    EXPECT_EQ(e.value1, 2);
}
