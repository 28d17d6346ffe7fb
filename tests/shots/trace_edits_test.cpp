// Flipping a shot end for end and removing groups of traces.
#include "shots/trace_edits.h"

#include "kit/kit_testing.h"
#include "shot_record_fixture.h"
#include "shown_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FlipShot, SwapsOnlyTheGeometry)
{
    // One, two and five traces cover the middle trace mapping onto itself and an even count with
    // no middle trace.
    for (const int ntr : {1, 2, 5}) {
        TraceRecord r = SmallRecord(ntr, 4);
        for (int t = 1; t <= ntr; ++t) {
            r.GEOELE(t) = 100.0f + t;
            r.GOFF(t) = -1.0f * t;
            r.GEOLOCY(t) = 0.5f * t;
            r.IBPICK(t) = t;
        }
        FlipShot(r);
        for (int t = 1; t <= ntr; ++t) {
            const int k = ntr + 1 - t;
            // The fixture's positions are 10 x t and its first sample is t, so trace t must now
            // hold trace k's geometry and still its own pick and samples.
            EXPECT_FLOAT_EQ(r.GEOLOC(t), 10.0f * k) << ntr;
            EXPECT_FLOAT_EQ(r.GEOELE(t), 100.0f + k);
            EXPECT_FLOAT_EQ(r.GOFF(t), -1.0f * k);
            EXPECT_FLOAT_EQ(r.GEOLOCY(t), 0.5f * k);
            EXPECT_EQ(r.IBPICK(t), t) << "picks stay with their traces";
            EXPECT_FLOAT_EQ(r.TRACES(1, t), static_cast<float>(t)) << "so do the samples";
        }
    }
}

// asked holds first, last, number and increment as the dialog returns them; noneLeft expects one
// message.
struct RemovalCase {
    int ntr;
    RemoveRange asked;
    std::vector<int> kept; // original trace numbers left, in order; empty = nothing changed
    bool noneLeft;
};

TEST(RemoveTraces, RemovesTheGroupsAndCompactsTheRest)
{
    // Traced: removing 1 trace every 3 from 2 to 9 takes 2, 5 and 8; removing groups of 3 every 5
    // from 1 to 7 takes 1 ... 3 and 6 ... 8. Removing every trace, a first past the last, or an
    // increment of 0 changes nothing, and only removing every trace shows a message.
    const RemovalCase cases[] = {
        {12, {3, 12, 1, 1}, {1, 2}, false},
        {12, {1, 12, 1, 1}, {}, true},
        {10, {2, 9, 1, 3}, {1, 3, 4, 6, 7, 9, 10}, false},
        {10, {1, 7, 3, 5}, {4, 5, 9, 10}, false},
        {10, {1, 10, 1, 1}, {}, true},
        {10, {5, 3, 1, 1}, {}, false},
        {10, {1, 5, 1, 0}, {}, false},
    };
    for (const RemovalCase& c : cases) {
        KitTranscriptClear();
        TraceRecord r = SmallRecord(c.ntr, 3);
        // With trace headers kept, each header's first byte tags its trace so that compaction can
        // be checked.
        r.KEEPSEGY = 1;
        for (int t = 1; t <= c.ntr; ++t) {
            r.IBPICK(t) = 100 + t;
            r.SEGYTRHD(t)[0] = static_cast<unsigned char>(t);
        }
        RemoveRange range;
        // The lambda answers in place of the dialog; returning 0 accepts the values.
        auto ask = [&](int& first, int& last, int& number, int& increment) {
            first = c.asked.first;
            last = c.asked.last;
            number = c.asked.number;
            increment = c.asked.increment;
            return 0;
        };
        const bool removed = RemoveTraces(r, range, ask);
        EXPECT_EQ(removed, !c.kept.empty()) << c.asked.first << " " << c.asked.number;
        EXPECT_EQ(ShownMessages().size(), c.noneLeft ? 1u : 0u);
        if (c.kept.empty()) {
            EXPECT_EQ(r.NTRACE, c.ntr) << "nothing changed";
            continue;
        }
        ASSERT_EQ(r.NTRACE, static_cast<int>(c.kept.size()));
        for (std::size_t l = 0; l < c.kept.size(); ++l) {
            const int t = c.kept[l];
            const int slot = static_cast<int>(l) + 1;
            EXPECT_FLOAT_EQ(r.TRACES(2, slot), static_cast<float>(t));
            EXPECT_EQ(r.IBPICK(slot), 100 + t);
            EXPECT_FLOAT_EQ(r.GEOLOC(slot), 10.0f * t);
            EXPECT_EQ(r.SEGYTRHD(slot)[0], t) << "kept headers follow their traces";
        }
    }
}

TEST(RemoveTraces, ALastBeyondTheRecordIsRememberedAsItsEnd)
{
    // Removing every second trace from 2 to 48 takes 24 of the 48 traces, and the stored last is
    // clipped from 100 to 48.
    TraceRecord r = SmallRecord(48, 3);
    RemoveRange range;
    auto ask = [](int& first, int& last, int& number, int& increment) {
        first = 2;
        last = 100;
        number = 1;
        increment = 2;
        return 0;
    };
    EXPECT_TRUE(RemoveTraces(r, range, ask));
    EXPECT_EQ(range.last, 48);
    EXPECT_EQ(r.NTRACE, 24);
    RemoveRange cancelled;
    // A dialog returning -1 is a cancel: nothing is removed and false is returned.
    EXPECT_FALSE(RemoveTraces(r, cancelled, [](int&, int&, int&, int&) { return -1; }));
    EXPECT_EQ(r.NTRACE, 24);
}

} // namespace
