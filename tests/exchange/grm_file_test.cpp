// GRM travel-time files: the writer checked by a parser of the file's layout written
// here, and the reader on small files made in the tests.
#include "exchange/grm_file_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "exchange/exchange_state.h"
#include "kit/kit_testing.h"
#include "model/station_table.h"
#include "exchange_test_fixture.h"
#include "survey/spread_storage.h"

namespace {

// One shot for MakeSpread: its inline position and its picks as parallel lists, where times must
// be at least as long as positions, because only positions' length is used to index both.
struct ShotSpec {
    float x;
    std::vector<float> positions;
    std::vector<float> times;
};

// Builds a Spread with shots numbered from 1 in the order given. Stored shot numbers are 100, 101,
// … so a test can tell the writer's numbering by position from the stored number. Synthetic times
// are twice the travel times, so the writer's synthetic switch shows in the output, e.g. time 9 is
// written as 18. The allocation status is not checked.
Spread MakeSpread(const std::vector<ShotSpec>& specs, const std::string& name = "LINE1 east")
{
    Spread spread;
    spread.projectName = name;
    int status = 0;
    AllocSpread(spread, static_cast<int>(specs.size()), status);
    spread.shotCount = static_cast<int>(specs.size());
    for (std::size_t s = 0; s < specs.size(); ++s) {
        SpreadShot& shot = spread.shots(static_cast<int>(s) + 1);
        const int n = static_cast<int>(specs[s].positions.size());
        // Arrays get room for at least one pick, so a shot given no picks, such as {30, {}, {}},
        // still has allocated arrays while pickCount stays 0.
        AllocShotArrays(shot, std::max(n, 1), status);
        shot.pickCount = n;
        shot.shotInline = specs[s].x;
        shot.shotNumber = 100 + static_cast<int>(s);
        for (int j = 1; j <= n; ++j) {
            shot.OFFSETS(j) = specs[s].positions[static_cast<std::size_t>(j) - 1];
            shot.TRTIMES(j) = specs[s].times[static_cast<std::size_t>(j) - 1];
            shot.SYNTIMES(j) = 2 * shot.TRTIMES(j);
        }
    }
    return spread;
}

// Replaces the model's stations with the given (x, elevation) points. The ASSERT inside this void
// helper returns only from the helper, so a failed merge marks the test failed without ending it.
void SetStations(LayeredModel& model, const std::vector<StationPoint>& points)
{
    model = LayeredModel{};
    ASSERT_EQ(MergeStations(model, points, StationMerge::KeepFirst), 0);
}

// Reads in binary mode so a CR before each LF stays on the line. getline drops the LF, and a final
// line with no LF is still returned. A trailing LF adds no empty entry, and a missing file yields
// an empty vector.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Binary mode writes '\n' as a single LF. The temporary stream is closed at the end of the
// statement, so the file is complete when the next line runs.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// What the file says, read by its layout: the header's title and unit columns, each shot
// line's three values after their labels, the data lines in 13-column fields.
struct ParsedShot {
    int number = 0;
    double location = 0;
    double elevation = 0;
    // Each pick is {position, travel time, elevation}, in the order of its three fields.
    std::vector<std::vector<double>> picks;
};
struct ParsedGrm {
    std::string title;
    std::string unit;
    std::vector<ParsedShot> shots;
};

// Expects the title and five more header lines, so shots start at index 6. Each block is a shot
// line, the fixed column-header line, data lines up to the first empty line, and that empty line.
// For the header "     LINE1 ea  M …", columns 5–12 give "LINE1 ea" and columns 15–18 give "M   ".
ParsedGrm ParseGrm(const std::vector<std::string>& lines)
{
    ParsedGrm out;
    out.title = lines.at(0).substr(5, 8);
    out.unit = lines.at(0).substr(15, 4);
    std::size_t i = 6;
    while (i < lines.size()) {
        const std::string& s = lines[i];
        // rfind with position 0 is a prefix test: the shot line must begin with " SHOT:".
        EXPECT_EQ(s.rfind(" SHOT:", 0), 0u) << "line " << i + 1;
        ParsedShot shot;
        // Columns 6–10 hold the shot number right-aligned, e.g. "    1" in " SHOT:    1 LOCATION:
        // …".
        shot.number = std::stoi(s.substr(6, 5));
        // stod skips the blanks that follow a label, so both "LOCATION:    0.00" and a value glued
        // to its label parse.
        const auto after = [&](const std::string& label) { return std::stod(s.substr(s.find(label) + label.size())); };
        shot.location = after("LOCATION:");
        shot.elevation = after("ELEVATION:");
        // With no depth, the writer leaves the DEPTH: field empty, so the line ends at the label.
        EXPECT_TRUE(s.ends_with(" DEPTH:"));
        EXPECT_EQ(lines.at(i + 1), "   POSITION      TRAVEL TIME    ELEVATION");
        i += 2;
        while (i < lines.size() && !lines[i].empty()) {
            // Three 13-character fields make 39 characters.
            EXPECT_EQ(lines[i].size(), 39u);
            shot.picks.push_back({std::stod(lines[i].substr(0, 13)), std::stod(lines[i].substr(13, 13)),
                                  std::stod(lines[i].substr(26, 13))});
            ++i;
        }
        // Steps over the empty line that closed the block. If the data ran to the end of the file,
        // i passes the size and the outer loop stops.
        ++i;
        out.shots.push_back(shot);
    }
    return out;
}

class GrmFile : public ExchangeFileTest {
  protected:
    // A finished two-shot GRM file, with picks a, b, c, d.
    static std::string TwoShotFile(const std::string& header = "     LINE 7    M        1.000     0.000")
    {
        return header + "\n\n\n\n\n\n"
                        " SHOT:    1 LOCATION:    0.00 ELEVATION:  100.00 DEPTH:\n"
                        "   POSITION      TRAVEL TIME    ELEVATION\n"
                        "       5.0000       3.0000     101.0000\n"
                        "      10.0000       6.0000     102.0000\n"
                        "\n"
                        " SHOT:    2 LOCATION:   20.00 ELEVATION:  104.00 DEPTH:    1.50\n"
                        "   POSITION      TRAVEL TIME    ELEVATION\n"
                        "      15.0000       4.0000     103.0000\n"
                        "      10.0000       8.0000     102.0000\n"
                        "\n";
    }
};

} // namespace

