/*
 * Tests the interrupt poll against a fake event source, a deque of event types that PeekFake hands
 * out one per call. The installed source and the latched interrupt are global, so SetUp clears the
 * queue, installs the fake and resets the latch, and TearDown resets it and removes the source.
 */
#include "support/interrupt_poll.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Global because the event source is a plain function with no context of its own.
std::deque<int> fakeQueue;

// Zeroes the event and the type on every call, so an empty queue reports type 0. Otherwise it pops
// one type and sets value1 to 42, which marks a record that came from the queue.
void PeekFake(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = 0;
    if (!fakeQueue.empty()) {
        type = fakeQueue.front();
        event.value1 = 42;
        fakeQueue.pop_front();
    }
}

class InterruptPoll : public ::testing::Test {
  protected:
    void SetUp() override
    {
        fakeQueue.clear();
        SetInterruptEventSource(PeekFake);
        PollInterrupt(true);
    }
    void TearDown() override
    {
        // Resets while the fake is still installed and only then removes the source.
        PollInterrupt(true);
        SetInterruptEventSource(nullptr);
    }
};

} // namespace

TEST_F(InterruptPoll, PushButtonLatchesUntilReset)
{
    const int key = 1, pushButton = 3, mouseMove = 6;
    // Trace: poll 1 takes a mouse move (false), poll 2 the key (false), poll 3 the push button and
    // latches, poll 4 the last mouse move yet stays true.
    fakeQueue = {mouseMove, key, pushButton, mouseMove};
    EXPECT_FALSE(PollInterrupt(false));
    EXPECT_FALSE(PollInterrupt(false)) << "other events are ignored";
    EXPECT_TRUE(PollInterrupt(false));
    EXPECT_TRUE(PollInterrupt(false)) << "stays set";
    EXPECT_TRUE(PollInterrupt(false)) << "stays set with an empty queue";
    EXPECT_TRUE(fakeQueue.empty()) << "one event per poll";
    EXPECT_FALSE(PollInterrupt(true));
    EXPECT_FALSE(PollInterrupt(false));
}

TEST_F(InterruptPoll, ResetTakesNoEventAndIntoHandsTheEventOver)
{
    fakeQueue = {3};
    int type = -1;
    EventRecord event;
    // A reset takes no event: type is set to 0 and the queue keeps its one entry for the next
    // poll.
    EXPECT_FALSE(PollInterruptInto(true, type, event));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(fakeQueue.size(), 1u);
    EXPECT_TRUE(PollInterruptInto(false, type, event));
    EXPECT_EQ(type, 3);
    EXPECT_EQ(event.value1, 42);
}
