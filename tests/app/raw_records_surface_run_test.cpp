// The surface of a survey made from the raw records of examples/field-example-02, whose
// headers give no elevation: the surveyed topography imported over it stays the ground
// when a record is appended, and the model inverted from the automatic picks stays below
// that ground over its whole length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/layer_outline.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";

std::string Example(const std::string& name)
{
    return (kExample / name).string();
}

// File > Create Spread from SEG-2 records in metres, their first breaks picked on import.
std::vector<std::string> CreateSpread(const std::vector<std::string>& records)
{
    std::string files;
    for (const std::string& r : records)
        files += (files.empty() ? "" : "|") + Example(r);
    return {"command 40055", "radio 1209", "radio 1127", "button 1", "file " + files};
}

// Import Topography from the station and elevation columns of the example's list.
std::vector<std::string> ImportTopography()
{
    return {"command 40093", "file " + Example("field_example_02_topography.txt"),
            "field 1240 1",  "field 1239 2",
            "field 1334 0",  "field 1335 0",
            "button 1"};
}

std::vector<std::string> SaveAndExit(const std::string& path)
{
    return {"command 40003", "file " + path, "command 40007"};
}

void Append(std::vector<std::string>& script, const std::vector<std::string>& more)
{
    script.insert(script.end(), more.begin(), more.end());
}

struct Station {
    float x, z;
};

// The surveyed stations as the file lists them: every 5 m from 0 to 220 m.
std::vector<Station> SurveyedStations()
{
    std::ifstream in(Example("field_example_02_topography.txt"));
    std::vector<Station> stations;
    for (Station s{}; in >> s.x >> s.z;)
        stations.push_back(s);
    return stations;
}

MainState Reopen(const std::string& path)
{
    MainState state;
    state.ProjectPath = path;
    EXPECT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    return state;
}

class RawRecordsSurfaceRun : public TempFolderTest {};

} // namespace

// Appending 10.dat once put every position the records reach that the topography lacks
// (the eight shot points and the receivers beyond 220 m) into the surface at 0 m, the
// records' missing elevation, 600 m below the ground.
TEST_F(RawRecordsSurfaceRun, AppendingARecordKeepsTheImportedGround)
{
    const std::string saved = PathOf("appended.kvq");
    std::vector<std::string> script =
        CreateSpread({"1.dat", "3.dat", "4.dat", "5.dat", "6.dat", "7.dat", "8.dat", "9.dat"});
    Append(script, ImportTopography());
    Append(script, {"command 40064", "radio 1209", "button 1", "file " + Example("10.dat")});
    Append(script, SaveAndExit(saved));
    const ProgramOutcome run = RunProgram(dir.string(), script);
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;

    const std::vector<Station> surveyed = SurveyedStations();
    ASSERT_EQ(surveyed.size(), 45u);
    const MainState state = Reopen(saved);
    ASSERT_EQ(state.project.spread.shotCount, 9);
    const LayeredModel& m = state.project.model;
    ASSERT_EQ(m.NTOPO, 57) << "the 45 stations, the nine shot points and the receivers at 225 to 235 m";

    // Every surveyed station as it was imported; every other position on the line between
    // its neighbours, or at the end station's elevation beyond the ends.
    std::size_t next = 0;
    for (int i = 1; i <= m.NTOPO; ++i) {
        const float x = m.XTOPO(i);
        const float z = m.ZTOPO(i);
        if (next < surveyed.size() && x == surveyed[next].x) {
            EXPECT_EQ(z, surveyed[next].z) << "station " << x;
            ++next;
            continue;
        }
        float want = surveyed.front().z;
        if (next == surveyed.size()) {
            want = surveyed.back().z;
        } else if (next > 0) {
            const Station& a = surveyed[next - 1];
            const Station& b = surveyed[next];
            want = a.z + (x - a.x) * (b.z - a.z) / (b.x - a.x);
        }
        EXPECT_NEAR(z, want, 1e-3) << "position " << x;
    }
    EXPECT_EQ(next, surveyed.size()) << "every surveyed station kept";
}

// On the automatic picks of the nine records, the model inverted twice once left the
// refractor 0.4 m above the ground at 225 and 230 m, beyond the last surveyed station
// (220 m), where the moves were checked against no surface at all.
TEST_F(RawRecordsSurfaceRun, TheInvertedRefractorStaysBelowTheGroundBeyondTheLastStation)
{
    const std::string saved = PathOf("inverted.kvq");
    std::vector<std::string> script =
        CreateSpread({"1.dat", "3.dat", "4.dat", "5.dat", "6.dat", "7.dat", "8.dat", "9.dat", "10.dat"});
    Append(script, ImportTopography());
    // Estimate Model with the proposed answers throughout, Invert Model; Estimate Layer
    // Assignments, Estimate Reciprocal Times, Invert Model.
    Append(script, {"command 40073", "button 1", "button 1", "button 1", "button 1", "command 40082",
                    "command 40076", "command 40098", "command 40082"});
    Append(script, SaveAndExit(saved));
    const ProgramOutcome run = RunProgram(dir.string(), script);
    ASSERT_EQ(run.code, 0) << run.raw;
    for (const std::string& line : LinesStarting(run.transcript, "message "))
        EXPECT_EQ(line, "message Soldanet Library Message | ready to make layers again");

    const MainState state = Reopen(saved);
    const LayeredModel& m = state.project.model;
    ASSERT_GE(m.NBOD, 1);
    ASSERT_EQ(m.XTOPO(m.NTOPO), 220.0f);
    int beyond = 0;
    // The depth below the ground the XYZ export writes for every boundary point.
    for (int b = 1; b <= m.NBOD; ++b)
        for (int v = m.IV1(b); v <= m.IV2(b); ++v) {
            const float x = m.XVRT(v);
            if (std::abs(x) >= 1e10f)
                continue; // a closing vertex
            beyond += x > 220.0f ? 1 : 0;
            EXPECT_GE(SurfaceAt(m, x) - m.ZVRT(v), 0.0f) << "body " << b << " at " << x;
        }
    EXPECT_GT(beyond, 0) << "the model reaches past the last station";
}
