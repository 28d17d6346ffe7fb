// BuildStationTable: the stations a survey gives the model, in order, once each.
#include "model/station_table.h"

#include <gtest/gtest.h>

#include "survey/spread_storage.h"

#include <cmath>
#include <vector>

namespace {

// Describes a shot by its position, its elevation, its geophone positions with one elevation each,
// and a hidden flag.
struct ShotSpec {
    float x;
    float z;
    std::vector<float> geophones;
    std::vector<float> elevations;
    bool hidden = false;
};

// Builds a Spread with one 1-based shot per spec. OFFSETS takes the geophone positions and GEOLOCZ
// their elevations, so elevations must be at least as long as geophones.
Spread MakeSpread(const std::vector<ShotSpec>& specs)
{
    Spread spread;
    int status = 0;
    AllocSpread(spread, static_cast<int>(specs.size()), status);
    spread.shotCount = static_cast<int>(specs.size());
    for (std::size_t s = 0; s < specs.size(); ++s) {
        SpreadShot& shot = spread.shots(static_cast<int>(s) + 1);
        const int n = static_cast<int>(specs[s].geophones.size());
        AllocShotArrays(shot, n, status);
        shot.pickCount = n;
        shot.shotInline = specs[s].x;
        shot.shotElevation = specs[s].z;
        shot.hidden = specs[s].hidden;
        for (int j = 1; j <= n; ++j) {
            shot.OFFSETS(j) = specs[s].geophones[static_cast<std::size_t>(j) - 1];
            shot.GEOLOCZ(j) = specs[s].elevations[static_cast<std::size_t>(j) - 1];
        }
    }
    return spread;
}

// Copies entries 1..n of a 1-based array into a vector so they can be compared whole.
std::vector<float> Stations(const FArray<float>& values, int n)
{
    std::vector<float> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(values(i));
    return out;
}

// A shot at 0 with elevation 100 and geophones at 5, 10 and 15, at elevations 101, 102 and 103.
const ShotSpec kFirstShot{0, 100, {5, 10, 15}, {101, 102, 103}};

} // namespace

