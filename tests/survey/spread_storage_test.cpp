/*
 * Exercises the spread storage routines: allocating, releasing, copying and growing a spread's
 * shot array, CALCFLAG and reciprocal cubes, and each shot's pick arrays. MakeSpread builds the
 * usual input with values derived from the shot and pick numbers, so a test can tell that data
 * survived. Status is passed by reference; several tests start it at an odd value to prove that a
 * call doing nothing leaves it as it was.
 */
#include <gtest/gtest.h>

#include "survey/spread_storage.h"

namespace {

// A spread of n shots whose shot i has i + 1 picks with recognisable values.
Spread MakeSpread(int n, int layers, bool cubes)
{
    Spread s;
    s.layerCount = layers;
    s.recipCubesInUse = cubes;
    int status = 0;
    // layerCount and recipCubesInUse are set first because AllocSpread reads them to decide
    // whether to make the cubes.
    AllocSpread(s, n, status);
    EXPECT_EQ(status, 0);
    s.shotCount = n;
    for (int i = 1; i <= n; ++i) {
        SpreadShot& shot = s.shots(i);
        shot.pickCount = i + 1;
        shot.shotNumber = 100 + i;
        shot.tracePath = "C:\\DATA\\SHOT" + std::to_string(i) + ".SG2";
        shot.delay = 2.5f;
        AllocShotArrays(shot, shot.pickCount, status);
        for (int k = 1; k <= shot.pickCount; ++k) {
            shot.OFFSETS(k) = 10.0f * k;
            // Shot 2, pick 3, for example, gets offset 30 and time 2 + 1.5 = 3.5.
            shot.TRTIMES(k) = i + 0.5f * k;
            shot.MapLoc(k) = k;
            // Only the first pick is masked, with -1 as the true value.
            shot.LMASK(k) = k == 1 ? -1 : 0;
        }
        // Odd shots are flagged -1 and even ones 0, so shot 1 gives -1 and shot 2 gives 0.
        s.CALCFLAG(i) = i % 2 ? -1 : 0;
    }
    return s;
}

TEST(AllocSpread, NothingForNoShotsAndStatusUntouched)
{
    // Zero and negative counts both allocate nothing and leave status at the 77 passed in.
    for (int n : {0, -3}) {
        Spread s;
        int status = 77;
        AllocSpread(s, n, status);
        EXPECT_EQ(status, 77);
        EXPECT_FALSE(s.shots.Allocated());
        EXPECT_FALSE(s.CALCFLAG.Allocated());
    }
}

TEST(AllocSpread, ClearsShotsAndMakesCubesOnlyWhenDue)
{
    struct Case {
        int layers;
        bool flag;
        bool cubes;
    };
    // The cubes are made only when there are layers and the flag is set; zero layers with the flag
    // set gives none.
    for (Case c : {Case{0, true, false}, Case{2, false, false}, Case{2, true, true}}) {
        Spread s;
        s.layerCount = c.layers;
        s.recipCubesInUse = c.flag;
        int status = -5;
        AllocSpread(s, 3, status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(s.shots.Extent(), 3);
        EXPECT_EQ(s.CALCFLAG.Extent(), 3);
        const SpreadShot& shot = s.shots(2);
        EXPECT_EQ(shot.pickCount, 0);
        EXPECT_TRUE(shot.tracePath.empty());
        EXPECT_FALSE(shot.hidden);
        EXPECT_FALSE(shot.GEOLOCE.Allocated());
        EXPECT_FALSE(shot.forwardStarts.Allocated());
        EXPECT_EQ(s.RECIP.Allocated(), c.cubes);
        EXPECT_EQ(s.KOLOR.Allocated(), c.cubes);
        if (c.cubes) {
            // 3 shots x 3 shots x 2 layers = 18 entries, and KOLOR(3, 3, 2) is the last element,
            // cleared to 0.
            EXPECT_EQ(s.XYVALUES.size(), 18u);
            EXPECT_EQ(s.KOLOR(3, 3, 2), 0);
        }
    }
}

// A large spread's shot array, CALCFLAG and cubes are cleared and share one kept block,
// which the next spread of that size takes again once the first is released, as each load
// over an open project does (no fresh memory); a small spread's arrays are its own.
TEST(AllocSpread, AReleasedSpreadsArraysServeTheNextSpreadOfItsSize)
{
    // 400 shots is large enough for the kept block. Shot 400's number is 100 + 400 = 500, and its
    // CALCFLAG is 0 because 400 is even.
    Spread first = MakeSpread(400, 2, true);
    EXPECT_EQ(first.shots(400).shotNumber, 500);
    EXPECT_EQ(first.CALCFLAG(400), 0);
    EXPECT_EQ(first.RECIP(400, 400, 2), 0.0f);
    EXPECT_EQ(first.KOLOR(1, 400, 2), 0);
    const void* shots = first.shots.data();
    const void* flags = first.CALCFLAG.data();
    const void* recip = first.RECIP.data();
    const void* kolor = first.KOLOR.data();
    // Values are written before the release so that the clearing of the reused memory can be
    // checked.
    first.RECIP(3, 2, 1) = 7.5f;
    first.CALCFLAG(2) = -1;
    int status = 0;
    FreeSpread(first, status);

    Spread next;
    next.layerCount = 2;
    next.recipCubesInUse = true;
    AllocSpread(next, 400, status);
    ASSERT_EQ(status, 0);
    // Matching addresses prove that the new spread took the same kept block rather than fresh
    // memory.
    EXPECT_EQ(next.shots.data(), shots);
    EXPECT_EQ(next.CALCFLAG.data(), flags);
    EXPECT_EQ(next.RECIP.data(), recip);
    EXPECT_EQ(next.KOLOR.data(), kolor);
    EXPECT_EQ(next.RECIP(3, 2, 1), 0.0f) << "the reused memory is cleared";
    EXPECT_EQ(next.CALCFLAG(2), 0);
    EXPECT_EQ(next.shots(2).shotNumber, 0);
    EXPECT_TRUE(next.shots(2).tracePath.empty());

    // Made again in place (as a load reads into a spread that held shots before).
    AllocSpread(next, 400, status);
    EXPECT_EQ(status, 0);
    // For 400 shots and 2 layers the cubes hold 400 x 400 x 2 = 320000 entries.
    EXPECT_EQ(next.XYVALUES.size(), 400u * 400u * 2u);

    Spread small = MakeSpread(3, 1, true); // arrays of its own, copied and released as ever
    Spread copy = small;
    EXPECT_EQ(copy.shots(3).shotNumber, 103);
    // Different addresses show that copying a small spread gives the copy arrays of its own.
    EXPECT_NE(copy.shots.data(), small.shots.data());
}

TEST(FreeSpread, EmptySpreadIsLeftAlone)
{
    Spread s;
    int status = 9;
    FreeSpread(s, status);
    EXPECT_EQ(status, 9);
}

TEST(FreeSpread, ReleasesShotsAndCubesKeepsBoreholes)
{
    // NBH and BHPOS are set by hand so the test can check that FreeSpread leaves borehole data in
    // place.
    Spread s = MakeSpread(2, 1, true);
    s.NBH = 1;
    s.BHPOS.Allocate(1);
    int status = 0;
    FreeSpread(s, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.shotCount, 0);
    EXPECT_FALSE(s.shots.Allocated());
    EXPECT_FALSE(s.RECIP.Allocated());
    EXPECT_TRUE(s.BHPOS.Allocated());
}

TEST(ShotArrays, AllocateEmptyAndFreeMissing)
{
    SpreadShot shot;
    int status = 0;
    FreeShotArrays(shot, status);
    EXPECT_NE(status, 0) << "releasing arrays that do not exist is reported";
    AllocShotArrays(shot, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shot.LMASK.Allocated());
    // Zero picks still allocates the arrays, empty but allocated, so the later release reports no
    // error.
    EXPECT_EQ(shot.LMASK.Extent(), 0);
    FreeShotArrays(shot, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(shot.GEOLOCE.Allocated());
}

TEST(CopySpreadShot, CopiesPicksAndHeaderButNotFileKind)
{
    Spread s = MakeSpread(2, 0, false);
    SpreadShot& to = s.shots(1);
    const SpreadShot& from = s.shots(2);
    int status = 0;
    FreeShotArrays(to, status);
    AllocShotArrays(to, 5, status);
    to.traceKind = kTraceSeg2;
    s.shots(2).traceKind = kTraceSegy;
    s.shots(2).hidden = true;
    // The source has 3 picks and the target was made for 5; the copy takes the source's count, and
    // the target keeps its own traceKind.
    CopySpreadShot(to, from);
    EXPECT_EQ(to.pickCount, 3);
    EXPECT_EQ(to.tracePath, from.tracePath);
    EXPECT_EQ(to.TRTIMES(3), from.TRTIMES(3));
    EXPECT_EQ(to.LMASK(1), -1);
    EXPECT_TRUE(to.hidden);
    EXPECT_EQ(to.traceKind, kTraceSeg2);

    const SpreadShot before = s.shots(2);
    // Copying a shot onto itself must leave its picks and count unchanged.
    CopySpreadShot(s.shots(2), s.shots(2));
    EXPECT_EQ(s.shots(2).OFFSETS(2), before.OFFSETS(2));
    EXPECT_EQ(s.shots(2).pickCount, before.pickCount);
}

TEST(GrowSpread, KeepsEveryShotAndDropsTheStaleCubes)
{
    Spread s = MakeSpread(3, 2, true);
    int status = -1;
    // Growing to the current count does nothing, so the -1 status survives and the cubes stay.
    GrowSpread(s, 3, status);
    EXPECT_EQ(status, -1) << "no growth asked, nothing done";
    EXPECT_TRUE(s.RECIP.Allocated());

    // Shot 2 is given forwardStarts so the test can check that growth drops them.
    s.shots(2).forwardStarts.Allocate(3);
    GrowSpread(s, 5, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(s.shots.Extent(), 5);
    ASSERT_EQ(s.CALCFLAG.Extent(), 5);
    for (int i = 1; i <= 3; ++i) {
        const SpreadShot& shot = s.shots(i);
        EXPECT_EQ(shot.shotNumber, 100 + i);
        EXPECT_EQ(shot.pickCount, i + 1);
        EXPECT_FLOAT_EQ(shot.delay, 2.5f);
        // For shot 2 the last pick is 3, and its time is 2 + 0.5 x 3 = 3.5.
        EXPECT_FLOAT_EQ(shot.TRTIMES(i + 1), i + 0.5f * (i + 1));
        EXPECT_EQ(s.CALCFLAG(i), i % 2 ? -1 : 0);
    }
    EXPECT_FALSE(s.shots(2).forwardStarts.Allocated());
    EXPECT_EQ(s.shots(4).pickCount, 0);
    EXPECT_FALSE(s.shots(5).GEOLOCE.Allocated());
    // The cubes were 3 x 3: a writer must not store them for 5 shots.
    EXPECT_FALSE(s.recipCubesInUse);
    EXPECT_FALSE(s.RECIP.Allocated());
}

} // namespace
