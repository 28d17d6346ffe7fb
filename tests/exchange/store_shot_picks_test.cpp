#include "exchange/store_shot_picks.h"

#include "survey/spread_storage.h"

#include <gtest/gtest.h>

namespace {

// A five-trace record, receivers 10 m apart from 100 m, y = 2 m, elevation 50 + i.
TraceRecord FiveTraces()
{
    TraceRecord record;
    record.NSAMP = 10;
    record.NTRACE = 5;
    int status = 0;
    AllocTraceRecord(record, status);
    EXPECT_EQ(status, 0);
    record.SAMPINT = 0.25f;
    record.DELAY = -2.0f;
    record.SHOTNUM = 7;
    record.SHOTX = 95.0f;
    record.SHOTY = 1.5f;
    record.SHOTDEPTH = 0.5f;
    record.SHOTELEV = 49.0f;
    record.UPHOLE = 0.3f;
    for (int i = 1; i <= 5; ++i) {
        record.GEOLOC(i) = 100.0f + 10.0f * static_cast<float>(i - 1);
        record.GEOLOCY(i) = 2.0f;
        record.GEOELE(i) = 50.0f + static_cast<float>(i);
        record.IBPICK(i) = 0;
    }
    return record;
}

SpreadShot ShotWithRoom(int capacity)
{
    SpreadShot shot;
    int status = 0;
    AllocShotArrays(shot, capacity, status);
    EXPECT_EQ(status, 0);
    return shot;
}

TEST(StoreShotPicks, OnlyPickedTracesAreStoredWithTimesAndPositions)
{
    TraceRecord record = FiveTraces();
    record.IBPICK(3) = 40;
    record.IBPICK(5) = 48;
    SpreadShot shot = ShotWithRoom(5);
    shot.SYNTIMES(1) = 99.0f; // left alone
    StoreShotPicks(record, shot);

    ASSERT_EQ(shot.pickCount, 2);
    EXPECT_EQ(shot.MapLoc(1), 3);
    EXPECT_EQ(shot.MapLoc(2), 5);
    EXPECT_FLOAT_EQ(shot.OFFSETS(1), 120.0f);
    EXPECT_FLOAT_EQ(shot.OFFSETS(2), 140.0f);
    EXPECT_FLOAT_EQ(shot.TRTIMES(1), 8.0f) << "40 x 0.25 ms after a -2 ms delay";
    EXPECT_FLOAT_EQ(shot.TRTIMES(2), 10.0f);
    EXPECT_FLOAT_EQ(shot.GEOLOCN(1), 2.0f);
    EXPECT_FLOAT_EQ(shot.GEOLOCY(1), 2.0f);
    EXPECT_FLOAT_EQ(shot.GEOLOCZ(2), 55.0f);
    EXPECT_FLOAT_EQ(shot.OFFLINES(1), 0.0f);
    EXPECT_FLOAT_EQ(shot.smallestPick, 120.0f);
    EXPECT_FLOAT_EQ(shot.largestPick, 140.0f);
    EXPECT_FLOAT_EQ(shot.firstReceiverInline, 120.0f);
    EXPECT_FLOAT_EQ(shot.lastReceiverInline, 140.0f) << "the last stored pick, not a stale element";
    EXPECT_FLOAT_EQ(shot.SYNTIMES(1), 99.0f);

    EXPECT_EQ(shot.shotNumber, 7);
    EXPECT_FLOAT_EQ(shot.shotInline, 95.0f);
    EXPECT_FLOAT_EQ(shot.fileShotInline, 95.0f);
    EXPECT_FLOAT_EQ(shot.shotOffline, 1.5f);
    EXPECT_FLOAT_EQ(shot.fileShotOffline, 1.5f);
    EXPECT_FLOAT_EQ(shot.delay, -2.0f);
    EXPECT_FLOAT_EQ(shot.upholeTime, 0.3f);

    // Storing again gives the same shot.
    const float first = shot.TRTIMES(1);
    StoreShotPicks(record, shot);
    EXPECT_EQ(shot.pickCount, 2);
    EXPECT_FLOAT_EQ(shot.TRTIMES(1), first);
}

TEST(StoreShotPicks, NoPickLeavesAnEmptyRange)
{
    TraceRecord record = FiveTraces();
    SpreadShot shot = ShotWithRoom(5);
    StoreShotPicks(record, shot);
    EXPECT_EQ(shot.pickCount, 0);
    EXPECT_FLOAT_EQ(shot.smallestPick, 1e20f);
    EXPECT_FLOAT_EQ(shot.largestPick, -1e20f);
}

TEST(StoreShotPicks, MorePicksThanTheShotHoldsAreNotWrittenPastItsArrays)
{
    TraceRecord record = FiveTraces();
    for (int i = 1; i <= 5; ++i)
        record.IBPICK(i) = 10 * i;
    SpreadShot shot = ShotWithRoom(3);
    StoreShotPicks(record, shot);
    EXPECT_EQ(shot.pickCount, 3);
    EXPECT_FLOAT_EQ(shot.lastReceiverInline, 120.0f);
}

} // namespace