TEST_F(GrmFile, WriterLaysOutEveryShotAndReadsBackIntoANewSpread)
{
    // Three shots: one with three picks, one with picks given out of order, and one with none, to
    // check the empty block.
    Spread spread = MakeSpread({{0, {5, 10, 15}, {3, 6, 9}}, {20, {15, 10}, {4, 8}}, {30, {}, {}}});
    LayeredModel model;
    SetStations(model, {{0, 100}, {20, 104}});
    const std::string path = PathOf("a.GRM");
    ASSERT_EQ(WriteGrmFile(path, spread, model, false), 0);

    const std::vector<std::string> lines = Lines(path);
    // Six header lines, plus for each shot its picks and three more lines (shot line, column
    // header, closing empty line): 6 + 6 + 5 + 3 = 20.
    ASSERT_EQ(lines.size(), 6u + (3 + 3) + (2 + 3) + (0 + 3));
    // The project name "LINE1 east" is cut to its first eight characters.
    EXPECT_EQ(lines[0], "     LINE1 ea  M        1.000     0.000     0.000     0.000     0.000        ");
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
    EXPECT_EQ(lines[6], " SHOT:    1 LOCATION:    0.00 ELEVATION:  100.00 DEPTH:");
    EXPECT_EQ(lines[6].size(), 55u);
    const ParsedGrm parsed = ParseGrm(lines);
    ASSERT_EQ(parsed.shots.size(), 3u);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(parsed.shots[static_cast<std::size_t>(s)].number, s + 1) << "the position, not the stored number";
    // The stations are (0, 100) and (20, 104), so position 15 gives 100 + 15/20·4 = 103 and
    // position 10 gives 102.
    EXPECT_EQ(parsed.shots[1].picks, (std::vector<std::vector<double>>{{15, 4, 103}, {10, 8, 102}}))
        << "elevations interpolated between the stations";
    EXPECT_EQ(parsed.shots[2].elevation, 104) << "the end value beyond them";
    EXPECT_TRUE(parsed.shots[2].picks.empty());

    ASSERT_EQ(WriteGrmFile(path, spread, model, true), 0);
    // Shot 1's third pick at 15 had time 9, so its synthetic time is 18, while its elevation is
    // still 103.
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].picks[2], (std::vector<double>{15, 18, 103})) << "synthetic times";

    // Read it back over another survey.
    Spread other = MakeSpread({{1, {1}, {1}}}, "other");
    other.unitCaption = "(ft)";
    other.layerCount = 2;
    other.recipCubesInUse = true;
    LayeredModel surface;
    surface.NFAULTS = 2;
    SurveyPlan plan;
    ASSERT_EQ(ReadGrmFile(path, other, surface, plan), 0) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(other.projectName, "LINE1 ea");
    EXPECT_EQ(other.unitCaption, "(m)");
    ASSERT_EQ(other.shotCount, 3);
    EXPECT_EQ(surface.NFAULTS, 0);
    EXPECT_EQ(other.RECIP.Extent(1), 3) << "the reciprocal-time cubes sized for the new shots";
    EXPECT_EQ(other.KOLOR.Extent(3), 2);
    const SpreadShot& second = other.shots(2);
    // The read number is the one on the shot line, 2, not the 101 the spread held before writing.
    EXPECT_EQ(second.shotNumber, 2);
    EXPECT_FLOAT_EQ(second.shotInline, 20);
    EXPECT_FLOAT_EQ(second.shotElevation, 104);
    ASSERT_EQ(second.pickCount, 2);
    EXPECT_FLOAT_EQ(second.OFFSETS(1), 15);
    // The file was last written with synthetic times, so the pick with time 8 reads back as 16.
    EXPECT_FLOAT_EQ(second.TRTIMES(2), 16);
    EXPECT_FLOAT_EQ(second.GEOLOCE(1), 15);
    EXPECT_EQ(second.ILAYER(1), 0);
    // The smallest and largest picks are ordered by value (10, 15), while the first and last
    // receivers follow file order (15, then 10).
    EXPECT_FLOAT_EQ(second.smallestPick, 10);
    EXPECT_FLOAT_EQ(second.largestPick, 15);
    EXPECT_FLOAT_EQ(second.firstReceiverInline, 15);
    EXPECT_FLOAT_EQ(second.lastReceiverInline, 10);
    const SpreadShot& empty = other.shots(3);
    EXPECT_EQ(empty.pickCount, 0);
    // A shot with no picks keeps the sentinels 1e20 and −1e20 for its extremes and 0 for its first
    // receiver.
    EXPECT_EQ(empty.smallestPick, 1e20f);
    EXPECT_EQ(empty.largestPick, -1e20f);
    EXPECT_EQ(empty.firstReceiverInline, 0);
    // Stations 0, 5, 10, 15, 20, 30 and four guards.
    EXPECT_EQ(surface.NTOPO, 6);
    // The four guards take indices 7 to 10. The first has x 1e11, and the last has elevation 100,
    // the first station's.
    EXPECT_FLOAT_EQ(surface.XTOPO(7), 1e11f);
    EXPECT_FLOAT_EQ(surface.ZTOPO(10), 100);
}