TEST(BuildStationTable, RebuildListsShotAndGeophonesWithGuards)
{
    const Spread spread = MakeSpread({kFirstShot});
    LayeredModel model;
    int status = -1;
    // Status starts at -1, so a success must set it to 0.
    BuildStationTable(spread, model, true, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(model.NTOPO, 4);
    // Four guard entries follow the last station. In x they go to +1e11 twice and then -1e11
    // twice. In z they hold the last elevation, drop to -1e11, and return to the first station's
    // elevation, closing an outline below the surface.
    EXPECT_EQ(Stations(model.XTOPO, 8), (std::vector<float>{0, 5, 10, 15, 1e11f, 1e11f, -1e11f, -1e11f}));
    EXPECT_EQ(Stations(model.ZTOPO, 8), (std::vector<float>{100, 101, 102, 103, 103, -1e11f, -1e11f, 100}));
    // A station without map coordinates carries 1e20 as both its easting and its northing.
    EXPECT_EQ(model.XEAST(1), 1e20f);
    EXPECT_EQ(model.YNORTH(4), 1e20f);
}

// Points that must add no station: repeats, near repeats, blank or absurd elevations
// and hidden shots.
TEST(BuildStationTable, SkipsRepeatsBlanksAndHiddenShots)
{
    struct Case {
        const char* what;
        std::vector<ShotSpec> shots;
        std::vector<float> x;
        std::vector<float> z;
    };
    // In the first case, geophones 5, 10 and 15 repeat the first shot's. Station 20 takes the
    // shot's elevation 99, not geophone 20's elevation 4. Elevations of 1e20, -600 and 40000 are
    // all rejected, leaving only the shot. A NaN shot position and a NaN geophone add nothing, and
    // the rest sort.
    const std::vector<Case> cases = {
        {"second shot adds only its own position",
         {kFirstShot, {20, 99, {5, 10, 15, 20}, {1, 2, 3, 4}}},
         {0, 5, 10, 15, 20},
         {100, 101, 102, 103, 99}},
        {"near repeat merges", {{0, 100, {10, 10.000001f}, {1, 2}}}, {0, 10}, {100, 1}},
        {"blank and absurd elevations", {{0, 100, {5, 10, 15}, {1e20f, -600, 40000}}}, {0}, {100}},
        {"unsorted input comes out sorted", {{30, 1, {20, 10}, {2, 3}}}, {10, 20, 30}, {3, 2, 1}},
        {"hidden shot", {kFirstShot, {50, 7, {45}, {8}, true}}, {0, 5, 10, 15}, {100, 101, 102, 103}},
        {"position not a number", {{std::nanf(""), 4, {20, std::nanf(""), 10}, {2, 5, 3}}}, {10, 20}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayeredModel model;
        int status = 0;
        BuildStationTable(MakeSpread(c.shots), model, true, status);
        EXPECT_EQ(Stations(model.XTOPO, model.NTOPO), c.x);
        EXPECT_EQ(Stations(model.ZTOPO, model.NTOPO), c.z);
    }
}

// Readers store an elevation a record lacks as 0. Such a record once put its positions
// into the surface at 0: appended to a surveyed topography, notches down to sea level at
// every shot point and the ground beyond the last station dropped to 0.
TEST(BuildStationTable, ARecordWithoutElevationsLiesOnTheSurface)
{
    // surveyed gives stations 0:100, 10:110 and 20:90. without has every elevation at 0, its own
    // included.
    const ShotSpec surveyed{0, 100, {10, 20}, {110, 90}};
    const ShotSpec without{5, 0, {0, 10, 25, 40}, {0, 0, 0, 0}};
    struct Case {
        const char* what;
        std::vector<ShotSpec> before; // the table the shots meet, built from these
        std::vector<ShotSpec> shots;
        bool rebuild;
        std::vector<float> x;
        std::vector<float> z;
    };
    // Appended case: 5 lies halfway from 0 (100) to 10 (110), so it gets 105, and 25 and 40 lie
    // past 20 and keep 90. In the second case the record at -5 and 30 enters first, so 25
    // interpolates between 20 (90) and 30 (80) to 85, and 40 holds 80.
    const std::vector<Case> cases = {
        {"appended: interpolated between stations, held beyond the last",
         {surveyed},
         {without},
         false,
         {0, 5, 10, 20, 25, 40},
         {100, 105, 110, 90, 90, 90}},
        {"a record with elevations comes first, wherever it stands",
         {surveyed},
         {without, {-5, 50, {30}, {80}}},
         false,
         {-5, 0, 5, 10, 20, 25, 30, 40},
         {50, 100, 105, 110, 90, 85, 80, 80}},
        {"rebuilt: on the surface the other records give",
         {},
         {without, surveyed},
         true,
         {0, 5, 10, 20, 25, 40},
         {100, 105, 110, 90, 90, 90}},
        {"no record gives elevations: all at 0", {}, {without}, true, {0, 5, 10, 25, 40}, {0, 0, 0, 0, 0}},
        {"an elevation of 0 among others is a record's own",
         {},
         {{0, 0, {5, 10}, {0.5f, 0}}},
         true,
         {0, 5, 10},
         {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayeredModel model;
        int status = -1;
        // When before is given, it builds the table first, so a second call with rebuild false
        // appends to that table.
        if (!c.before.empty())
            BuildStationTable(MakeSpread(c.before), model, true, status);
        BuildStationTable(MakeSpread(c.shots), model, c.rebuild, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Stations(model.XTOPO, model.NTOPO), c.x);
        EXPECT_EQ(Stations(model.ZTOPO, model.NTOPO), c.z);
        EXPECT_EQ(model.ZTOPO(model.NTOPO + 1), c.z.back()) << "guards after the last station";
    }
}

// Thousands of stations met out of order, each twice, several tables' growth: the table
// comes out in order, once each, every station with its own elevation.
TEST(BuildStationTable, ManyStationsInAnyOrderComeOutInOrderOnceEach)
{
    constexpr int kCount = 5000;
    std::vector<float> geophones;
    std::vector<float> elevations;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kCount; ++i) {
            // station runs through 0..4999 once per pass, so each geophone position is met twice,
            // in scrambled order.
            const int station = (i * 2999) % kCount; // 2999 is prime to 5000: each once
            geophones.push_back(2.5f * static_cast<float>(station));
            elevations.push_back(static_cast<float>(station % 700));
        }
    LayeredModel model;
    int status = -1;
    // The shot at -1 sorts first, so station i follows at index i + 2.
    BuildStationTable(MakeSpread({{-1, 0, geophones, elevations}}), model, true, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(model.NTOPO, kCount + 1);
    EXPECT_EQ(model.XTOPO(1), -1.0f);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(model.XTOPO(i + 2), 2.5f * static_cast<float>(i)) << i;
        ASSERT_EQ(model.ZTOPO(i + 2), static_cast<float>(i % 700)) << i;
    }
    EXPECT_EQ(model.XTOPO(kCount + 2), 1e11f);
}

TEST(BuildStationTable, AllShotsHiddenGivesAnEmptyTable)
{
    LayeredModel model;
    int status = 0;
    BuildStationTable(MakeSpread({{0, 1, {5}, {1}, true}}), model, true, status);
    EXPECT_EQ(model.NTOPO, 0);
    EXPECT_EQ(model.XTOPO(1), 0.0f); // no guard entries
}

// Appending once wiped every easting and northing and reallocated even a table with room.
TEST(BuildStationTable, AppendingKeepsMapCoordinatesInStepAndGrowsOnlyWhenFull)
{
    LayeredModel model;
    // 998 stations plus four guards fill the 1002 entries exactly, so one more station must grow
    // the arrays; ZTOPO is left at zero.
    model.NTOPO = 998;
    model.XTOPO.Allocate(1002);
    model.ZTOPO.Allocate(1002);
    model.XEAST.Allocate(1002);
    model.YNORTH.Allocate(1002);
    for (int i = 1; i <= 998; ++i) {
        model.XTOPO(i) = static_cast<float>(i);
        model.XEAST(i) = 5000.0f + static_cast<float>(i);
        model.YNORTH(i) = 7000.0f + static_cast<float>(i);
    }
    int status = 0;
    BuildStationTable(MakeSpread({{2000, 3, {}, {}}}), model, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(model.NTOPO, 999);
    EXPECT_EQ(model.XTOPO.Extent(), 2004) << "full: doubled";
    EXPECT_EQ(model.XTOPO(998), 998.0f);
    EXPECT_EQ(model.XTOPO(999), 2000.0f);
    EXPECT_EQ(model.XEAST(1), 5001.0f);
    EXPECT_EQ(model.YNORTH(998), 7998.0f);
    EXPECT_EQ(model.XEAST(999), 1e20f) << "a new station has no map coordinates";
    EXPECT_EQ(model.XTOPO(1000), 1e11f);

    // A station between two others: the map coordinates move with their stations, and a
    // table with room keeps its arrays.
    const float* before = model.XEAST.data();
    // 10.5 sorts between 10 and 11 and lands at index 11. The entries from 11 on shift up one with
    // their eastings, so 5011 moves to index 12. 1000 stations plus guards fit in 2004 entries, so
    // the data pointer must not change.
    BuildStationTable(MakeSpread({{10.5f, 3, {}, {}}}), model, false, status);
    EXPECT_EQ(model.NTOPO, 1000);
    EXPECT_EQ(model.XEAST.data(), before);
    EXPECT_EQ(model.XTOPO(11), 10.5f);
    EXPECT_EQ(model.XEAST(11), 1e20f);
    EXPECT_EQ(model.XEAST(10), 5010.0f);
    EXPECT_EQ(model.XEAST(12), 5011.0f);
    EXPECT_EQ(model.YNORTH(12), 7011.0f);
    EXPECT_EQ(model.XEAST(1000), 1e20f);
    EXPECT_EQ(model.XTOPO(1001), 1e11f) << "guards after the last station";
}

// A table whose arrays cannot hold its guard entries gets room before anything is added.
TEST(BuildStationTable, AppendingToATableWithoutRoomForItsGuards)
{
    LayeredModel model;
    // Arrays of 2 hold the two stations but have no room for the guards.
    model.NTOPO = 2;
    for (FArray<float>* a : {&model.XTOPO, &model.ZTOPO, &model.XEAST, &model.YNORTH})
        a->Allocate(2);
    model.XTOPO(1) = 0;
    model.XTOPO(2) = 10;
    model.XEAST(2) = 33;
    int status = 0;
    BuildStationTable(MakeSpread({{5, 1, {}, {}}}), model, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(model.NTOPO, 3);
    EXPECT_EQ(Stations(model.XTOPO, 3), (std::vector<float>{0, 5, 10}));
    // Station 10 moves from index 2 to index 3 when 5 is inserted, and its easting 33 moves with
    // it.
    EXPECT_EQ(model.XEAST(3), 33.0f);
    EXPECT_EQ(model.XTOPO(4), 1e11f);
}

TEST(MergeStations, NearlyEqualPositionsKeepTheFirstOrTheLaterPoint)
{
    // 100.00005 is nearly equal to 100 (relative 1e-6); 50 comes twice.
    const std::vector<StationPoint> points = {
        {100, 1, 7, 8}, {50, 2}, {100.00005f, 3, 9, 10}, {50, 4}, {99.99995f, 5}, {0, 6}};
    struct Case {
        StationMerge merge;
        std::vector<float> x;
        std::vector<float> z;
    } cases[] = {
        // The point below 100 is added (only the station below is compared), 100.00005 is dropped.
        {StationMerge::KeepFirst, {0, 50, 99.99995f, 100}, {6, 2, 5, 1}},
        // Then of 99.99995 and 100 the later stays.
        {StationMerge::KeepLater, {0, 50, 100}, {6, 2, 1}},
    };
    for (const Case& c : cases) {
        LayeredModel model;
        // Both merges end with 100 as the last station, with z 1 and map coordinates 7 and 8. The
        // last guard's z repeats the first station's 6.
        ASSERT_EQ(MergeStations(model, points, c.merge), 0);
        EXPECT_EQ(Stations(model.XTOPO, model.NTOPO), c.x);
        EXPECT_EQ(Stations(model.ZTOPO, model.NTOPO), c.z);
        const int n = model.NTOPO;
        EXPECT_FLOAT_EQ(model.XEAST(n), 7) << "map coordinates travel with their station";
        EXPECT_FLOAT_EQ(model.YNORTH(n), 8);
        EXPECT_FLOAT_EQ(model.XEAST(1), 1e20f);
        EXPECT_EQ(Stations(model.XTOPO, n + 4).back(), -1e11f) << "guards after the last station";
        EXPECT_FLOAT_EQ(model.ZTOPO(n + 4), 6);
    }
}

TEST(MergeStations, AddsToAnExistingTableAndAcceptsNoPoints)
{
    LayeredModel model;
    // The second call merges into the table the first call built. 30 meets the existing 30, and
    // under KeepFirst the existing z 3 stays.
    ASSERT_EQ(MergeStations(model, std::vector<StationPoint>{{10, 1}, {30, 3}}, StationMerge::KeepFirst), 0);
    ASSERT_EQ(MergeStations(model, std::vector<StationPoint>{{20, 2}, {30, 9}, {40, 4}}, StationMerge::KeepFirst),
              0);
    EXPECT_EQ(Stations(model.XTOPO, model.NTOPO), (std::vector<float>{10, 20, 30, 40}));
    EXPECT_EQ(Stations(model.ZTOPO, model.NTOPO), (std::vector<float>{1, 2, 3, 4})) << "an existing station stands";

    LayeredModel empty;
    // An empty point list returns 0 and leaves a table with no stations.
    EXPECT_EQ(MergeStations(empty, {}, StationMerge::KeepLater), 0);
    EXPECT_EQ(empty.NTOPO, 0);
}
