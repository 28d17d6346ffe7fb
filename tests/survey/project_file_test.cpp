// ProjectFileIO: modes and file names, the read loop and its messages, saving.
// Fixtures are built in each test with FixtureFile (project_fixture.h), byte for byte.
#include <gmock/gmock.h>

#include "kit/kit_file_replacement.h"
#include "project_fixture.h"
#include "support/binary_file.h"
#include "survey/project_blocks.h"
#include "survey/spread_storage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// One shot of two picks at 10 and 20 m, times 4 and 8 ms.
void OneShotProject(Spread& s)
{
    // Capacity 2 and a single shot, so every per-shot block holds 2 values, 8 bytes.
    s.pickCapacity = 2;
    int status = 0;
    AllocSpread(s, 1, status);
    s.shotCount = 1;
    SpreadShot& shot = s.shots(1);
    shot.pickCount = 2;
    // A Windows-style path is only stored, as given.
    shot.tracePath = "C:\\DATA\\SHOT1.SG2";
    shot.smallestPick = 10;
    shot.largestPick = 20;
    AllocShotArrays(shot, 2, status);
    shot.OFFSETS(1) = 10;
    shot.OFFSETS(2) = 20;
    shot.TRTIMES(1) = 4;
    shot.TRTIMES(2) = 8;
    // The second pick is masked with -1, so LMASK is not all zeros.
    shot.LMASK(2) = -1;
}

TEST_F(ProjectTest, OneShotOfTwoPicksLiesAtThePinnedOffsets)
{
    OneShotProject(spread);
    ASSERT_EQ(SaveAs("LINE1"), ProjectFileOutcome::Ok);
    EXPECT_EQ(status, 0);
    const auto blocks = ListBlocks(PathOf("LINE1.KVQ"));
    // 16 blocks: MAINHEAD, CALCFLAG, SHOTHEAD, the 12 per-shot blocks and VBKG.
    ASSERT_GE(blocks.size(), 16u);
    EXPECT_EQ(blocks[0].tag, "MAINHEAD");
    // The file opens with an 8-byte signature, so the first block starts at byte 8; each block has
    // a 20-byte header, and CALCFLAG at 148 means MAINHEAD carries 120 bytes.
    EXPECT_EQ(blocks[0].offset, 8);
    EXPECT_EQ(blocks[1].tag, "CALCFLAG");
    EXPECT_EQ(blocks[1].offset, 148);
    EXPECT_EQ(blocks[2].tag, "SHOTHEAD");
    // CALCFLAG holds one int for the one shot: 148 + 20 + 4 = 172.
    EXPECT_EQ(blocks[2].offset, 172);
    EXPECT_EQ(blocks[2].version, 2);
    EXPECT_EQ(blocks[2].index, 1);
    EXPECT_EQ(blocks[3].tag, "GEOLOCE");
    // The shot header payload is 352 bytes: 172 + 20 + 352 = 544.
    EXPECT_EQ(blocks[3].offset, 544);
    EXPECT_EQ(blocks[14].tag, "LMASK");
    // Twelve per-shot blocks of 20 + 8 bytes each: 544 + 11 × 28 = 852 for LMASK, the last of
    // them, and 852 + 28 = 880 for VBKG.
    EXPECT_EQ(blocks[14].offset, 852);
    EXPECT_EQ(blocks[14].nbytes, 8);
    EXPECT_EQ(blocks[15].tag, "VBKG");
    EXPECT_EQ(blocks[15].offset, 880);
    // SaveAs records the bare project name as the last file.
    EXPECT_EQ(lastFile, "LINE1");
}

TEST_F(ProjectTest, EmptyProjectWritesOnlyTheFixedBlocks)
{
    // A project with no shots, bodies, grid or results still writes the survey header, CALCFLAG,
    // VBKG and the five frames before ENDFILE.
    ASSERT_EQ(SaveAs("EMPTY"), ProjectFileOutcome::Ok);
    const auto blocks = ListBlocks(PathOf("EMPTY.KVQ"));
    EXPECT_THAT(Tags(blocks), ElementsAre("MAINHEAD", "CALCFLAG", "VBKG", "TTAXES", "BDAXES", "TDAXES",
                                          "DAXES", "EAXES", "ENDFILE"));
    // CALCFLAG is written with 0 bytes when there are no shots.
    EXPECT_EQ(blocks[1].nbytes, 0);
    for (int i = 3; i <= 7; ++i)
        EXPECT_EQ(blocks[i].nbytes, 144);
}