TEST_F(GrmFile, EmptySpreadsAndSurfacesWriteHeaderAndZeroOrOneElevation)
{
    LayeredModel model;
    const std::string path = PathOf("e.GRM");
    // With no shots, only the title and the five empty lines are written.
    ASSERT_EQ(WriteGrmFile(path, MakeSpread({}), model, false), 0);
    EXPECT_EQ(Lines(path).size(), 6u);

    ASSERT_EQ(WriteGrmFile(path, MakeSpread({{3, {4}, {2}}}), model, false), 0);
    // With no stations every elevation is written as 0. With one station its elevation is used for
    // the shot and its picks, whatever the distance.
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].picks[0][2], 0) << "no stations";
    SetStations(model, {{50, 7.5f}});
    ASSERT_EQ(WriteGrmFile(path, MakeSpread({{3, {4}, {2}}}), model, false), 0);
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].elevation, 7.5);
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].picks[0][2], 7.5);
}

TEST_F(GrmFile, WideValuesBlankTimesAndTheUnitSurviveTheRoundTrip)
{
    // A location filling its field, a blank pick and a value beyond F13.4.
    Spread spread = MakeSpread({{-1000, {5, 10, 12345.67f, 20}, {3, 1e20f, 6, 9}},
                                {12345.67f, {5, 123456789.0f, 6, 7}, {1, 2, 3, 4}}});
    spread.unitCaption = "(ft)";
    LayeredModel model;
    const std::string path = PathOf("w.GRM");
    ASSERT_EQ(WriteGrmFile(path, spread, model, false), 0);
    const std::vector<std::string> lines = Lines(path);
    // A "(ft)" caption is written as "F" in the unit columns.
    EXPECT_EQ(lines[0].substr(15, 4), "F   ");
    // The writer puts a blank after the label even when the value fills its field.
    EXPECT_EQ(lines[6], " SHOT:    1 LOCATION: -1000.00 ELEVATION:    0.00 DEPTH:");

    Spread back;
    SurveyPlan plan;
    ASSERT_EQ(ReadGrmFile(path, back, model, plan), 0) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(back.unitCaption, "(ft)");
    ASSERT_EQ(back.shotCount, 2);
    EXPECT_FLOAT_EQ(back.shots(1).shotInline, -1000);
    EXPECT_EQ(back.shots(1).pickCount, 3) << "the blank pick is left out";
    EXPECT_FLOAT_EQ(back.shots(1).OFFSETS(3), 20);
    EXPECT_FLOAT_EQ(back.shots(2).shotInline, 12345.67f);
    EXPECT_EQ(back.shots(2).pickCount, 4);
    // EXPECT_FLOAT_EQ compares to within four float ulps, so the wide value must come back at
    // float precision.
    EXPECT_FLOAT_EQ(back.shots(2).OFFSETS(2), 123456789.0f);

    // A value that fills its F8.2 field glued to its label, as the fixed layout writes it
    // (this program's writer puts a blank between them), still reads; a lower-case unit too.
    WriteText(path, "     OLD       f        1.000\n\n\n\n\n\n"
                    " SHOT:    1 LOCATION:-1000.00 ELEVATION:12345.67 DEPTH:\n"
                    "   POSITION      TRAVEL TIME    ELEVATION\n"
                    "       5.0000       3.0000     101.0000\n");
    // The caption is set to "(m)" first, so the "(ft)" found afterwards can only come from the
    // lower-case "f" in the file.
    back.unitCaption = "(m)";
    ASSERT_EQ(ReadGrmFile(path, back, model, plan), 0) << ::testing::PrintToString(Messages());
    EXPECT_FLOAT_EQ(back.shots(1).shotInline, -1000);
    EXPECT_FLOAT_EQ(back.shots(1).shotElevation, 12345.67f);
    EXPECT_EQ(back.unitCaption, "(ft)");
}

