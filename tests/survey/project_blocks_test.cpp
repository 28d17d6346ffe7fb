// Model, grid, frame, borehole, label and result blocks of the project file.
#include <gmock/gmock.h>

#include <algorithm>

#include "project_fixture.h"
#include "survey/project_blocks.h"
#include "survey/spread_storage.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Two bodies of 5 and 4 vertices (IV1 = 1, 6; IV2 = 5, 9), so V = 9 and C = 5.
void TwoBodies(LayeredModel& m)
{
    m.NBOD = 2;
    m.VBKG = 400;
    m.VBOD.Allocate(2);
    m.IV1.Allocate(2);
    m.IV2.Allocate(2);
    m.ILEVL.Allocate(2);
    m.INCLBD.Allocate(2);
    m.LAYER.Allocate(2);
    // LVFIX runs from index 0 to 2, three entries, which is why its block is 12 bytes; only
    // entries 0 and 2 are set, so entry 1 stays 0 through the save and load.
    m.LVFIX.AllocateBounds({FBounds{0, 2}});
    for (auto* a : {&m.XVRT, &m.ZVRT})
        a->Allocate(9);
    for (auto* a : {&m.LXFIX, &m.LZFIX, &m.IPOINT})
        a->Allocate(9);
    // VVRT and LVVFIX hold 15 entries each, 60 bytes in the file, independent of the 9 vertices.
    m.VVRT.Allocate(15);
    m.LVVFIX.Allocate(15);
    m.IV1(1) = 1, m.IV1(2) = 6, m.IV2(1) = 5, m.IV2(2) = 9;
    m.VBOD(1) = 1500, m.VBOD(2) = 4000;
    m.LVFIX(0) = -1, m.LVFIX(2) = -1;
    for (int i = 1; i <= 9; ++i) {
        m.XVRT(i) = 10.0f * i;
        m.ZVRT(i) = -1.0f * i;
        m.IPOINT(i) = i;
        // Odd vertices get -1 and even ones 0, so the reload check sees both values.
        m.LZFIX(i) = i % 2 ? -1 : 0;
    }
    for (int i = 1; i <= 15; ++i)
        m.VVRT(i) = 100.0f + i;
}