TEST_F(ProjectTest, LoadsAFixtureShotWithCapacityArraysAndRebuiltRange)
{
    // Shot 1: a version 1 header cut short before the delay, stored range 1e20/-1e20, 2
    // picks of capacity 3.
    Bytes head = ShotHead(2, "C:\\DATA\\SHOT1.SG2", 1e20f, -1e20f, 7.0f);
    // Cut to 332 of the 352 bytes: the delay given as 7.0 lies beyond the cut, so the loaded delay
    // keeps its preset 1e20, and plannedSpacing keeps 1e30.
    head.resize(332);
    FixtureFile f;
    // The name stored in MAINHEAD is not used; the project takes its name from the file.
    f.Block("MAINHEAD", MainHead("STORED NAME", 1, 3))
        .Block("CALCFLAG", Values<std::int32_t>({-1}))
        .Block("SHOTHEAD", head, 1, 1)
        .Block("GEOLOCE", Values<float>({5, 6}), 1, 1)
        .Block("OFFSETS", Values<float>({30, 12}), 1, 1)
        .Block("TRTIMES", Values<float>({9, 3}), 1, 1)
        .End();
    f.Save(PathOf("FIELD.KVQ"));
    // The stored range is 1e20 and -1e20, so the load rebuilds it from the offsets 30 and 12:
    // smallest 12, largest 30.
    ASSERT_EQ(LoadFile(PathOf("FIELD.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.projectName, "FIELD") << "a load names the project after its file";
    EXPECT_TRUE(spread.saved);
    EXPECT_EQ(projectPath, PathOf("FIELD.KVQ"));
    ASSERT_EQ(spread.shotCount, 1);
    const SpreadShot& shot = spread.shots(1);
    EXPECT_EQ(shot.tracePath, "C:\\DATA\\SHOT1.SG2");
    EXPECT_FLOAT_EQ(shot.delay, 1e20f);
    EXPECT_FLOAT_EQ(shot.smallestPick, 12);
    EXPECT_FLOAT_EQ(shot.largestPick, 30);
    // TRTIMES is sized to MAINHEAD's capacity of 3 although the block held 2 values; the third
    // entry is 0.
    EXPECT_EQ(shot.TRTIMES.Extent(), 3);
    EXPECT_FLOAT_EQ(shot.TRTIMES(3), 0);
    EXPECT_FLOAT_EQ(shot.GEOLOC(2), 6) << "receiver positions default to the eastings";
    EXPECT_FLOAT_EQ(shot.plannedSpacing, 1e30f) << "fields beyond a short header keep their presets";
    EXPECT_EQ(stationBuilds, 1) << "no stations in the file: built from the survey";
}

TEST_F(ProjectTest, BrokenFilesLeaveTheProjectAlone)
{
    struct Case {
        const char* name;
        Bytes bytes;
        ProjectFileOutcome outcome;
        const char* message;
    };
    // The signature alone fails at byte 8 with the 8 bytes shown as the name being read; five
    // bytes fail at byte 5 with the name padded to 8 columns; the upper-case signature does not
    // match, so that file is refused as not a project rather than failed.
    const std::vector<Case> cases = {
        {"magic only", Bytes{'K', 'e', 's', 't', 'r', 'a', 'i', 'l'}, ProjectFileOutcome::Failed,
         "READ ERROR OR END OF FILE;AT BYTE        8\\nWHILE READING Kestrail\\n"},
        {"five bytes", Bytes{'K', 'e', 's', 't', 'r'}, ProjectFileOutcome::Failed,
         "READ ERROR OR END OF FILE;AT BYTE        5\\nWHILE READING Kestr   \\n"},
        {"wrong case", Bytes{'K', 'E', 'S', 'T', 'R', 'A', 'I', 'L'}, ProjectFileOutcome::NotProject,
         "File is not Soldanet Refraction file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spread.projectName = "KEEP";
        labels.LabelCount = 2;
        // FixtureFile("") writes no signature, so Raw supplies every byte of the file.
        FixtureFile f("");
        f.Raw(c.bytes).Save(PathOf("BAD.KVQ"));
        Messages();
        EXPECT_EQ(LoadFile(PathOf("BAD.KVQ")), c.outcome);
        // Every refusal sets status -1 and keeps the open project's name and label count.
        EXPECT_EQ(status, -1);
        EXPECT_EQ(spread.projectName, "KEEP");
        EXPECT_EQ(labels.LabelCount, 2);
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr(c.message)));
    }
}

// The message names the file once and says what went wrong.
TEST_F(ProjectTest, FilesThatCannotBeOpenedAreReportedWithTheirReason)
{
    // A folder under a project file's name, a file whose 8-byte signature differs, and a file with
    // no permissions.
    std::filesystem::create_directories(PathOf("FOLDER.KVQ"));
    FixtureFile("Kestrel!").End().Save(PathOf("OTHER.KVQ"));
    FixtureFile().Block("MAINHEAD", MainHead("X", 0, 0)).End().Save(PathOf("LOCKED.KVQ"));
    std::filesystem::permissions(PathOf("LOCKED.KVQ"), std::filesystem::perms::none);
    struct Case {
        const char* file;
        ProjectFileOutcome outcome;
        std::string message;
    };
    std::vector<Case> cases = {
        {"NONE.KVQ", ProjectFileOutcome::Failed, "CANNOT FIND FILE: " + PathOf("NONE.KVQ")},
        {"FOLDER.KVQ", ProjectFileOutcome::Failed,
         "CANNOT OPEN FILE: " + PathOf("FOLDER.KVQ") + "\\nIs a directory"},
        {"OTHER.KVQ", ProjectFileOutcome::NotProject,
         "File is not Soldanet Refraction file\\n" + PathOf("OTHER.KVQ")},
    };
    if (::geteuid() != 0) // root reads anything
        cases.push_back({"LOCKED.KVQ", ProjectFileOutcome::Failed,
                         "CANNOT OPEN FILE: " + PathOf("LOCKED.KVQ") + "\\nPermission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        spread.projectName = "KEEP";
        Messages();
        EXPECT_EQ(LoadFile(PathOf(c.file)), c.outcome);
        EXPECT_EQ(spread.projectName, "KEEP");
        // Each message names the file; where opening failed, the system's reason follows on its
        // own line.
        EXPECT_THAT(Messages(), ElementsAre(c.message));
    }
}

TEST_F(ProjectTest, UnknownBlockIsSkippedWithAWarning)
{
    FixtureFile f;
    // The 12 bytes under the unknown tag ABC are skipped and VBKG after them is still read.
    f.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("ABC", Bytes(12, 0x7F))
        .Block("VBKG", Values<float>({450}))
        .End();
    f.Save(PathOf("ABC.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("ABC.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FLOAT_EQ(model.VBKG, 450);
    // The tag is padded to 8 columns, MAINHEAD is the last block read, and byte 148 is where the
    // unknown block starts.
    EXPECT_THAT(Messages(),
                ElementsAre("DON'T KNOW HOW TO READ ABC     ;;LAST SUCCESSFUL READ WAS MAINHEAD\\n" +
                            PathOf("ABC.KVQ") +
                            "\\nThe block at byte 148 has a damaged or unknown tag and was left out."));
}

// Damaged tags among a shot's blocks and after them: the warning gives each block's byte,
// and the shot whose data a block held, by the block's index.
TEST_F(ProjectTest, UnknownBlocksAreNamedByTheirBytesAndTheShotsThatLostData)
{
    OneShotProject(spread);
    ASSERT_EQ(SaveAs("WHOLE"), ProjectFileOutcome::Ok);
    Bytes bytes = FileBytes(PathOf("WHOLE.KVQ"));
    const std::vector<BlockInfo> blocks = ListBlocks(PathOf("WHOLE.KVQ"));
    std::string where;
    // The first byte of three tags is overwritten with 0x1B: two per-shot blocks of shot 1 and
    // VBKG after the shot.
    for (const char* tag : {"GEOLOCZ", "LMASK", "VBKG"}) {
        const std::int64_t at = FindBlock(blocks, tag)->offset;
        // The expected list gives each damaged block's byte, comma separated; per-shot blocks also
        // get their shot number.
        bytes[static_cast<std::size_t>(at)] = 0x1B;
        where += (where.empty() ? "" : ", ") + std::to_string(at) +
                 (tag == std::string("VBKG") ? "" : " (shot 1)");
    }
    std::ofstream(PathOf("DAMAGED.KVQ"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Messages();
    // OFFSETS lies between the damaged GEOLOCZ and LMASK and must still be read.
    ASSERT_EQ(LoadFile(PathOf("DAMAGED.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FLOAT_EQ(spread.shots(1).OFFSETS(2), 20) << "the blocks around them are read";
    // One warning for all three, each tag shown with its 0x1B first byte; the block named as last
    // read is GEOLOCN, the one just before GEOLOCZ.
    EXPECT_THAT(
        Messages(),
        ElementsAre("DON'T KNOW HOW TO READ 3 BLOCKS: \\x1BEOLOCZ, \\x1BMASK, \\x1BBKG;;LAST SUCCESSFUL "
                    "READ WAS GEOLOCN \\n" +
                    PathOf("DAMAGED.KVQ") + "\\nThe blocks at bytes " + where +
                    " have damaged or unknown tags and were left out; the shots named are missing the "
                    "data those blocks held."));
}

TEST_F(ProjectTest, NewerVersionsAreSkipped)
{
    travelTime.XLEN = 3;
    FixtureFile f;
    // TTAXES written as version 2 is skipped whole, so XLEN keeps 3 and the skip is reported by
    // tag.
    f.Block("MAINHEAD", MainHead("X", 0, 0)).Block("TTAXES", Bytes(144, 0), 2).End();
    f.Save(PathOf("V2.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("V2.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FLOAT_EQ(travelTime.XLEN, 3);
    EXPECT_THAT(Messages(), ElementsAre("SKIPPING NEW VERSION: TTAXES"));
}

// A load that fails part-way leaves nothing of itself: the project loaded before stays.
TEST_F(ProjectTest, FileEndingWithoutEndBlockKeepsThePreviousProject)
{
    FixtureFile old;
    // A first project with one shot of capacity 2 and VBKG 111, loaded successfully.
    old.Block("MAINHEAD", MainHead("OLD", 1, 2))
        .Block("SHOTHEAD", ShotHead(2, "", 0, 0), 2, 1)
        .Block("VBKG", Values<float>({111}))
        .End();
    old.Save(PathOf("OLD.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("OLD.KVQ")), ProjectFileOutcome::Ok);
    spread.saved = false; // changed since
    lastFile = "OLD";
    spread.RECIP.Allocate(1, 1, 1); // the per-shot arrays, held out of the load's copy
    spread.RECIP(1, 1, 1) = 0.25f;
    spread.shots(1).TRTIMES(2) = 12.5f;

    FixtureFile f;
    // CUT.KVQ stops after VBKG, with no ENDFILE.
    f.Block("MAINHEAD", MainHead("X", 0, 0)).Block("VBKG", Values<float>({300}));
    f.Save(PathOf("CUT.KVQ"));
    Messages();
    EXPECT_EQ(LoadFile(PathOf("CUT.KVQ")), ProjectFileOutcome::Failed);
    // Everything in memory is as before the failed load, including the changes made after OLD.KVQ
    // was loaded and the unsaved flag.
    EXPECT_FLOAT_EQ(model.VBKG, 111);
    EXPECT_EQ(spread.projectName, "OLD");
    EXPECT_EQ(spread.shotCount, 1);
    EXPECT_EQ(spread.shots(1).pickCount, 2);
    EXPECT_EQ(spread.shots(1).TRTIMES(2), 12.5f);
    EXPECT_EQ(spread.RECIP(1, 1, 1), 0.25f);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(lastFile, "OLD");
    // The byte in the message is the file's size, right-aligned in 8 columns; the tag is VBKG
    // padded to 8.
    const std::string at = std::to_string(f.bytes.size());
    EXPECT_THAT(Messages(),
                ElementsAre("READ ERROR OR END OF FILE;AT BYTE " + std::string(8 - at.size(), ' ') + at +
                            "\\nWHILE READING VBKG    \\n" + PathOf("CUT.KVQ") +
                            "\\nThe file is cut short at byte " + at + "."));
}

// Damaged counts and indices end the load with a message, never outside an array.
TEST_F(ProjectTest, InconsistentBlocksEndTheLoad)
{
    struct Case {
        const char* name;
        FixtureFile file;
        const char* message;
    };
    std::vector<Case> cases;
    // SHOTHEAD with index 2 while MAINHEAD declares one shot.
    cases.push_back({"shot index beyond the shots", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 1, 2))
        .Block("SHOTHEAD", ShotHead(2, "", 0, 0), 2, 2)
        .End();
    // A header of 3 picks against a capacity of 2.
    cases.push_back({"more picks than the capacity", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 1, 2))
        .Block("SHOTHEAD", ShotHead(3, "", 0, 0), 2, 1)
        .End();
    cases.push_back({"picks before their shot header", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 1, 2))
        .Block("OFFSETS", Values<float>({1, 2}), 1, 1)
        .End();
    // Order rules: a per-shot block needs its SHOTHEAD, SHOTHEAD needs MAINHEAD, and vertices need
    // NBOD.
    cases.push_back({"shot header before any MAINHEAD", FixtureFile(), "READ ERROR"});
    cases.back().file.Block("SHOTHEAD", ShotHead(1, "", 0, 0), 2, 1).End();
    cases.push_back({"vertices before the bodies", FixtureFile(), "READ ERROR"});
    cases.back().file.Block("MAINHEAD", MainHead("X", 0, 0)).Block("XVRT", Values<float>({1, 2})).End();
    // Body 2 starts at vertex 12 but ends at 9.
    cases.push_back({"an outline outside the vertices", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NBOD", Values<std::int32_t>({2}))
        .Block("IV1", Values<std::int32_t>({1, 12}))
        .Block("IV2", Values<std::int32_t>({5, 9}))
        .End();
    // A lock of 0 or -3 names no vertex of a body running from 1 to 3.
    for (const std::int32_t lock : {0, -3}) {
        cases.push_back({"a vertex locked to a vertex that cannot exist", FixtureFile(), "READ ERROR"});
        cases.back()
            .file.Block("MAINHEAD", MainHead("X", 0, 0))
            .Block("NBOD", Values<std::int32_t>({1}))
            .Block("IV1", Values<std::int32_t>({1}))
            .Block("IV2", Values<std::int32_t>({3}))
            .Block("IPOINT", Values<std::int32_t>({1, lock, 3}))
            .End();
    }
    // Body 2 runs from vertex 4 to 5, only two vertices.
    cases.push_back({"an outline of two vertices", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NBOD", Values<std::int32_t>({2}))
        .Block("IV1", Values<std::int32_t>({1, 4}))
        .Block("IV2", Values<std::int32_t>({3, 5}))
        .End();
    // Bodies 1 to 4 and 3 to 6 share vertices 3 and 4.
    cases.push_back({"outlines sharing vertices", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NBOD", Values<std::int32_t>({2}))
        .Block("IV1", Values<std::int32_t>({1, 3}))
        .Block("IV2", Values<std::int32_t>({4, 6}))
        .End();
    // XTOPO goes 0, 20, 10, not ascending.
    cases.push_back({"stations out of order", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NTOPO", Values<std::int32_t>({3}))
        .Block("XTOPO", Values<float>({0, 20, 10}))
        .End();
    // TDHEAD gives 2 rows but NVFLAT has a count of 3.
    cases.push_back({"more segment rows than rows", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("TDHEAD", Values<std::int32_t>({-1, 0, 2, 0, 0, 0}))
        .Block("NVFLAT", Values<std::int32_t>({3}))
        .End();
    // Sizes no memory can hold fail with the allocation message rather than a read error.
    cases.push_back({"billions of shots", FixtureFile(), "UNABLE TO ALLOCATE ARRAYS"});
    cases.back().file.Block("MAINHEAD", MainHead("X", 2000000000, 1)).End();
    cases.push_back({"a pick capacity no file can fill", FixtureFile(), "UNABLE TO ALLOCATE ARRAYS"});
    cases.back().file.Block("MAINHEAD", MainHead("X", 1000, 0x7FFFFFFF)).End();
    cases.push_back({"cube overflowing 32 bits", FixtureFile(), "UNABLE TO ALLOCATE ARRAYS"});
    cases.back().file.Block("MAINHEAD", MainHead("X", 70000, 1, 5, true)).End();
    cases.push_back({"huge body count", FixtureFile(), "UNABLE TO ALLOCATE ARRAYS"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NBOD", Values<std::int32_t>({0x7FFFFFFF}))
        .End();
    // A negative count is a read error.
    cases.push_back({"negative station count", FixtureFile(), "READ ERROR"});
    cases.back().file.Block("MAINHEAD", MainHead("X", 0, 0)).Block("NTOPO", Values<std::int32_t>({-7})).End();
    // A MAINHEAD of version 2 fails the load, where a newer frame is only skipped.
    cases.push_back({"MAINHEAD of a newer version", FixtureFile(), "READ ERROR"});
    cases.back()
        .file.Block("MAINHEAD", MainHead("X", 1, 1), 2)
        .Block("SHOTHEAD", ShotHead(1, "", 0, 0), 2, 1)
        .End();
    // Each case must fail with status -1 and leave the project as it was before the load, with the
    // values set just before it.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        spread.projectName = "KEEP";
        model.VBKG = 123;
        labels.LabelCount = 2;
        c.file.Save(PathOf("DAMAGED.KVQ"));
        Messages();
        EXPECT_EQ(LoadFile(PathOf("DAMAGED.KVQ")), ProjectFileOutcome::Failed);
        EXPECT_EQ(status, -1);
        EXPECT_EQ(spread.projectName, "KEEP");
        EXPECT_EQ(spread.shotCount, 0);
        EXPECT_EQ(model.NBOD, 0);
        EXPECT_EQ(model.NTOPO, 0);
        EXPECT_FLOAT_EQ(model.VBKG, 123);
        EXPECT_EQ(labels.LabelCount, 2);
        const auto shown = Messages();
        ASSERT_FALSE(shown.empty());
        // Only the last message is matched; a case may show others before it.
        EXPECT_THAT(shown.back(), HasSubstr(c.message));
    }
}

TEST_F(ProjectTest, LongerPayloadsFillTheirDestinationAndTheRestIsSkipped)
{
    FixtureFile f;
    // Each payload is longer than its destination: CALCFLAG has 3 ints for 1 shot, TRTIMES 3
    // values for capacity 1, VBKG 2 values; the first values fill the destination and the rest are
    // skipped without failing.
    f.Block("MAINHEAD", MainHead("X", 1, 1, 1, true))
        .Block("CALCFLAG", Values<std::int32_t>({-1, -1, -1}))
        .Block("SHOTHEAD", ShotHead(1, "", 0, 0), 3, 1)
        .Block("TRTIMES", Values<float>({5, 6, 7}), 1, 1)
        .Block("RECIP", Values<float>({2.5f, 9}))
        .Block("XYVALUES", Values<float>({1}))
        .Block("VBKG", Values<float>({500, 1}))
        .End();
    f.Save(PathOf("LONG.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("LONG.KVQ")), ProjectFileOutcome::Ok);
    // CALCFLAG keeps the extent of 1 from MAINHEAD's one shot.
    EXPECT_EQ(spread.CALCFLAG.Extent(), 1);
    EXPECT_FLOAT_EQ(spread.shots(1).TRTIMES(1), 5);
    EXPECT_FLOAT_EQ(spread.RECIP(1, 1, 1), 2.5f);
    EXPECT_FLOAT_EQ(model.VBKG, 500);
    EXPECT_TRUE(Messages().empty()) << "XY values were read: no notice";
}

TEST_F(ProjectTest, CubesWithoutXyValuesBringTheNotice)
{
    FixtureFile f;
    // RECIP is present but XYVALUES is not: the load succeeds and shows the notice.
    f.Block("MAINHEAD", MainHead("X", 1, 0, 1, true)).Block("RECIP", Values<float>({1})).End();
    f.Save(PathOf("OLDXY.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("OLDXY.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("re-estimate reciprocal times")));
}

TEST_F(ProjectTest, ModeWords)
{
    // Which way each word goes: a load that finds no file says so, a save writes.
    struct Case {
        const char* word;
        bool loads;
    };
    // The load words are R, RELOAD, L and O; with the file removed first, each fails and creates
    // nothing. Every other word, lower-case open and the unknown XYZ included, saves, returns Ok
    // and leaves MODES.KVQ behind.
    for (Case c :
         {Case{"R", true}, Case{"RELOAD", true}, Case{"L", true}, Case{"O", true}, Case{"SAVEAS", false},
          Case{"S", false}, Case{"XYZ", false}, Case{"open", false}, Case{"SAVE", false}}) {
        SCOPED_TRACE(c.word);
        std::filesystem::remove(PathOf("MODES.KVQ"));
        spread.projectName = "MODES";
        projectPath = PathOf("MODES.KVQ");
        // A file answer is queued in case the mode asks for one; KitTestReset after each word
        // clears what was not used.
        KitQueueAnswer("file", PathOf("MODES.KVQ"));
        Messages();
        const ProjectFileOutcome outcome = Run(c.word);
        EXPECT_EQ(outcome == ProjectFileOutcome::Ok, !c.loads);
        EXPECT_EQ(std::filesystem::exists(PathOf("MODES.KVQ")), !c.loads);
        KitTestReset();
    }
}

TEST_F(ProjectTest, CancelledDialogChangesNothing)
{
    spread.projectName = "KEEP";
    projectPath = "/somewhere/KEEP.KVQ";
    // Cancelling the dialog gives Cancelled and status -1 for both an open and a save as, keeping
    // the name and the path.
    KitQueueAnswer("file", "cancel");
    EXPECT_EQ(Run("OPEN"), ProjectFileOutcome::Cancelled);
    EXPECT_EQ(status, -1) << "a cancelled open is no load";
    EXPECT_EQ(spread.projectName, "KEEP");
    EXPECT_EQ(projectPath, "/somewhere/KEEP.KVQ");
    KitQueueAnswer("file", "cancel");
    EXPECT_EQ(Run("SAVEAS"), ProjectFileOutcome::Cancelled);
    EXPECT_EQ(status, -1) << "a cancelled save is no save";
}

TEST_F(ProjectTest, SaveAsNamesTheProjectAfterTheChosenFile)
{
    // The asterisk in the name makes SAVE ask for a file, as SAVEAS does.
    spread.projectName = "new *";
    KitQueueAnswer("file", PathOf("LINE7.OLD.KVQ"));
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok) << "a name with an asterisk asks for a file";
    // The name is the file name up to its first dot: LINE7.OLD.KVQ gives LINE7.
    EXPECT_EQ(spread.projectName, "LINE7");
    EXPECT_EQ(projectPath, PathOf("LINE7.OLD.KVQ"));
}

TEST_F(ProjectTest, SaveGoesBackToTheFileTheProjectCameFrom)
{
    std::filesystem::create_directories(dir / "elsewhere");
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0)).End();
    // The file is outside the current folder, and its name has two dots and a lower-case
    // extension; the project name becomes Line.
    const std::string original = (dir / "elsewhere" / "Line.Two.kvq").string();
    f.Save(original);
    ASSERT_EQ(LoadFile(original), ProjectFileOutcome::Ok);
    EXPECT_EQ(spread.projectName, "Line");
    model.VBKG = 777;
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_FALSE(std::filesystem::exists(PathOf("Line.KVQ"))) << "not into the current folder";
    // SAVE wrote the new VBKG into the original file, so its bytes changed.
    EXPECT_NE(FileBytes(original), f.bytes);

    spread.projectName = "OTHER"; // another project now: its own name in the current folder
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_TRUE(std::filesystem::exists(PathOf("OTHER.KVQ")));
}

// A survey named after another project (a GRM import takes the GRM's title) must not
// replace that project's file unasked: Save asks for the file as Save As does.
TEST_F(ProjectTest, SaveAsksBeforeReplacingAnotherProjectsFile)
{
    OneShotProject(spread);
    // LINE.KVQ is this project's file, made by SaveAs.
    ASSERT_EQ(SaveAs("LINE"), ProjectFileOutcome::Ok);
    const std::string line = PathOf("LINE.KVQ");
    const Bytes before = FileBytes(line);
    model.VBKG = 777;
    // Two remembered paths, none and another project's file: with either, a project named LINE
    // must ask before writing LINE.KVQ.
    for (const std::string& remembered : {std::string(), PathOf("OTHER.KVQ")}) {
        SCOPED_TRACE(remembered);
        spread.projectName = "LINE";
        projectPath = remembered;
        KitQueueAnswer("file", "cancel");
        EXPECT_EQ(Run("SAVE"), ProjectFileOutcome::Cancelled);
        // The last transcript line is the file dialog with its cancel answer, showing the dialog
        // was asked.
        EXPECT_TRUE(KitTranscriptLines().size() >= 1 &&
                    KitTranscriptLines().back().rfind("file-dialog Kestrails Binary File -> cancel", 0) == 0);
        EXPECT_EQ(FileBytes(line), before);
        EXPECT_EQ(projectPath, remembered);
    }
    // Chosen in the dialog, the file is the survey's from then on, and Save writes it.
    KitQueueAnswer("file", line);
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_NE(FileBytes(line), before);
    EXPECT_EQ(projectPath, line);
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok) << "no dialog queued: none is asked";
}

TEST_F(ProjectTest, FailedSaveKeepsThePreviousFile)
{
    OneShotProject(spread);
    ASSERT_EQ(SaveAs("KEEP"), ProjectFileOutcome::Ok);
    const Bytes before = FileBytes(PathOf("KEEP.KVQ"));
    lastFile = "unchanged";

    // A 300-character folder makes the path longer than the 256 the save allows; the save fails
    // and the file keeps its bytes.
    spread.shots(1).tracePath = "C:\\" + std::string(300, 'D') + "\\SHOT1.SG2";
    Messages();
    EXPECT_EQ(Run("SAVE"), ProjectFileOutcome::Failed);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("LONGER THAN 256")));
    EXPECT_EQ(FileBytes(PathOf("KEEP.KVQ")), before);

    spread.shots(1).tracePath = "C:\\DATA\\SHOT2.SG2";
    {
        // No file can be opened beyond those open now: the new file cannot be made.
        const int next = ::dup(0);
        // next, the lowest free descriptor that dup returned and that is closed again, is the
        // number a newly opened file would get; a soft limit of that number leaves no descriptor
        // free.
        ASSERT_GE(next, 0);
        ::close(next);
        rlimit files{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        rlimit none = files;
        none.rlim_cur = static_cast<rlim_t>(next);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
        const ProjectFileOutcome outcome = Run("SAVE");
        ::setrlimit(RLIMIT_NOFILE, &files);
        // The limit was restored before this check, so a failing check cannot leave it in place.
        EXPECT_EQ(outcome, ProjectFileOutcome::Failed);
    }
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("CANNOT OPEN FILE: ")));
    EXPECT_EQ(FileBytes(PathOf("KEEP.KVQ")), before);
    // A failed save leaves lastFile as it was.
    EXPECT_EQ(lastFile, "unchanged");
}

// A name cut to 32 bytes can end on a blank: the project is still the file it came from.
TEST_F(ProjectTest, SaveFindsItsFileWhenTheCutNameEndsOnABlank)
{
    OneShotProject(spread);
    // The stem is 33 characters; cut to 32 it ends on the blank before "2", and SAVE must still
    // match the project to this file without asking.
    const std::string own = PathOf("Seismic refraction line 4 - day 2.kvq");
    KitQueueAnswer("file", own);
    ASSERT_EQ(Run("SAVEAS"), ProjectFileOutcome::Ok);
    ASSERT_EQ(LoadFile(own), ProjectFileOutcome::Ok);
    const Bytes before = FileBytes(own);
    model.VBKG = 777;
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok) << "no dialog is queued: none may be asked";
    EXPECT_NE(FileBytes(own), before);
    EXPECT_EQ(projectPath, own);
    // One file in the folder: SAVE made no second file under the cut name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no other file";
}

// Saved into another folder, relative trace paths are rewritten to name the same records
// from there, in the file as in memory; a failed save leaves them as they were.
TEST_F(ProjectTest, SaveIntoAnotherFolderRewritesRelativeTracePaths)
{
    spread.pickCapacity = 2;
    int made = 0;
    AllocSpread(spread, 3, made);
    spread.shotCount = 3;
    spread.shots(1).tracePath = "./1.dat";
    spread.shots(2).tracePath = "records/2.dat";
    spread.shots(3).tracePath = "/data/3.dat";
    const std::string line = (dir / "line").string();
    std::filesystem::create_directories(dir / "line" / "records");
    std::filesystem::create_directories(dir / "other");
    // The last argument to ProjectFileIO is the folder the trace paths are relative to; the lambda
    // also names the project after the file's stem.
    auto save = [&](const std::string& path, const std::string& traceFolder) {
        projectPath = path;
        spread.projectName = std::filesystem::path(path).stem().string();
        return ProjectFileIO(project, "SAVE", projectPath, lastFile, services, traceFolder);
    };
    auto paths = [&] {
        return std::vector<std::string>{spread.shots(1).tracePath, spread.shots(2).tracePath,
                                        spread.shots(3).tracePath};
    };

    // Saved into the folder the paths are relative to, they stay as they are.
    ASSERT_EQ(save(line + "/same.kvq", line), ProjectFileOutcome::Ok);
    EXPECT_EQ(paths(), (std::vector<std::string>{"./1.dat", "records/2.dat", "/data/3.dat"}));

    // Saved one folder down, in records: ./1.dat becomes a full path under line, records/2.dat
    // becomes 2.dat relative to the new folder, and the absolute /data/3.dat stays.
    ASSERT_EQ(save((dir / "line" / "records" / "below.kvq").string(), line), ProjectFileOutcome::Ok);
    const std::vector<std::string> below{line + "/1.dat", "2.dat", "/data/3.dat"};
    EXPECT_EQ(paths(), below);
    ProjectData reloaded;
    std::string reloadedPath = (dir / "line" / "records" / "below.kvq").string(), reloadedLast;
    ASSERT_EQ(ProjectFileIO(reloaded, "LOAD", reloadedPath, reloadedLast, services), ProjectFileOutcome::Ok);
    for (int i = 1; i <= 3; ++i) {
        std::string stored = reloaded.spread.shots(i).tracePath;
        // The file stores each path padded with blanks, which are trimmed here before comparing.
        stored.erase(stored.find_last_not_of(' ') + 1);
        EXPECT_EQ(stored, below[static_cast<std::size_t>(i) - 1]) << "the file holds what the survey does";
    }

    // A path too long for the file once it is a full one: nothing is written or changed.
    const std::string deep = (dir / std::string(200, 'd') / std::string(60, 'e')).string();
    // Folder names of 200 and 60 characters: 2.dat relative to deep becomes a full path well over
    // 256 characters.
    std::filesystem::create_directories(deep);
    spread.shots(2).tracePath = "2.dat";
    Messages();
    EXPECT_EQ(save((dir / "other" / "long.kvq").string(), deep), ProjectFileOutcome::Failed);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("LONGER THAN 256")));
    // After the failure the paths in memory are exactly those before the save, and no long.kvq
    // exists.
    EXPECT_EQ(paths(), (std::vector<std::string>{line + "/1.dat", "2.dat", "/data/3.dat"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "other" / "long.kvq"));
}

TEST_F(ProjectTest, ReadOnlyProjectOpensButIsNotOverwritten)
{
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0)).End();
    f.Save(PathOf("RO.KVQ"));
    // Only the owner may read; nobody may write.
    std::filesystem::permissions(PathOf("RO.KVQ"), std::filesystem::perms::owner_read);
    ASSERT_EQ(LoadFile(PathOf("RO.KVQ")), ProjectFileOutcome::Ok);
    // Root, who may write any file, keeps it too.
    Messages();
    // The load succeeded, but SAVE fails, keeps the file's bytes and names the file with the
    // read-only hint and the reason.
    EXPECT_EQ(Run("SAVE"), ProjectFileOutcome::Failed);
    EXPECT_EQ(FileBytes(PathOf("RO.KVQ")), f.bytes);
    EXPECT_THAT(Messages(),
                ElementsAre("CANNOT OPEN FILE: " + PathOf("RO.KVQ") +
                            " Be sure existing file is not read-only\\n" + kReplaceReadOnlyReason));
}

} // namespace

namespace {

// Unknown blocks are skipped, and however many there are, one warning names them.
TEST_F(ProjectTest, ManyUnknownBlocksBringOneWarning)
{
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0));
    // 2000 tags, Q0 to Q1999, each with a 4-byte payload.
    for (int i = 0; i < 2000; ++i)
        f.Block("Q" + std::to_string(i), Bytes(4, 0));
    f.Block("VBKG", Values<float>({450})).End();
    f.Save(PathOf("MANY.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("MANY.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_FLOAT_EQ(model.VBKG, 450);
    // One warning with the count, the first five tags and an ellipsis; the bytes start at 148
    // after MAINHEAD and step by 24, 20 header bytes plus 4 payload bytes.
    EXPECT_THAT(Messages(), ElementsAre("DON'T KNOW HOW TO READ 2000 BLOCKS: Q0, Q1, Q2, Q3, Q4, ...;;"
                                        "LAST SUCCESSFUL READ WAS MAINHEAD\\n" +
                                        PathOf("MANY.KVQ") +
                                        "\\nThe blocks at bytes 148, 172, 196, 220, 244, ... have damaged or "
                                        "unknown tags and were left out."));
}

// Frame words that no axis can be drawn with are replaced as the file is read.
TEST_F(ProjectTest, FrameWordsBeyondTheDrawingAreReplaced)
{
    Bytes frame = FrameBytes(2);
    // Byte offsets within the 144-byte frame: three ints out of any drawable range and two floats
    // that are not finite.
    PutInt(frame, 80, 0x7FFFFFFF);                              // NXINT
    PutInt(frame, 84, std::numeric_limits<int>::min());         // NYINT
    PutInt(frame, 88, 1000000);                                 // NXMINOR
    PutReal(frame, 8, std::numeric_limits<float>::quiet_NaN()); // XLEN
    PutReal(frame, 28, std::numeric_limits<float>::infinity()); // YSTEP
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0)).Block("TTAXES", frame).Block("EAXES", FrameBytes(3)).End();
    f.Save(PathOf("FRAME.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("FRAME.KVQ")), ProjectFileOutcome::Ok);
    // Out-of-range interval counts become 5 with their sign kept: 0x7FFFFFFF gives 5, INT_MIN
    // gives -5, and NXMINOR 1000000 gives 5.
    EXPECT_EQ(travelTime.NXINT, 5);
    EXPECT_EQ(travelTime.NYINT, -5);
    EXPECT_EQ(travelTime.NXMINOR, 5);
    EXPECT_EQ(travelTime.NYMINOR, 2);
    // A NaN XLEN becomes 0 and an infinite YSTEP becomes 1.
    EXPECT_EQ(travelTime.XLEN, 0);
    EXPECT_EQ(travelTime.YSTEP, 1);
    EXPECT_FLOAT_EQ(travelTime.XSTART, 0.25f);
    EXPECT_EQ(velocity.NXINT, 5) << "the velocity frame copies the repaired one";
    EXPECT_EQ(elevation.NXINT, 3) << "usable frames load as they are";
}

// Stations from a file without easting and northing blocks have no map coordinates.
TEST_F(ProjectTest, StationsWithoutMapBlocksHaveBlankCoordinates)
{
    FixtureFile f;
    f.Block("MAINHEAD", MainHead("X", 0, 0))
        .Block("NTOPO", Values<std::int32_t>({2}))
        .Block("XTOPO", Values<float>({0, 40}))
        .Block("ZTOPO", Values<float>({10, 12}))
        .End();
    f.Save(PathOf("NOMAP.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("NOMAP.KVQ")), ProjectFileOutcome::Ok);
    ASSERT_EQ(model.NTOPO, 2);
    for (int i = 1; i <= 2; ++i) {
        // 1e20 marks a station without map coordinates, the value the full project's fixture
        // stores for blank XEAST and YNORTH.
        EXPECT_EQ(model.XEAST(i), 1e20f);
        EXPECT_EQ(model.YNORTH(i), 1e20f);
    }
}

// A file-size limit stops the save with the system's reason, naming the byte the file's
// write stopped at and the block that byte belongs to, whether the file fits the save's
// buffer or spans several; the previous file stays as it was and no part-written file is
// left. The limit is set in a child process.
TEST_F(ProjectTest, SaveBeyondTheFileSizeLimitKeepsThePreviousFile)
{
    struct Case {
        int picks;
        rlim_t limit;
    };
    // 2000 picks against a limit of 32768 bytes, and 10000 picks against 300000.
    for (const Case c : {Case{2000, 32768}, Case{10000, 300000}}) {
        SCOPED_TRACE(c.picks);
        OneShotProject(spread);
        spread.pickCapacity = c.picks;
        int allocated = 0;
        AllocShotArrays(spread.shots(1), c.picks, allocated);
        spread.shots(1).pickCount = c.picks;
        ASSERT_EQ(SaveAs("BIG"), ProjectFileOutcome::Ok);
        const Bytes before = FileBytes(PathOf("BIG.KVQ"));
        // The file must exceed the limit by more than 40000 bytes, so the limit falls well inside
        // it.
        ASSERT_GT(before.size(), c.limit + 40000);
        // The block that holds the first byte past the limit.
        std::string stoppedIn;
        // Blocks come in file order, so the last one starting at or before the limit is the one
        // the write stops in; its tag is padded to 8 for the message.
        for (const BlockInfo& b : ListBlocks(PathOf("BIG.KVQ")))
            if (b.offset <= static_cast<std::int64_t>(c.limit))
                stoppedIn = b.tag;
        stoppedIn.resize(8, ' ');
        const std::string at = std::to_string(c.limit);
        // The byte is right-aligned in 8 columns, and the message ends with the file's name and
        // the system's reason.
        const std::string expected = "WRITE ERROR AT BYTE " + std::string(8 - at.size(), ' ') + at +
                                     ":        0\\n WHILE WRITING " + stoppedIn +
                                     "\\nBIG.KVQ: File too large";

        // The limit is set only in a forked child, so the test process keeps its own; the child
        // reports through its exit status.
        const pid_t child = ::fork();
        if (child == 0) {
            struct rlimit limit {};
            // Beyond RLIMIT_FSIZE the system sends SIGXFSZ, whose default action ends the process;
            // WIFEXITED below requires the child to have exited normally instead.
            limit.rlim_cur = limit.rlim_max = c.limit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            Messages();
            model.VBKG = 999; // a change to save
            const bool failed = Run("SAVE") == ProjectFileOutcome::Failed && status == -1;
            const auto shown = Messages();
            const bool said = shown.size() == 1 && shown[0] == expected;
            // On a mismatch both messages go to stderr for the log; _exit ends the child without
            // running the process's exit handlers.
            if (!said)
                std::fprintf(stderr, "shown: %s\nexpected: %s\n", shown.empty() ? "" : shown[0].c_str(),
                             expected.c_str());
            ::_exit(failed && said ? 0 : 1);
        }
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        ASSERT_TRUE(WIFEXITED(childStatus)) << "the save must not be killed by the limit";
        EXPECT_EQ(WEXITSTATUS(childStatus), 0)
            << "the save fails with the write error and the system's reason";
        // The parent checks that the file holds the bytes of the save before the child's attempt
        // and that no working file named with .kestrail- remains in the folder.
        EXPECT_EQ(FileBytes(PathOf("BIG.KVQ")), before);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(PathOf("BIG.KVQ")).parent_path()))
            EXPECT_EQ(entry.path().filename().string().find(".kestrail-"), std::string::npos)
                << "working file left behind: " << entry.path();
    }
}

// A survey of many shots with pick counts below the capacity, cubes and labels: large
// enough that its file passes through the save's buffer many times over.
void GeneratedProject(ProjectData& p, int shots, int capacity)
{
    Spread& s = p.spread;
    s.pickCapacity = capacity;
    s.layerCount = 2;
    s.recipCubesInUse = true;
    s.stationSpacing = 2.5f;
    int status = 0;
    AllocSpread(s, shots, status);
    s.shotCount = shots;
    // A fixed seed and a linear congruential step give the same project on every run.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // next() >> 8 keeps 24 bits, 0 to 16777215; divided by 65536 that is 0 to under 256, and minus
    // 64 gives values from -64 to under 192.
    auto real = [&next] { return static_cast<float>(next() >> 8) / 65536.0f - 64.0f; };
    for (int k = 1; k <= shots; ++k) {
        SpreadShot& shot = s.shots(k);
        AllocShotArrays(shot, capacity, status);
        // Each shot gets 0 to 6 fewer picks than the capacity.
        shot.pickCount = capacity - static_cast<int>(next() % 7);
        shot.shotNumber = k;
        shot.shotInline = real();
        shot.tracePath = "D:\\FIELD\\LINE 7\\SHOT" + std::to_string(k) + ".SG2";
        shot.smallestPick = real() - 200; // a stored range, kept by a load
        shot.largestPick = real() + 200;
        // Every third shot has a delay of 1e20, and every fifth is hidden.
        shot.delay = (k % 3 == 0) ? 1e20f : real();
        shot.hidden = k % 5 == 0;
        int a = 0;
        // The a-th pick array gets values around a * 1000, cast to its element type, so the arrays
        // differ; every capacity entry is filled, past the pick count too.
        ForEachPickArray(shot, [&](auto& array) {
            ++a;
            for (int i = 1; i <= capacity; ++i)
                array(i) = static_cast<std::remove_reference_t<decltype(array(i))>>(a * 1000 + real());
        });
        s.CALCFLAG(k) = k % 2 ? -1 : 0;
    }
    for (auto* cube : {&s.RECIP, &s.XYVALUES})
        for (float& v : cube->span())
            v = real();
    for (std::int32_t& v : s.KOLOR.span())
        v = static_cast<std::int32_t>(next() % 16);
}

// A save writes the bytes a write of the file block after block through the system
// makes, and a project loaded from its file saves as that same file again.
TEST_F(ProjectTest, SavedFilesAreTheBytesOfABlockByBlockWrite)
{
    // 300 shots of capacity 60 make a file of more than 2 MiB, 2u << 20 bytes.
    GeneratedProject(project, 300, 60);
    ASSERT_EQ(SaveAs("LINE7"), ProjectFileOutcome::Ok);
    const Bytes saved = FileBytes(PathOf("LINE7.KVQ"));
    ASSERT_GT(saved.size(), 2u << 20);

    // The same project written through WriteProjectBlocks on a fresh handle must give the saved
    // file's bytes.
    const int handle = BinOpenNew(PathOf("BLOCKS.KVQ"));
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WriteProjectBlocks(handle, project, PathOf("BLOCKS.KVQ")));
    BinClose(handle);
    EXPECT_TRUE(FileBytes(PathOf("BLOCKS.KVQ")) == saved);

    project = ProjectData();
    // A different project is open when LINE7.KVQ is loaded; the load must show no messages and
    // save the same bytes again.
    OneShotProject(spread); // another project open: the load replaces it whole
    ASSERT_EQ(LoadFile(PathOf("LINE7.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_THAT(Messages(), ElementsAre());
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_TRUE(FileBytes(PathOf("LINE7.KVQ")) == saved);
}

// Loads over the open project: the first load over it holds two projects at once, and
// from the next on each load takes the memory the project loaded two loads before let go
// of, shots, cubes and pick arrays alike, so that no fresh memory is touched.
TEST_F(ProjectTest, EachLoadFromTheThirdTakesTheMemoryOfTheProjectTwoLoadsBefore)
{
    GeneratedProject(project, 400, 60);
    ASSERT_EQ(SaveAs("LINE7"), ProjectFileOutcome::Ok);
    project = ProjectData();
    struct Memory {
        const void* shots;
        const void* flags;
        const void* recip;
        const void* picks;
        bool operator==(const Memory&) const = default;
    };
    // The addresses of the shot table, CALCFLAG, RECIP and shot 1's GEOLOCE after each load.
    const auto memory = [this] {
        return Memory{spread.shots.data(), spread.CALCFLAG.data(), spread.RECIP.data(),
                      spread.shots(1).GEOLOCE.data()};
    };
    std::vector<Memory> loads;
    for (int load = 1; load <= 5; ++load) {
        ASSERT_EQ(LoadFile(PathOf("LINE7.KVQ")), ProjectFileOutcome::Ok) << "load " << load;
        ASSERT_EQ(spread.shotCount, 400);
        loads.push_back(memory());
    }
    // On the second load the first project is still held, so the addresses differ.
    EXPECT_FALSE(loads[1] == loads[0]) << "the second load holds two projects at once";
    // From the third load on, each set equals the set two loads earlier: the loads alternate
    // between two sets of memory.
    for (std::size_t i = 2; i < loads.size(); ++i)
        EXPECT_TRUE(loads[i] == loads[i - 2]) << "load " << i + 1;
    EXPECT_THAT(Messages(), ElementsAre());
}

// The example project, loaded and saved, is the file it was loaded from, byte for byte.
TEST_F(ProjectTest, TheExampleProjectSavesAsItsOwnBytes)
{
    const std::filesystem::path example =
        std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq";
    // The copy is what is loaded and saved, so the example in the source folder is not written.
    std::filesystem::copy_file(example, PathOf("example.kvq"));
    const Bytes original = FileBytes(PathOf("example.kvq"));
    ASSERT_EQ(LoadFile(PathOf("example.kvq")), ProjectFileOutcome::Ok);
    ASSERT_EQ(Run("SAVE"), ProjectFileOutcome::Ok);
    EXPECT_TRUE(FileBytes(PathOf("example.kvq")) == original);
}

// A project file cut short anywhere is refused with the read error, which names a byte
// no further than the cut, and the open project stays as it was.
TEST_F(ProjectTest, AFileCutShortAnywhereIsRefused)
{
    OneShotProject(spread);
    ASSERT_EQ(SaveAs("WHOLE"), ProjectFileOutcome::Ok);
    const Bytes whole = FileBytes(PathOf("WHOLE.KVQ"));
    spread.projectName = "OPEN";
    Messages();
    // Every prefix from 0 bytes up to one byte short of the whole file.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        std::ofstream(PathOf("CUT.KVQ"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(cut));
        ASSERT_EQ(LoadFile(PathOf("CUT.KVQ")), ProjectFileOutcome::Failed) << cut;
        const auto shown = Messages();
        ASSERT_EQ(shown.size(), 1u) << cut;
        const std::string prefix = "READ ERROR OR END OF FILE;AT BYTE ";
        ASSERT_EQ(shown[0].rfind(prefix, 0), 0u) << shown[0];
        // The 8 columns after the prefix hold the right-aligned byte, which must not lie past the
        // cut.
        EXPECT_LE(std::stoll(shown[0].substr(prefix.size(), 8)), static_cast<long long>(cut)) << shown[0];
        ASSERT_EQ(spread.projectName, "OPEN");
        ASSERT_EQ(spread.shots(1).pickCount, 2);
    }
}

// However a file is damaged, its refusal is one box that names the file and says in
// words what is wrong; what a load would tell on its own (unknown blocks, newer versions)
// goes into that box.
TEST_F(ProjectTest, EachDamageIsRefusedInOneBoxNamingTheFile)
{
    OneShotProject(spread);
    ASSERT_EQ(SaveAs("WHOLE"), ProjectFileOutcome::Ok);
    const Bytes whole = FileBytes(PathOf("WHOLE.KVQ"));
    const std::vector<BlockInfo> blocks = ListBlocks(PathOf("WHOLE.KVQ"));
    // The offset of a block's header by tag, from the intact file.
    auto at = [&blocks](const std::string& tag) {
        const auto b =
            std::find_if(blocks.begin(), blocks.end(), [&tag](const BlockInfo& i) { return i.tag == tag; });
        return static_cast<std::size_t>(b->offset);
    };
    auto cut = [&whole](std::size_t n) { return Bytes(whole.begin(), whole.begin() + static_cast<long>(n)); };
    auto patched = [&whole](std::size_t offset, const Bytes& with) {
        Bytes b = whole;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(offset));
        return b;
    };
    const Bytes endfilx{'E', 'N', 'D', 'F', 'I', 'L', 'X', ' '};
    const Bytes shotheax{'S', 'H', 'O', 'T', 'H', 'E', 'A', 'X'};
    // ENDFILE is the last 20 bytes, a header with no payload, so end is where it starts.
    const std::size_t end = whole.size() - 20;
    const std::string size = std::to_string(whole.size());
    // TTAXES's version word, 8 bytes into its header, set to 2, and the file then cut before
    // ENDFILE.
    Bytes newerFrameCut = patched(at("TTAXES") + 8, Values<std::int32_t>({2}));
    newerFrameCut.resize(end);
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> says;
    };
    // Header fields patched below: the version 8 bytes into a block, the byte count 16 bytes in,
    // and the payload from byte 20; the shot-count case writes the word 32 bytes into MAINHEAD's
    // payload.
    const std::vector<Case> cases = {
        {"empty", {}, {"AT BYTE        0", "The file is empty."}},
        {"cut in the magic", cut(5), {"The file is cut short at byte 5."}},
        {"magic only", cut(8), {"The file is cut short at byte 8."}},
        {"cut in a block header",
         cut(at("SHOTHEAD") + 13),
         {"The file is cut short at byte " + std::to_string(at("SHOTHEAD") + 13) + "."}},
        {"cut in a payload",
         cut(at("SHOTHEAD") + 100),
         {"WHILE READING SHOTHEAD", "The file is cut short at byte " + std::to_string(at("SHOTHEAD") + 100) +
                                        " inside block SHOTHEAD"}},
        {"no end block", cut(end), {"The file is cut short at byte " + std::to_string(end) + "."}},
        {"the end block's tag damaged",
         patched(end, endfilx),
         {"The file is cut short at byte " + size + ".",
          "DON'T KNOW HOW TO READ ENDFILX ;;LAST SUCCESSFUL READ WAS EAXES"}},
        {"a shot header's tag damaged",
         patched(at("SHOTHEAD"), shotheax),
         {"The file is damaged at byte", "DON'T KNOW HOW TO READ SHOTHEAX",
          "\\nThe block at byte " + std::to_string(at("SHOTHEAD")) +
              " has a damaged or unknown tag and was left out: shot 1 is missing the data it held."}},
        {"a byte count beyond the file",
         patched(at("VBKG") + 16, Values<std::int32_t>({0x7FFFFFF0})),
         {"WHILE READING VBKG"}},
        {"a negative byte count",
         patched(at("VBKG") + 16, Values<std::int32_t>({-8})),
         {"The file is damaged at byte " + std::to_string(at("VBKG") + 20) + " while reading block VBKG."}},
        {"a survey of a newer version",
         patched(at("MAINHEAD") + 8, Values<std::int32_t>({2})),
         {"SKIPPING NEW VERSION: MAINHEAD", "version of block MAINHEAD this program does not read"}},
        {"a frame of a newer version, then cut",
         newerFrameCut,
         {"SKIPPING NEW VERSION: TTAXES", "cut short"}},
        {"more shots than memory",
         patched(at("MAINHEAD") + 20 + 4 * 8, Values<std::int32_t>({2000000000})),
         {"UNABLE TO ALLOCATE ARRAYS;AT BYTE", "The arrays of block MAINHEAD at byte"}},
        {"no survey", FixtureFile().End().bytes, {"The file holds no survey: it has no MAINHEAD block."}},
    };
    // For each damage the load fails, the open project's name stays, and exactly one message names
    // the file between line breaks and holds each expected part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spread.projectName = "OPEN";
        std::ofstream(PathOf("DAMAGED.KVQ"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        Messages();
        EXPECT_EQ(LoadFile(PathOf("DAMAGED.KVQ")), ProjectFileOutcome::Failed);
        EXPECT_EQ(spread.projectName, "OPEN");
        const auto shown = Messages();
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        EXPECT_THAT(shown[0], HasSubstr("\\n" + PathOf("DAMAGED.KVQ") + "\\n"));
        for (const std::string& part : c.says)
            EXPECT_THAT(shown[0], HasSubstr(part));
    }
}

// Per-pick arrays hold what the file's blocks gave and zeros elsewhere: past a payload
// shorter than the capacity, in arrays no block fills, and in arrays a second "SHOTHEAD"
// made again; a later, shorter block leaves the rest of an earlier one.
TEST_F(ProjectTest, PickArraysHoldTheFileValuesAndZerosElsewhere)
{
    FixtureFile f;
    // Two shots of capacity 3. Shot 1's second TRTIMES block holds one value and overwrites only
    // the first entry, giving 7, 3, 0. Shot 2's second SHOTHEAD, of 2 picks, makes its arrays
    // again, so GEOLOCZ and ILAYER from before it are zeros, and only the ILAYER block after it,
    // value 2, remains.
    f.Block("MAINHEAD", MainHead("X", 2, 3))
        .Block("CALCFLAG", Values<std::int32_t>({0, 0}))
        .Block("SHOTHEAD", ShotHead(3, "A.SG2", 1e20f, -1e20f), 2, 1)
        .Block("TRTIMES", Values<float>({9, 3}), 1, 1)
        .Block("TRTIMES", Values<float>({7}), 1, 1)
        .Block("OFFSETS", Values<float>({1, 2, 3}), 1, 1)
        .Block("SHOTHEAD", ShotHead(3, "B.SG2", 1e20f, -1e20f), 2, 2)
        .Block("GEOLOCZ", Values<float>({4, 4, 4}), 1, 2)
        .Block("ILAYER", Values<std::int32_t>({1, 1, 1}), 1, 2)
        .Block("SHOTHEAD", ShotHead(2, "B.SG2", 1e20f, -1e20f), 2, 2)
        .Block("ILAYER", Values<std::int32_t>({2}), 1, 2)
        .End();
    f.Save(PathOf("ZEROS.KVQ"));
    ASSERT_EQ(LoadFile(PathOf("ZEROS.KVQ")), ProjectFileOutcome::Ok);
    auto values = [](const auto& array) {
        std::vector<float> v;
        for (int i = 1; i <= array.Extent(); ++i)
            v.push_back(static_cast<float>(array(i)));
        return v;
    };
    const SpreadShot& one = spread.shots(1);
    EXPECT_THAT(values(one.TRTIMES), ElementsAre(7, 3, 0));
    EXPECT_THAT(values(one.OFFSETS), ElementsAre(1, 2, 3));
    const SpreadShot& two = spread.shots(2);
    EXPECT_THAT(values(two.GEOLOCZ), ElementsAre(0, 0, 0)) << "made again by the second header";
    // ILAYER holds the 2 from the block after the second header, then zeros.
    EXPECT_THAT(values(two.ILAYER), ElementsAre(2, 0, 0));
    // Every other pick array of both shots must hold only zeros.
    for (const SpreadShot* shot : {&one, &two}) {
        int k = 0;
        ForEachPickArray(*shot, [&](const auto& array) {
            ++k;
            // The three arrays checked above by value are recognised by address and passed over.
            if (&array == static_cast<const void*>(&one.TRTIMES) ||
                &array == static_cast<const void*>(&one.OFFSETS) ||
                &array == static_cast<const void*>(&two.ILAYER))
                return;
            EXPECT_THAT(values(array), ElementsAre(0, 0, 0)) << "shot " << shot->tracePath << ", array " << k;
        });
    }
}

} // namespace