TEST_F(GrmFile, ReaderTakesTriplesByTheirTime)
{
    // A data line of free-format triples and the positions the reader must keep from it.
    struct Case {
        const char* dataLine;
        std::vector<float> positions;
    } cases[] = {
        {"100 5.5 12 110 6.0 12", {100, 110}},
        {"100 -1 12 110 6.0 12", {110}},
        {"0 0 0 110 6.0 12", {}},
        {"0 4.0 12", {0}},
        {"100,5.5,12\t110\t6.0\t12", {100, 110}},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf("t.GRM");
        // The first line is the title even though it holds "SHOT:". The shot line has no DEPTH
        // field and the column-header line may be any text.
        WriteText(path, std::string("     SHOT: A   M\n\n\n\n\n\n SHOT: 3 LOCATION: 1 ELEVATION: 2\nheader\n") +
                            c.dataLine + "\n\n");
        Spread spread;
        LayeredModel model;
        SurveyPlan plan;
        ASSERT_EQ(ReadGrmFile(path, spread, model, plan), 0) << c.dataLine;
        ASSERT_EQ(spread.shotCount, 1) << "a title holding SHOT: is no shot line";
        const SpreadShot& shot = spread.shots(1);
        EXPECT_EQ(shot.shotNumber, 3);
        std::vector<float> got;
        for (int j = 1; j <= shot.pickCount; ++j)
            got.push_back(shot.OFFSETS(j));
        EXPECT_EQ(got, c.positions) << c.dataLine;
    }
}