TEST_F(ProjectTest, TwoBodiesHaveTheirByteCountsAndComeBack)
{
    TwoBodies(model);
    ASSERT_EQ(SaveAs("MODEL"), ProjectFileOutcome::Ok);
    const auto blocks = ListBlocks(PathOf("MODEL.KVQ"));
    struct Size {
        const char* tag;
        int bytes;
    };
    // Each count is 4 bytes per element: 1 for NBOD, 2 bodies for IV2, 9 vertices for XVRT and
    // IPOINT, 3 LVFIX entries, and 15 for VVRT and LVVFIX.
    for (Size s : {Size{"NBOD", 4}, Size{"IV2", 8}, Size{"XVRT", 36}, Size{"LVFIX", 12}, Size{"VVRT", 60},
                   Size{"LVVFIX", 60}, Size{"IPOINT", 36}}) {
        const BlockInfo* b = FindBlock(blocks, s.tag);
        ASSERT_NE(b, nullptr) << s.tag;
        EXPECT_EQ(b->nbytes, s.bytes) << s.tag;
    }
    // The model is copied before it is cleared, so the loaded values can be compared with what was
    // saved.
    LayeredModel saved = model;
    model = LayeredModel{};
    ASSERT_EQ(LoadFile(PathOf("MODEL.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(model.NBOD, 2);
    // The vertex array comes back sized from the block, 9 entries.
    EXPECT_EQ(model.XVRT.span().size(), 9u);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(model.XVRT(i), saved.XVRT(i));
        EXPECT_EQ(model.LZFIX(i), saved.LZFIX(i));
    }
    EXPECT_EQ(model.VVRT(15), saved.VVRT(15));
    EXPECT_EQ(model.LVFIX(0), -1);
    EXPECT_EQ(model.LVFIX(1), 0);

    // A project without bodies replaces them and brings its own background velocity.
    FixtureFile f;
    // This file has no NBOD block: the load does not keep the bodies from MODEL.KVQ but leaves
    // NBOD 0 and XVRT unallocated.
    f.Block("MAINHEAD", MainHead("X", 0, 0)).Block("VBKG", Values<float>({333})).End();
    f.Save(PathOf("NOBODY.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("NOBODY.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(model.NBOD, 0);
    EXPECT_FALSE(model.XVRT.Allocated());
    EXPECT_FLOAT_EQ(model.VBKG, 333);
}

TEST_F(ProjectTest, StationsFaultsAndMissingFixFlags)
{
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NBOD", Values<std::int32_t>({1}))
        .Block("IV1", Values<std::int32_t>({1}))
        .Block("IV2", Values<std::int32_t>({4}))
        .Block("NTOPO", Values<std::int32_t>({3}))
        .Block("XTOPO", Values<float>({0, 5, 10}))
        .Block("ZTOPO", Values<float>({100, 101, 102}))
        .Block("NFAULTS", Values<std::int32_t>({2}))
        .Block("FAULTPOS", Values<float>({12, 40}))
        .End();
    f.Save(PathOf("TOPO.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("TOPO.KVQ")), ProjectFileOutcome::Ok);
    // For 3 stations the station arrays hold 7 entries, twice the count plus one; YNORTH is sized
    // the same although the file has no YNORTH block.
    EXPECT_EQ(model.XTOPO.Extent(), 7);
    EXPECT_EQ(model.YNORTH.Extent(), 7);
    // The surface is closed below the stations, as every station table is.
    EXPECT_FLOAT_EQ(model.XTOPO(4), 1e11f);
    // Entry 4 carries the last station's elevation, 102, and entry 7 the first station's, 100.
    EXPECT_FLOAT_EQ(model.ZTOPO(4), 102);
    EXPECT_FLOAT_EQ(model.ZTOPO(7), 100);
    // Room for 5 faults is made although the file holds 2; FAULTPOS(2) still reads the stored 40.
    EXPECT_EQ(model.faultCapacity, 5);
    EXPECT_FLOAT_EQ(model.FAULTPOS(2), 40);
    // With no LVFIX block, entry 0 and entry 1 both read -1.
    EXPECT_EQ(model.LVFIX(0), -1);
    EXPECT_EQ(model.LVFIX(1), -1) << "no LVFIX block: every velocity free";
    // The file holds stations, so none are built from the survey; a file without stations gives
    // stationBuilds 1.
    EXPECT_EQ(stationBuilds, 0);

    // SAVE writes back to TOPO.KVQ, the file just loaded. XTOPO is written as 12 bytes, the 3
    // stations without the closing entries, and FAULTPOS as 8 bytes, the 2 faults and not the
    // capacity of 5.
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    const auto blocks = ListBlocks(PathOf("TOPO.KVQ"));
    EXPECT_EQ(FindBlock(blocks, "XTOPO")->nbytes, 12);
    EXPECT_EQ(FindBlock(blocks, "FAULTPOS")->nbytes, 8);
}

TEST_F(ProjectTest, SectionGridWithAndWithoutBoundaries)
{
    // One pass with 3 boundaries and one with none; the grid is rebuilt from scratch in each pass.
    for (int boundaries : {3, 0}) {
        SCOPED_TRACE(boundaries);
        grid = GrmSectionGrid{};
        grid.NXGRM = 10;
        grid.NLGRM = boundaries;
        grid.XGRM.Allocate(10);
        grid.ZGRM.Allocate(10, boundaries);
        grid.VGRM.Allocate(10, boundaries);
        for (int j = 1; j <= boundaries; ++j)
            for (int i = 1; i <= 10; ++i)
                grid.ZGRM(i, j) = 100.0f * j + i;
        ASSERT_EQ(SaveAs("GRID"), ProjectFileOutcome::Ok);
        const auto blocks = ListBlocks(PathOf("GRID.KVQ"));
        // NLGRM is written only when there are boundaries; the XGRM, ZGRM and VGRM blocks are
        // written either way, ZGRM and VGRM with 0 bytes when there are none.
        EXPECT_EQ(FindBlock(blocks, "NLGRM") != nullptr, boundaries > 0);
        EXPECT_EQ(FindBlock(blocks, "XGRM")->nbytes, 40);
        EXPECT_EQ(FindBlock(blocks, "ZGRM")->nbytes, 40 * boundaries);
        EXPECT_EQ(FindBlock(blocks, "VGRM")->nbytes, 40 * boundaries);
        grid = GrmSectionGrid{};
        ASSERT_EQ(LoadFile(PathOf("GRID.KVQ")), ProjectFileOutcome::Ok);
        EXPECT_EQ(grid.NLGRM, boundaries);
        EXPECT_EQ(grid.ZGRM.size(), 10u * boundaries);
        if (boundaries) {
            // ZGRM(10, 1) was set to 100 * 1 + 10 = 110.
            EXPECT_FLOAT_EQ(grid.ZGRM(10, 1), 110) << "boundary 1 comes first";
        }
    }

    // Two NXGRM blocks in one file: the second allocation fails, and the load fails with the
    // allocation message.
    FixtureFile twice;
    twice.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NXGRM", Values<std::int32_t>({2}))
        .Block("NXGRM", Values<std::int32_t>({2}))
        .End();
    twice.Save(PathOf("TWICE.KVQ"));
    // Messages() is called first to discard what earlier steps showed, so the check below sees
    // only this load's message.
    Messages();
    EXPECT_EQ(LoadFile(PathOf("TWICE.KVQ")), ProjectFileOutcome::Failed);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("UNABLE TO ALLOCATE ARRAYS;AT BYTE")));
}

TEST_F(ProjectTest, LabelsComeBackAndTheirCountFollowsTheTexts)
{
    labels.LabelCount = 3;
    for (int i = 0; i < 3; ++i) {
        labels.CMODL[i] = "Label " + std::to_string(i + 1);
        labels.XCLAB[i] = 10.0f * i;
        labels.XARRO[i] = labels.XCLAB[i];
        labels.IWINDOW[i] = i + 3;
        labels.IPARAM[i] = 1;
    }
    ASSERT_EQ(SaveAs("LABELS"), ProjectFileOutcome::Ok);
    const auto blocks = ListBlocks(PathOf("LABELS.KVQ"));
    // 3 texts of 50 bytes give 150 bytes; IPARAM is 3 ints, 12 bytes.
    EXPECT_EQ(FindBlock(blocks, "CMODL")->nbytes, 150);
    EXPECT_EQ(FindBlock(blocks, "IPARAM")->nbytes, 12);
    const LabelTable saved = labels;
    labels = LabelTable{};
    ASSERT_EQ(LoadFile(PathOf("LABELS.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(labels.LabelCount, 3);
    EXPECT_EQ(labels.CMODL[2], "Label 3");
    EXPECT_EQ(labels.IWINDOW, saved.IWINDOW);
    EXPECT_EQ(labels.XARRO, saved.XARRO);

    struct Case {
        int bytes;
        int count;
    };
    // The label count follows the whole 50-byte texts and stops at 50: 149 bytes give 2, 2500
    // bytes give 50, and 2600 bytes also give 50.
    for (Case c : {Case{149, 2}, Case{2500, 50}, Case{2600, 50}}) {
        SCOPED_TRACE(c.bytes);
        FixtureFile f;
        f.Block("MAINHEAD", MainHead("X", 0, 0)).Block("CMODL", Bytes(c.bytes, 'A')).End();
        f.Save(PathOf("TEXTS.KVQ"));
        ASSERT_EQ(LoadFile(PathOf("TEXTS.KVQ")), ProjectFileOutcome::Ok);
        EXPECT_EQ(labels.LabelCount, c.count);
    }
    // After the 2600-byte case the last label, index 49, is a full 50-character text.
    EXPECT_EQ(labels.CMODL[49], std::string(50, 'A'));
}

TEST_F(ProjectTest, FramesAreStoredOnceEachAndVelocityFollowsTravelTime)
{
    travelTime.XLEN = 1.5f;
    travelTime.LBOTTOM = -1;
    modelFrame.YSTEP = -20;
    ASSERT_EQ(SaveAs("FRAMES"), ProjectFileOutcome::Ok);
    const auto tags = Tags(ListBlocks(PathOf("FRAMES.KVQ")));
    // Tags 0 to 2 are MAINHEAD, CALCFLAG and VBKG, as in the empty project, so tags 3 to 7 are the
    // five frames in this order.
    EXPECT_THAT(std::vector<std::string>(tags.begin() + 3, tags.begin() + 8),
                ElementsAre("TTAXES", "BDAXES", "TDAXES", "DAXES", "EAXES"));
    // With no composite section the velocity frame has no block of its own.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "TVAXES"), 0);

    // The chained assignment clears all three frames before the load.
    travelTime = modelFrame = velocity = GraphFrame{};
    velocity.XSTART = 99;
    velocity.LTOP = -1; // beyond the stored bytes: kept
    ASSERT_EQ(LoadFile(PathOf("FRAMES.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FLOAT_EQ(travelTime.XLEN, 1.5f);
    EXPECT_FLOAT_EQ(modelFrame.YSTEP, -20);
    // With no TVAXES block the velocity frame takes the travel-time frame's stored words: XLEN 1.5
    // and LBOTTOM -1 are copied, and XSTART 99 is overwritten by the stored 0.
    EXPECT_FLOAT_EQ(velocity.XLEN, 1.5f);
    EXPECT_FLOAT_EQ(velocity.XSTART, 0);
    EXPECT_EQ(velocity.LBOTTOM, -1);
    EXPECT_EQ(velocity.LTOP, -1);
}

// A project with everything: shots, cubes, model, grid, boreholes, both result groups,
// labels. Saving what was loaded gives the same bytes.
TEST_F(ProjectTest, SaveReopenSaveIsByteIdentical)
{
    FixtureFile f;
    // The last three words sit in TDHEAD's reserved bytes; a save writes those 12 bytes as zero,
    // which the comparison below allows for.
    Bytes tdhead = Values<std::int32_t>({-1, 0, 3, 0x11111111, 0x22222222, 0x33333333});
    f.Block("MAINHEAD", MainHead("FULL", 2, 2, 1, true)).Block("CALCFLAG", Values<std::int32_t>({-1, 0}));
    for (int i = 1; i <= 2; ++i) {
        // Shot i has i picks and a version 2 header with index i; each per-shot block after it is
        // cut to 4 * i bytes, so it holds exactly those picks.
        f.Block("SHOTHEAD", ShotHead(i, "/data/line/SHOT" + std::to_string(i) + ".SG2", 0, 40), 2, i);
        for (const char* tag : {"GEOLOCE", "GEOLOCN", "GEOLOCZ", "OFFSETS", "OFFLINES", "TRTIMES", "SYNTIMES",
                                "ILAYER", "MapLoc", "GEOLOC", "GEOLOCY", "LMASK"}) {
            Bytes picks = Values<float>({1.5f * i, 2.5f * i});
            picks.resize(4 * i);
            f.Block(tag, picks, 1, i);
        }
    }
    f.Block("RECIP", Values<float>({0, 12, 12, 0}))
        .Block("XYVALUES", Values<float>({0, 3, 3, 0}))
        .Block("KOLOR", Values<std::int32_t>({0, 3, 3, 0}))
        .Block("VBKG", Values<float>({350}))
        .Block("NTOPO", Values<std::int32_t>({2}))
        .Block("XTOPO", Values<float>({0, 40}))
        .Block("ZTOPO", Values<float>({10, 12}))
        .Block("XEAST", Values<float>({1e20f, 1e20f}))
        .Block("YNORTH", Values<float>({1e20f, 1e20f}))
        .Block("NLGRM", Values<std::int32_t>({1}))
        .Block("NXGRM", Values<std::int32_t>({2}))
        .Block("XGRM", Values<float>({0, 40}))
        .Block("ZGRM", Values<float>({8, 9}))
        .Block("VGRM", Values<float>({800, 900}))
        .Block("TTAXES", FrameBytes(1))
        .Block("BDAXES", FrameBytes(2))
        .Block("TDAXES", FrameBytes(3))
        .Block("DAXES", FrameBytes(4))
        .Block("EAXES", FrameBytes(5))
        .Block("NBH", Values<std::int32_t>({1}))
        .Block("BHPOS", Values<float>({20}))
        .Block("BHDEPTH", Values<float>({6}))
        .Block("NUMBERBH", Values<std::int32_t>({7}));
    // Composite section of NP 40 stations and NL 2 refractors.
    Bytes ddhead = Values<std::int32_t>({-1, 2, 40});
    // The three ints before are a flag word, NL and NP; these three floats follow them in the same
    // DDHEAD payload.
    const Bytes geometry = Values<float>({1, 0, 39});
    ddhead.insert(ddhead.end(), geometry.begin(), geometry.end());
    // Sizes follow NP 40 and NL 2: DDPOS is 40 floats, 160 bytes; DDTD and the other per-refractor
    // arrays 40 × 2 × 4 = 320; DDVEL and DDVELE 40 × 3 × 4 = 480; DDVAVG and DDNAVG 2 × 4 = 8.
    f.Block("DDHEAD", ddhead)
        .Block("DDPOS", Bytes(160, 1))
        .Block("DDTD", Bytes(320, 2))
        .Block("DDDPTH", Bytes(320, 3))
        .Block("DDVEL", Bytes(480, 4))
        .Block("DDVAVG", Bytes(8, 5))
        .Block("DDTDE", Bytes(320, 6))
        .Block("DDDERR", Bytes(320, 7))
        .Block("DDVELE", Bytes(480, 8))
        .Block("DDNAVG", Bytes(8, 9))
        .Block("TVAXES", FrameBytes(6))
        .Block("TDHEAD", tdhead)
        .Block("NVFLAT", Values<std::int32_t>({3}));
    for (const char* tag :
         {"VELFLAT", "POSFLAT", "POSFIRST", "POSLAST", "POSC", "TDEPTH", "DEPTH", "FLATT1", "FLATT2"})
        f.Block(tag, Values<float>({1, 2, 3}));
    // Two labels of 50 bytes each, blank padded.
    Bytes texts(100, ' ');
    std::memcpy(texts.data(), "1500 m/S", 8);
    std::memcpy(texts.data() + 50, "weathered", 9);
    f.Block("CMODL", texts);
    for (const char* tag : {"XCLAB", "YCLAB", "WDLAB", "HILAB", "XARRO", "YARRO"})
        f.Block(tag, Values<float>({5, 6}));
    f.Block("IWINDOW", Values<std::int32_t>({1, 3})).Block("IPARAM", Values<std::int32_t>({1, 0})).End();
    f.Save(PathOf("FULL.KVQ"));

    ASSERT_EQ(LoadFile(PathOf("FULL.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(velocityScalings, 1);
    EXPECT_TRUE(composite.DDVALID);
    // 480 bytes over 40 stations give 3 velocity columns, one more than NL.
    EXPECT_EQ(composite.DDVEL.Extent(2), 3);
    EXPECT_EQ(intercepts.FlatRowMask.size(), 3u) << "the array without a block is sized too";
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    // The expected file is the fixture as built except the reserved TDHEAD words: a block header
    // is 20 bytes and the first three TDHEAD words take 12, so the reserved 12 bytes start 32
    // bytes into the block.
    Bytes expected = f.bytes;
    const auto written = ListBlocks(PathOf("FULL.KVQ"));
    const BlockInfo* td = FindBlock(written, "TDHEAD");
    ASSERT_NE(td, nullptr);
    std::fill_n(expected.begin() + td->offset + 20 + 12, 12, 0); // the reserved bytes
    EXPECT_EQ(FileBytes(PathOf("FULL.KVQ")), expected);

    const auto blocks = ListBlocks(PathOf("FULL.KVQ"));
    EXPECT_EQ(FindBlock(blocks, "DDVEL")->nbytes, 480);
    EXPECT_EQ(FindBlock(blocks, "DDNAVG")->nbytes, 8);
    // A velocity frame block is 144 bytes, like the five fixed frames.
    EXPECT_EQ(FindBlock(blocks, "TVAXES")->nbytes, 144);
}

TEST_F(ProjectTest, ResultGroupsWrittenOnlyWhenValid)
{
    // The time-intercept results are valid but the composite section is not, so only the intercept
    // group is written.
    intercepts.ResultsValid = true;
    intercepts.LayerCount = 0;
    intercepts.RowCount = 2;
    intercepts.NVFLAT.Allocate(1);
    for (auto* a :
         {&intercepts.VELFLAT, &intercepts.POSFLAT, &intercepts.POSFIRST, &intercepts.POSLAST,
          &intercepts.POSC, &intercepts.TDEPTH, &intercepts.DEPTH, &intercepts.FLATT1, &intercepts.FLATT2})
        a->Allocate(2, 1);
    ASSERT_EQ(SaveAs("TI"), ProjectFileOutcome::Ok);
    auto blocks = ListBlocks(PathOf("TI.KVQ"));
    EXPECT_EQ(FindBlock(blocks, "NVFLAT")->nbytes, 4);
    // FLATT2 allocated 2 × 1 gives 8 bytes.
    EXPECT_EQ(FindBlock(blocks, "FLATT2")->nbytes, 8);
    EXPECT_EQ(FindBlock(blocks, "DDHEAD"), nullptr);
    EXPECT_EQ(FindBlock(blocks, "TVAXES"), nullptr);

    // With no rows the results are not written, although ResultsValid stays true.
    intercepts.RowCount = 0;
    ASSERT_EQ(SaveAs("TI"), ProjectFileOutcome::Ok);
    EXPECT_EQ(FindBlock(ListBlocks(PathOf("TI.KVQ")), "TDHEAD"), nullptr) << "no rows: not written";
}

TEST_F(ProjectTest, AveragedSectionIsReadButNeverWritten)
{
    FixtureFile f;
    // The header reads a flag word, NL 3 and NP 7: DDVELE comes back with 7 × (3 + 1) = 28 entries
    // and DDNAVG with 3.
    f.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("DDAVHEAD", Values<std::int32_t>({-1, 3, 7, 0, 0, 0}))
        .End();
    f.Save(PathOf("AVG.KVQ"));
    composite.DDVALID = true; // the previous project's section goes
    ASSERT_EQ(LoadFile(PathOf("AVG.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FALSE(composite.DDVALID);
    EXPECT_TRUE(averaged.DDVALID);
    EXPECT_EQ(averaged.DDVELE.size(), 28u);
    EXPECT_EQ(averaged.DDNAVG.size(), 3u);
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    // The save writes no DDAVHEAD, so an averaged section comes in with a load but is not saved.
    EXPECT_EQ(FindBlock(ListBlocks(PathOf("AVG.KVQ")), "DDAVHEAD"), nullptr);
}

} // namespace

namespace {

// A project with something in every group of the block table.
void EveryGroup(ProjectData& p)
{
    Spread& s = p.spread;
    // A capacity of 3 picks per shot; shot i gets i + 1 picks, so shot 2 fills the capacity.
    s.pickCapacity = 3;
    s.layerCount = 1;
    s.recipCubesInUse = true;
    int status = 0;
    // The CALCFLAG and cube entries below are written without a separate allocation, after this
    // call; each shot's pick arrays are allocated in the loop.
    AllocSpread(s, 2, status);
    s.shotCount = 2;
    for (int i = 1; i <= 2; ++i) {
        SpreadShot& shot = s.shots(i);
        AllocShotArrays(shot, 3, status);
        shot.pickCount = i + 1;
        shot.tracePath = "/data/SHOT" + std::to_string(i) + ".SG2";
        shot.smallestPick = 10; // the reader rebuilds a range that is not stored
        shot.largestPick = 10.0f * shot.pickCount;
        for (int k = 1; k <= shot.pickCount; ++k) {
            shot.OFFSETS(k) = 10.0f * k;
            shot.TRTIMES(k) = 4.0f * k + i;
        }
        s.CALCFLAG(i) = -1;
    }
    // One entry set in each cube, so the reload check sees a value that is not the default.
    s.RECIP(1, 2, 1) = 12;
    s.XYVALUES(2, 1, 1) = 3;
    s.KOLOR(1, 2, 1) = 4;
    s.NBH = 1;
    s.BHPOS.Allocate(1);
    s.BHDEPTH.Allocate(1);
    s.NUMBERBH.Allocate(1);
    s.BHPOS(1) = 20;
    s.BHDEPTH(1) = 6;
    s.NUMBERBH(1) = 7;

    LayeredModel& m = p.model;
    TwoBodies(m);
    // The station arrays are sized 6 for 2 stations; only entries 1 and 2 are set.
    m.NTOPO = 2;
    for (auto* a : {&m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH})
        a->Allocate(6);
    m.XTOPO(1) = 0, m.XTOPO(2) = 40, m.ZTOPO(1) = 10, m.ZTOPO(2) = 12;
    m.XEAST(1) = 5000, m.XEAST(2) = 5040, m.YNORTH(1) = 800, m.YNORTH(2) = 801;
    m.NFAULTS = 2;
    m.faultCapacity = 5;
    m.FAULTPOS.Allocate(5);
    m.FAULTPOS(1) = 15, m.FAULTPOS(2) = 25;

    GrmSectionGrid& g = p.grid;
    g.NLGRM = 1;
    g.NXGRM = 2;
    g.XGRM.Allocate(2);
    g.ZGRM.Allocate(2, 1);
    g.VGRM.Allocate(2, 1);
    g.XGRM(2) = 40, g.ZGRM(2, 1) = 9, g.VGRM(2, 1) = 900;

    int k = 1;
    // Each frame gets distinct words, NXINT 1 to 6 and XLEN 1.0 to 3.5, so a frame read into the
    // wrong place would show in the comparison.
    for (GraphFrame* f : {&p.travelTimeFrame, &p.modelFrame, &p.timeDepthFrame, &p.depthFrame,
                          &p.elevationFrame, &p.velocityFrame}) {
        f->NXINT = k++;
        f->XLEN = 0.5f * k;
    }

    CompositeSection& c = p.composite;
    c.DDVALID = true;
    c.DDNP = 2;
    c.DDNL = 1;
    c.DDPOS.Allocate(2);
    for (auto* a : {&c.DDTD, &c.DDDPTH, &c.DDTDE, &c.DDDERR})
        a->Allocate(2, 1);
    // DDVEL and DDVELE have NL + 1 = 2 columns for NP 2.
    c.DDVEL.Allocate(2, 2);
    c.DDVELE.Allocate(2, 2);
    c.DDVAVG.Allocate(1);
    c.DDNAVG.Allocate(1);
    c.DDVEL(2, 2) = 3000;
    c.DDNAVG(1) = 2;

    TimeInterceptResults& t = p.timeIntercepts;
    t.ResultsValid = true;
    t.LayerCount = 0;
    t.RowCount = 2;
    t.NVFLAT.Allocate(1);
    t.NVFLAT(1) = 2;
    for (auto* a : {&t.VELFLAT, &t.POSFLAT, &t.POSFIRST, &t.POSLAST, &t.POSC, &t.TDEPTH, &t.DEPTH, &t.FLATT1,
                    &t.FLATT2})
        a->Allocate(2, 1);
    t.FLATT2(2, 1) = 17;

    // Two labels, only the second given a text.
    p.labels.LabelCount = 2;
    p.labels.CMODL[1] = "weathered";
    p.labels.XCLAB[1] = 5;
}

} // namespace

// The block table walked both ways: saving a project that has every group writes the
// table's rows in their order (the per-shot rows shot after shot), the reader finds each
// row by its tag, and reading the file back gives the same records.
TEST_F(ProjectTest, TheBlockTableWritesEveryRowAndReadsItBack)
{
    EveryGroup(project);
    ASSERT_EQ(SaveAs("TABLE"), ProjectFileOutcome::Ok);
    // The saved project is copied before being cleared, for the comparison after the load.
    const ProjectData saved = project;

    // Looked up alone, in file order, and in the reverse order (the finder guesses the
    // next row first, and must find every row when the guess is wrong).
    std::vector<const BlockAction*> rows;
    BlockActionFinder inOrder;
    for (const BlockTable table : ProjectBlockTables())
        for (const BlockAction& row : table) {
            // FindBlockAction must return the table's own row, so the pointer compare checks that
            // the lookup lands on that row.
            EXPECT_EQ(FindBlockAction(row.tag), &row) << row.tag;
            // One finder serves every row in table order, so its guess of the next row is right
            // each time.
            EXPECT_EQ(inOrder.Find(TagKey(row.tag)), &row) << row.tag;
            rows.push_back(&row);
        }
    // A fresh finder walked from the last row to the first, where each guess of the next row
    // misses and the full lookup must still find it.
    BlockActionFinder reversed;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        EXPECT_EQ(reversed.Find(TagKey((*r)->tag)), *r) << (*r)->tag;
    EXPECT_EQ(reversed.Find(TagKey("NOSUCH")), nullptr);
    // A tag with a known prefix and extra characters must not match GEOLOCE.
    EXPECT_EQ(FindBlockAction("GEOLOCEXTRA"), nullptr);
    std::vector<std::string> written = Tags(ListBlocks(PathOf("TABLE.KVQ")));
    // ENDFILE closes the file and is not a table row.
    ASSERT_EQ(written.back(), "ENDFILE");
    written.pop_back();
    std::vector<std::string> expected;
    for (const BlockTable table : ProjectBlockTables())
        for (std::size_t k = 0; k < table.size();) {
            std::size_t end = k + 1;
            if (!table[k].perShot) {
                if (table[k].write)
                    expected.push_back(table[k].tag);
            } else {
                while (end < table.size() && table[end].perShot)
                    ++end;
                for (int shot = 1; shot <= 2; ++shot)
                    for (std::size_t j = k; j < end; ++j)
                        expected.push_back(table[j].tag);
            }
            // k jumps past the whole run, so a per-shot run is emitted once per shot and not once
            // per row.
            k = end;
        }
    EXPECT_EQ(written, expected);

    project = ProjectData{};
    ASSERT_EQ(LoadFile(PathOf("TABLE.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(spread.shots(2).pickCount, 3);
    EXPECT_EQ(spread.shots(2).TRTIMES(3), saved.spread.shots(2).TRTIMES(3));
    EXPECT_EQ(spread.KOLOR(1, 2, 1), 4);
    EXPECT_EQ(model.IPOINT(9), 9);
    EXPECT_EQ(model.VVRT(15), saved.model.VVRT(15));
    EXPECT_EQ(model.YNORTH(2), 801);
    EXPECT_EQ(model.FAULTPOS(2), 25);
    EXPECT_EQ(grid.VGRM(2, 1), 900);
    EXPECT_EQ(spread.NUMBERBH(1), 7);
    EXPECT_EQ(composite.DDVEL(2, 2), 3000);
    EXPECT_EQ(intercepts.FLATT2(2, 1), 17);
    EXPECT_EQ(labels.LabelCount, 2);
    EXPECT_EQ(labels.CMODL[1], "weathered");
    // Frames are compared as raw bytes, only over the part stored in the file.
    EXPECT_EQ(std::memcmp(&velocity, &saved.velocityFrame, kGraphFrameStoredBytes), 0);
    EXPECT_EQ(std::memcmp(&elevation, &saved.elevationFrame, kGraphFrameStoredBytes), 0);
    // The reloaded project saved again must give the bytes of the first save.
    const Bytes first = FileBytes(PathOf("TABLE.KVQ"));
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_EQ(FileBytes(PathOf("TABLE.KVQ")), first) << "every record comes back as it was written";
}