TEST_F(GrmFile, ReaderScalesPositionsAndKeepsTheLaterOfNearStations)
{
    const std::string path = PathOf("f.GRM");
    std::string text = TwoShotFile("     LINE 7    M        2.000");
    // 15 and 15.00001 are nearly equal: the later point's elevation stays.
    text += " SHOT:    3 LOCATION:   15.00001 ELEVATION:  99.00\nheader\n 5 1 101\n\n";
    std::string crlf;
    // Rewrites every LF as CR LF so the reader sees Windows line ends.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteText(path, crlf);
    Spread spread;
    LayeredModel model;
    SurveyPlan plan;
    ASSERT_EQ(ReadGrmFile(path, spread, model, plan), 0) << ::testing::PrintToString(Messages());
    ASSERT_EQ(spread.shotCount, 3) << "CR LF lines";
    EXPECT_EQ(spread.projectName, "LINE 7");
    // Location 20 times the scale 2 gives 40. Depth 1.5 is kept as written.
    EXPECT_FLOAT_EQ(spread.shots(2).shotInline, 40);
    EXPECT_FLOAT_EQ(spread.shots(2).shotDepth, 1.5f);
    EXPECT_FLOAT_EQ(spread.shots(1).OFFSETS(2), 20);
    EXPECT_FLOAT_EQ(spread.shots(1).GEOLOCZ(2), 102) << "elevations are not scaled";
    EXPECT_FLOAT_EQ(spread.shots(1).TRTIMES(2), 6) << "nor times";
    std::vector<float> x, z;
    for (int i = 1; i <= model.NTOPO; ++i)
        x.push_back(model.XTOPO(i)), z.push_back(model.ZTOPO(i));
    // Scaled stations: shot locations 0, 40 and about 30, and pick positions 5, 10, 15 scaled to
    // 10, 20, 30. Each appears once, in ascending order.
    EXPECT_EQ(x, (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(model.XTOPO(model.NTOPO + 4), -1e11f) << "guards after every read";
    // A second file in the same run reads alike.
    ASSERT_EQ(ReadGrmFile(path, spread, model, plan), 0);
    EXPECT_EQ(spread.shotCount, 3);
}

TEST_F(GrmFile, SingleShotsAndBlocksEndedByTheFileAreRead)
{
    // The file text, the shot count and per-shot pick counts expected, and the station x values
    // expected after the read.
    struct Case {
        const char* text;
        int shots;
        std::vector<int> picks;
        std::vector<float> stations;
    } cases[] = {
        {"H\n\n SHOT: 1 LOCATION: 0 ELEVATION: 0\nh\n1 1 0\n2 2 0\n\n", 1, {2}, {0, 1, 2}},
        {"H\n SHOT: 1 LOCATION: 0 ELEVATION: 0\nh\n\n SHOT: 2 LOCATION: 9 ELEVATION: 1\nh\n1 1 0\n", 2, {0, 1},
         {0, 1, 9}},
        {"H\n SHOT: 1 LOCATION: 0 ELEVATION: 0\nh\n1 1 0\n2 2 0\n3 3 0", 1, {3}, {0, 1, 2, 3}},
        {"H\n SHOT: 1 LOCATION: 4 ELEVATION: 7\nh\n\n", 1, {0}, {4, 9}},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf("s.GRM");
        WriteText(path, c.text);
        Spread spread;
        LayeredModel model;
        SurveyPlan plan;
        ASSERT_EQ(ReadGrmFile(path, spread, model, plan), 0) << c.text << ::testing::PrintToString(Messages());
        ASSERT_EQ(spread.shotCount, c.shots) << c.text;
        std::vector<int> picks;
        for (int s = 1; s <= spread.shotCount; ++s)
            picks.push_back(spread.shots(s).pickCount);
        EXPECT_EQ(picks, c.picks) << c.text;
        std::vector<float> x;
        for (int i = 1; i <= model.NTOPO; ++i)
            x.push_back(model.XTOPO(i));
        EXPECT_EQ(x, c.stations) << c.text;
        // Every successful read leaves a positive geophone count in the plan.
        EXPECT_GT(plan.GeophoneCount, 0);
    }
}

TEST_F(GrmFile, FailedReadsKeepTheSurveyAndSayWhy)
{
    // Twenty picks on the one data line of a block sized for sixteen.
    std::string kFullBlock = "H\n SHOT: 1 LOCATION: 0\nh\n";
    for (int j = 1; j <= 20; ++j)
        kFullBlock += std::to_string(j) + " 1 0 ";
    // The rule checked below is that a failed read changes nothing: spread, stations and plan keep
    // what was set before it.
    kFullBlock += "\n\n";
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "NO DATA FOUND"},
        {"H\n\n\n", "NO DATA FOUND"},
        {"H\n SHOT: x LOCATION: 0\nh\n1 1 0\n\n", "READ ERROR AT LINE     2"},
        {kFullBlock.c_str(),
         " DATA ARRAY FULL AT LINE     4"},
    };
    for (const Case& c : cases) {
        KitTestReset();
        const std::string path = PathOf("bad.GRM");
        WriteText(path, c.text);
        // A known survey and two stations, set before each read so that any change after a failure
        // can be seen.
        Spread spread = MakeSpread({{7, {1, 2}, {3, 4}}}, "kept");
        LayeredModel model;
        SetStations(model, {{7, 70}, {8, 80}});
        SurveyPlan plan;
        EXPECT_EQ(ReadGrmFile(path, spread, model, plan), -1) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(spread.projectName, "kept");
        EXPECT_EQ(spread.shotCount, 1);
        EXPECT_FLOAT_EQ(spread.shots(1).OFFSETS(2), 2);
        EXPECT_EQ(model.NTOPO, 2);
        // The plan is compared with a default-built one, so a failed read must not touch its
        // geophone count.
        EXPECT_EQ(plan.GeophoneCount, SurveyPlan{}.GeophoneCount);
    }

    // Five thousand shots, each given room for the one long block, are refused.
    KitTestReset();
    std::string many = "H\n";
    for (int s = 1; s <= 5000; ++s)
        many += " SHOT: 1 LOCATION: 0\n";
    many += std::string(1000, '\n');
    WriteText(PathOf("many.GRM"), many);
    Spread before = MakeSpread({{7, {1}, {3}}}, "kept");
    LayeredModel unchanged;
    SurveyPlan unused;
    EXPECT_EQ(ReadGrmFile(PathOf("many.GRM"), before, unchanged, unused), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"TOO MANY PICKS: 5000 SHOTS OF 4004 PICKS"});
    // The refusal comes before any change, so the earlier one-shot spread stays.
    EXPECT_EQ(before.shotCount, 1);

    // A word that is no number, or a number no float holds, refuses the whole file: what
    // was read around it is no survey to put in the place of the one on screen.
    const std::string path = PathOf("star.GRM");
    // Asterisks are what a Fortran field shows on overflow. 1e39 is beyond the largest float,
    // about 3.4e38, and −1e300 is beyond the lowest.
    const char* words[] = {"*************", "nan", "inf", "1e39", "-1e300"};
    for (const char* word : words) {
        KitTestReset();
        WriteText(path, std::string("LINE 9\n SHOT: 1 LOCATION: 0\nh\n1 ") + word +
                            " 0\n2 2 0\n\n SHOT: 2 LOCATION: 5\nh\n3 3 0\n");
        Spread spread = MakeSpread({{7, {1, 2}, {3, 4}}}, "kept");
        spread.saved = true;
        LayeredModel model;
        SetStations(model, {{7, 70}, {8, 80}});
        SurveyPlan plan;
        EXPECT_EQ(ReadGrmFile(path, spread, model, plan), -1) << word;
        // The message parts are joined by the two characters backslash and n, not by a newline.
        EXPECT_EQ(Messages(), std::vector<std::string>{" INVALID LINE:     4\\n" + std::string(word) + "\\n" +
                                                       path + "\\nTHE FILE WAS NOT IMPORTED"});
        EXPECT_EQ(spread.projectName, "kept");
        // The saved flag is set first so the check shows a refused file does not mark the survey
        // as changed.
        EXPECT_TRUE(spread.saved);
        ASSERT_EQ(spread.shotCount, 1);
        EXPECT_FLOAT_EQ(spread.shots(1).OFFSETS(2), 2);
        EXPECT_EQ(model.NTOPO, 2);
    }
}

// A file cut short anywhere, as a copy broken off or a full disk leaves it, is read or
// refused with one message box at most, never two for one failure.
TEST_F(GrmFile, AFileCutShortAnywhereGivesOneMessageAtMost)
{
    // Fractional times such as 3.25 and 4.125 make the data lines long enough for many cut points
    // inside numbers.
    Spread spread =
        MakeSpread({{0, {5, 10, 15}, {3.25f, 6.5f, 9.75f}}, {20, {5, 10, 15}, {12.5f, 8, 4.125f}}});
    LayeredModel model;
    SetStations(model, {{0, 100}, {20, 101.5f}});
    const std::string whole = PathOf("whole.GRM");
    ASSERT_EQ(WriteGrmFile(whole, spread, model, false), 0);
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = PathOf("cut.GRM");
    // Every prefix from 0 bytes to one byte short of the whole file is tried. The whole file
    // itself is not.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        KitTestReset();
        WriteText(cut, bytes.substr(0, n));
        Spread back = MakeSpread({{7, {1}, {3}}}, "kept");
        LayeredModel surface;
        SurveyPlan plan;
        const int status = ReadGrmFile(cut, back, surface, plan);
        const std::vector<std::string> shown = Messages();
        EXPECT_LE(shown.size(), 1u) << n << " bytes: " << ::testing::PrintToString(shown);
        // A reader may accept a cut file. Only a refusal must keep the survey.
        if (status != 0) {
            EXPECT_EQ(back.projectName, "kept") << n << " bytes";
        }
    }
}

TEST_F(GrmFile, EntryAsksForTheFileAndRemembersTheOverwriteAnswer)
{
    Spread spread = MakeSpread({{0, {5}, {3}}});
    LayeredModel model;
    SurveyPlan plan;
    const std::string path = PathOf("x.GRM");
    int status = 0;

    // A queued file answer of "cancel" stands for closing the file dialog, and that gives status
    // −1.
    KitQueueAnswer("file", "cancel");
    GrmFileIO(spread, model, "Write", status, false, &plan);
    EXPECT_EQ(status, -1);

    KitQueueAnswer("file", path);
    // Both "W" and "Write" select writing. One shot with one pick gives 6 + 1 + 3 = 10 lines.
    GrmFileIO(spread, model, "W", status, false, &plan);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(Lines(path).size(), 10u);

    // No keeps the old file; Yes replaces it and becomes the next question's default.
    spread.shots(1).TRTIMES(1) = 9;
    KitQueueAnswer("file", path);
    KitQueueAnswer("answer", "no");
    GrmFileIO(spread, model, "Write", status, false, &plan);
    // With "no" the file still holds the old time 3 rather than the new 9.
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].picks[0][1], 3);
    KitQueueAnswer("file", path);
    KitQueueAnswer("answer", "yes");
    GrmFileIO(spread, model, "Write", status, false, &plan);
    EXPECT_EQ(ParseGrm(Lines(path)).shots[0].picks[0][1], 9);
    // The "yes" answer is kept in the shared exchange state for the next overwrite question.
    EXPECT_TRUE(ExchangeState().grmOverwrite);

    Spread back;
    KitQueueAnswer("file", path);
    // The mode word is accepted in capitals, as "READ", and mixed case, as "Read".
    GrmFileIO(back, model, "READ", status, false, &plan);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(back.shotCount, 1);

    KitTestReset();
    KitQueueAnswer("file", PathOf("missing.GRM"));
    GrmFileIO(back, model, "Read", status, false, &plan);
    EXPECT_EQ(status, -1);
    // A read of a path that does not exist reports it with "FILE NOT FOUND:" followed by the path.
    EXPECT_EQ(Messages(), std::vector<std::string>{"FILE NOT FOUND: " + PathOf("missing.GRM")});
}

TEST_F(GrmFile, AFailedWriteKeepsTheOldFile)
{
    const std::string path = PathOf("old.GRM");
    WriteText(path, "old");
    // The working file cannot be made in a folder that does not exist.
    EXPECT_EQ(WriteGrmFile(PathOf("no/such/dir/a.GRM"), MakeSpread({}), LayeredModel{}, false), -1);
    // The message joins the path and the system's reason with a literal backslash-n.
    EXPECT_EQ(Messages(), std::vector<std::string>{"CANNOT OPEN FILE.;" + PathOf("no/such/dir/a.GRM") +
                                                   "\\nNo such file or directory"});
    // old.GRM is a separate file that the failed write to another folder must leave as it was.
    EXPECT_EQ(Lines(path), std::vector<std::string>{"old"});
}

// Past a file-size limit, as on a full disk, the write error names the file and the
// system's reason, and the old file stays.
TEST_F(GrmFile, AWriteBeyondTheFileSizeLimitSaysWhichFileAndWhy)
{
    std::vector<float> positions, times;
    // 3000 picks make a file large enough to pass the size limit the test sets.
    for (int j = 1; j <= 3000; ++j) {
        positions.push_back(static_cast<float>(j));
        times.push_back(1.0f + static_cast<float>(j) / 10.0f);
    }
    const Spread spread = MakeSpread({{0, positions, times}});
    const std::string path = PathOf("big.GRM");
    WriteText(path, "old\n");
    const std::string end = "\\n" + path + ": File too large";
    EXPECT_EQ(UnderFileSizeLimit([&] {
                  const bool failed = WriteGrmFile(path, spread, LayeredModel{}, false) == -1;
                  const std::vector<std::string> shown = Messages();
                  // The lambda is true only if the write fails with exactly one message that
                  // starts "WRITE ERROR AT LINE " and ends with the path and the system's reason.
                  return failed && shown.size() == 1 && shown[0].rfind("WRITE ERROR AT LINE ", 0) == 0 &&
                         shown[0].size() > end.size() &&
                         shown[0].compare(shown[0].size() - end.size(), end.size(), end) == 0;
              }),
              0)
        << "one message with the file and the system's reason, and no end by the limit's signal";
    EXPECT_EQ(Lines(path), std::vector<std::string>{"old"});
}

namespace {

class TrimmedGrm : public GrmFile {
  protected:
    // Registers the export dialogs so the scripted field and button steps in the tests below have
    // a dialog to act on.
    void SetUp() override
    {
        GrmFile::SetUp();
        for (const DialogResource& d : TravelTimeExportDialogs())
            KitRegisterDialog(d);
    }
    // Five shots at 0, 50, ... with picks at 0, 10, ... 40; shots 2 and 5 hidden.
    static Spread FiveShots()
    {
        std::vector<ShotSpec> specs;
        for (int s = 0; s < 5; ++s)
            specs.push_back({50.0f * static_cast<float>(s), {0, 10, 20, 30, 40}, {1, 2, 3, 4, 5}});
        Spread spread = MakeSpread(specs);
        // Only the hidden shots, 2 and 5, are exported by the trimmed writer.
        spread.shots(2).hidden = true;
        spread.shots(5).hidden = true;
        return spread;
    }
    static std::vector<double> Positions(const ParsedShot& shot)
    {
        std::vector<double> out;
        for (const std::vector<double>& pick : shot.picks)
            out.push_back(pick[0]);
        return out;
    }
};

TEST_F(TrimmedGrm, WritesTheHiddenShotsPicksBetweenTheDistancesByTheirSpreadNumbers)
{
    const Spread spread = FiveShots();
    const std::string path = PathOf("t.GRM");
    WriteText(path, "old");
    int status = 0;
    // An existing file is replaced: the save dialog asked before.
    KitScriptQueue({"field 1378 10", "field 1377 30", "button 1"});
    KitQueueAnswer("file", path);
    ExportTrimmedGrm(spread, LayeredModel{}, status);
    EXPECT_EQ(status, 0);
    const ParsedGrm grm = ParseGrm(Lines(path));
    ASSERT_EQ(grm.shots.size(), 2u);
    EXPECT_EQ(grm.shots[0].number, 2);
    EXPECT_EQ(grm.shots[1].number, 5);
    // Shot 5 was built at 50 · 4 = 200.
    EXPECT_EQ(grm.shots[1].location, 200);
    // Both ends are inclusive: distances 10 to 30 keep picks 10, 20 and 30 and drop 0 and 40.
    EXPECT_EQ(Positions(grm.shots[0]), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(grm.shots[0].picks[0][1], 2);

    // A blank upper distance keeps every pick from the lower one on; none inside leaves
    // the shot's lines and its empty line.
    ASSERT_EQ(WriteTrimmedGrmFile(path, spread, LayeredModel{}, 20, 1e20f), 0);
    EXPECT_EQ(Positions(ParseGrm(Lines(path)).shots[1]), (std::vector<double>{20, 30, 40}));
    ASSERT_EQ(WriteTrimmedGrmFile(path, spread, LayeredModel{}, 41, 50), 0);
    // No pick lies between 41 and 50, yet each of the two hidden shots keeps its shot line, column
    // header and empty line.
    EXPECT_EQ(Lines(path).size(), 6u + 2 * 3);

    // A spread with no hidden shot writes only the six header lines.
    ASSERT_EQ(WriteTrimmedGrmFile(path, MakeSpread({{0, {5}, {3}}}), LayeredModel{}, 0, 10), 0);
    EXPECT_EQ(Lines(path).size(), 6u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TrimmedGrm, CancelDistancesOutOfOrderAndFailedWritesGiveMinusOne)
{
    const Spread spread = FiveShots();
    const std::string path = PathOf("t.GRM");
    WriteText(path, "old");
    int status = 0;
    // Button 2 cancels without any message.
    KitScriptQueue({"button 2"});
    ExportTrimmedGrm(spread, LayeredModel{}, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(Messages().empty());

    // Both fields as the dialog starts them.
    status = 0;
    // Accepting the dialog with its starting values, without changing either distance, is refused
    // with a message.
    KitScriptQueue({"button 1"});
    ExportTrimmedGrm(spread, LayeredModel{}, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The first distance must be smaller than the second"});

    KitTestReset();
    status = 0;
    KitScriptQueue({"field 1378 10", "field 1377 30", "button 1"});
    // Distances are accepted, then the file dialog is cancelled.
    KitQueueAnswer("file", "cancel");
    ExportTrimmedGrm(spread, LayeredModel{}, status);
    EXPECT_EQ(status, -1);

    status = 0;
    const std::string bad = PathOf("no/such/dir/t.GRM");
    KitScriptQueue({"field 1378 10", "field 1377 30", "button 1"});
    KitQueueAnswer("file", bad);
    ExportTrimmedGrm(spread, LayeredModel{}, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"CANNOT OPEN FILE.;" + bad + "\\nNo such file or directory"});
    // A failed export leaves the earlier t.GRM holding "old".
    EXPECT_EQ(Lines(path), std::vector<std::string>{"old"});
}

} // namespace
