// A user's whole road to an inverted model on the built program: Estimate Model in its two
// passes, layer assignment, reciprocal times and Invert Model, then Save As; the project
// reopened holds the earth the picks came from (or, for field picks, a better fit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/sgt_to_flat.h"
#include "program_run.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"
#include "test_paths.h"

namespace {

class InversionRun : public TempFolderTest {};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int Count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The RMS fit errors (ms) the status bar showed, in order.
std::vector<double> StatusRms(const std::vector<std::string>& lines)
{
    constexpr char kRms[] = "status 0 3 RMS:";
    std::vector<double> rms;
    for (const std::string& line : lines)
        if (line.rfind(kRms, 0) == 0)
            rms.push_back(std::stod(line.substr(std::strlen(kRms))));
    return rms;
}

// The status-bar RMS lines shown after the last inversion dialog closed.
std::vector<double> RmsAfterLastInversion(const std::vector<std::string>& lines)
{
    const auto last = std::find(lines.rbegin(), lines.rend(), "dialog 152 hidden");
    if (last == lines.rend())
        return {};
    return StatusRms(std::vector<std::string>(last.base(), lines.end()));
}

// Estimate Model with 2 layers (dialog 148), the proposed layer-making answers (157),
// both passes' inversion parameters (151); then assignment, reciprocal times, Invert
// Model, Save As and Exit.
std::vector<std::string> WholeRoad(const std::string& saved)
{
    std::vector<std::string> script = {"command 40073", "field 1002 2", "button 1", "button 1"};
    for (int pass = 1; pass <= 2; ++pass)
        script.insert(script.end(), {"field 1021 10", "field 1022 0.99", "field 1024 0.01", "button 1"});
    script.insert(script.end(), {"command 40076", "command 40098", "command 40082", "command 40003",
                                 "file " + saved, "command 40007"});
    return script;
}

// Create Spread from a flat travel-time file: shot number, shot position, geophone
// position and time in columns 1 to 4, the time in ms or (seconds) in s.
std::vector<std::string> ImportFlatTimes(const std::string& path, bool seconds)
{
    return {"command 40055", "radio 1212",   "button 1",     "file " + path, "field 1194 1",
            "field 1195 2",  "field 1198 3", "field 1199 4", seconds ? "radio 1315" : "radio 1314",
            "button 1"};
}

// Loads the project the program saved, as the program loads it.
bool Reopen(MainState& state, const std::string& path)
{
    state.ProjectPath = path;
    return RunProjectFile(state, "LOAD") == ProjectFileOutcome::Ok;
}

// What every run of the whole road shows: each dialog shown and hidden as often as the
// road opens it, the message between the passes, no save question at Exit.
void ExpectTheRoadsDialogs(const ProgramOutcome& outcome)
{
    const std::vector<std::string>& t = outcome.transcript;
    const struct {
        const char* dialog;
        int times;
    } shown[] = {{"148", 1}, {"157", 1}, {"151", 2}, {"150", 1}, {"152", 3}};
    for (const auto& s : shown) {
        EXPECT_EQ(Count(t, std::string("dialog ") + s.dialog + " shown"), s.times) << s.dialog;
        EXPECT_EQ(Count(t, std::string("dialog ") + s.dialog + " hidden"), s.times) << s.dialog;
    }
    EXPECT_TRUE(Has(t, "message Soldanet Library Message | ready to make layers again"));
    EXPECT_FALSE(Has(t, "dialog 186 shown")) << "saved: no Save Changes question at Exit";
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const std::string& l) { return l.rfind("ask ", 0) == 0; }));
    EXPECT_TRUE(outcome.raw.ends_with("exit 0\n"));
}

// 500 m/s over 2000 m/s below a plane refractor whose depth under the flat surface at 0
// runs straight from depthStart at x = 0 to depthEnd at x = 235 m.
struct TwoLayerEarth {
    double depthStart = 10, depthEnd = 10;

    static constexpr double kV1 = 500, kV2 = 2000, kEnd = 235;
    static double SinCritical() { return kV1 / kV2; }
    double Dip() const { return std::atan((depthEnd - depthStart) / kEnd); }
    double Depth(double x) const { return depthStart + (depthEnd - depthStart) * x / kEnd; }

    // First arrival (ms) from a shot at xs to a geophone at xr: the direct wave, or the
    // head wave of the plane refractor with the depth measured square to it below the
    // shot, down dip or up dip (x sin(ic +- dip) + 2 h cos(ic)) / V1.
    double Time(double xs, double xr) const
    {
        const double x = std::abs(xr - xs);
        const double ic = std::asin(SinCritical());
        const double dip = xr >= xs ? Dip() : -Dip();
        const double h = Depth(xs) * std::cos(Dip());
        const double head = (x * std::sin(ic + dip) + 2 * h * std::cos(ic)) / kV1;
        return 1000 * std::min(x / kV1, head);
    }
};

// The flat travel-time file of a survey over the earth: 48 geophones at 0, 5, ..., 235 m,
// shots at 0, 60, 120, 180 and 235 m on the surface, each recording every geophone; a line
// per pick with the shot's number, its position, the geophone's and the time in ms.
void WriteSurvey(const std::string& path, const TwoLayerEarth& earth)
{
    std::ofstream out(path);
    out.precision(9);
    const double shots[] = {0, 60, 120, 180, 235};
    for (int s = 0; s < 5; ++s)
        for (int g = 0; g < 48; ++g)
            out << s + 1 << ' ' << shots[s] << ' ' << 5 * g << ' ' << earth.Time(shots[s], 5.0 * g) << '\n';
}

} // namespace

// A survey over two layers imported from its flat travel-time file (columns 1 to 4, times
// in ms), then the whole road with a forward calculation between the reciprocal times and
// the inversion. Depths within 0.3 m (3 % of 10 m), velocities within 2 %.
TEST_F(InversionRun, TwoLayerSurveyFromImportToInvertedModel)
{
    const struct {
        const char* what;
        TwoLayerEarth earth;
    } cases[] = {
        {"flat refractor 10 m down", {10, 10}},
        {"refractor dipping from 8 to 12 m", {8, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string times = PathOf("times.txt");
        WriteSurvey(times, c.earth);
        const std::string saved = PathOf("inverted.kvq");
        std::vector<std::string> script = ImportFlatTimes(times, false);
        std::vector<std::string> road = WholeRoad(saved);
        road.insert(road.begin() + 14, "command 40077"); // after 40098
        script.insert(script.end(), road.begin(), road.end());
        const ProgramOutcome outcome = RunProgram(dir.string(), script);
        ASSERT_EQ(outcome.code, 0) << outcome.raw.substr(outcome.raw.size() > 2000 ? outcome.raw.size() - 2000 : 0);
        ExpectTheRoadsDialogs(outcome);
        const std::vector<double> rms = StatusRms(outcome.transcript);
        ASSERT_FALSE(rms.empty());

        MainState state;
        ASSERT_TRUE(Reopen(state, saved));
        const LayeredModel& m = state.project.model;
        const Spread& spread = state.project.spread;
        ASSERT_EQ(spread.shotCount, 5);
        ASSERT_EQ(m.NBOD, 1);
        std::printf("%s: RMS %.3f ms (largest shown %.3f ms), VBKG %.1f, VBOD(1) %.1f, boundary", c.what,
                    spread.rmsError, *std::max_element(rms.begin(), rms.end()), m.VBKG, m.VBOD(1));
        for (int v = m.IV1(1); v <= m.IV2(1) - 4; v += 3)
            std::printf(" %.2f@%.1f", m.ZVRT(v), m.XVRT(v));
        std::printf("\n");
        EXPECT_LT(spread.rmsError, 0.5f);
        EXPECT_NEAR(m.VBKG, 500, 10);
        EXPECT_NEAR(m.VBOD(1), 2000, 40);
        // Head waves leave the refractor a critical offset (depth x tan ic) beyond their
        // shot: every node from there to as far short of the far end shot is crossed.
        const double tanCritical = std::tan(std::asin(TwoLayerEarth::SinCritical()));
        int covered = 0;
        for (int v = m.IV1(1); v <= m.IV2(1) - 4; ++v) {
            const double x = m.XVRT(v);
            if (x >= c.earth.depthStart * tanCritical && x <= TwoLayerEarth::kEnd - c.earth.depthEnd * tanCritical) {
                ++covered;
                EXPECT_NEAR(m.ZVRT(v), -c.earth.Depth(x), 0.3) << "node at " << x;
            }
        }
        EXPECT_GT(covered, 2);
        ASSERT_TRUE(spread.recipCubesInUse);
        ASSERT_EQ(spread.shotPositionCount, 5);
        EXPECT_EQ(spread.KOLOR(1, 5, 1), 3) << "both end shots reach each other";
        EXPECT_NEAR(spread.RECIP(1, 5, 1), c.earth.Time(0, 235), 0.01) << "156.2298 ms over the flat refractor";
    }
}

// The example survey (500 m/s over 2000 m/s, the boundary 8 m below stations at elevation
// 100, picks rounded to 0.1 ms) from a fresh estimate to the inverted model.
TEST_F(InversionRun, ExampleSurveyFromEstimateToInvertedModel)
{
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string saved = PathOf("est.kvq");
    const ProgramOutcome outcome = RunProgram(dir.string(), WholeRoad(saved), {example});
    ASSERT_EQ(outcome.code, 0) << outcome.raw.substr(outcome.raw.size() > 2000 ? outcome.raw.size() - 2000 : 0);
    ExpectTheRoadsDialogs(outcome);
    const std::vector<double> rms = RmsAfterLastInversion(outcome.transcript);
    ASSERT_FALSE(rms.empty());
    EXPECT_LE(rms.back(), 0.2);

    MainState state;
    ASSERT_TRUE(Reopen(state, saved));
    const LayeredModel& m = state.project.model;
    const Spread& spread = state.project.spread;
    ASSERT_EQ(m.NBOD, 1);
    std::printf("RMS %.3f ms, VBKG %.1f, VBOD(1) %.1f, boundary", spread.rmsError, m.VBKG, m.VBOD(1));
    for (int v = m.IV1(1); v <= m.IV2(1) - 4; ++v)
        std::printf(" %.2f@%.1f", m.ZVRT(v), m.XVRT(v));
    std::printf("\n");
    EXPECT_LE(spread.rmsError, 0.2f);
    EXPECT_NEAR(m.VBKG, 500, 10);
    EXPECT_NEAR(m.VBOD(1), 2000, 40);
    int between = 0;
    for (int v = m.IV1(1); v <= m.IV2(1) - 4; ++v)
        if (m.XVRT(v) >= 2.5f && m.XVRT(v) <= 117.5f) { // the outer geophones
            ++between;
            EXPECT_NEAR(m.ZVRT(v), 92, 0.4) << "node at " << m.XVRT(v);
        }
    EXPECT_GT(between, 2);
    EXPECT_TRUE(spread.layersMade);
    EXPECT_TRUE(spread.recipCubesInUse);
}

// Published field picks, through the same road after their stations' elevations came in
// as topography. These earths are not two flat layers, so the figures are printed, not
// pinned: the run ends normally, the fit improves on the starting model and the
// refractor is the faster layer.
TEST_F(InversionRun, PublishedFieldPicksFromEstimateToInvertedModel)
{
    const char* files[] = {"pygimli/koenigsee.sgt", "pygimli/jmulda-a0.sgt",
                           "refrapy/field_example_02/field_example_02.sgt"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string sgt = TestDataPath(file);
        const std::string flat = PathOf("picks.txt");
        {
            std::ofstream out(flat);
            out << SgtToFlat(sgt);
        }
        const std::string saved = PathOf("inverted.kvq");
        // The picks, then the position list's elevations as topography (position in column
        // 1, elevation in column 2), then the whole road.
        std::vector<std::string> script = ImportFlatTimes(flat, true);
        script.insert(script.end(), {"command 40093", "file " + sgt, "field 1240 1", "field 1239 2",
                                     "field 1334 0", "field 1335 0", "button 1"});
        const std::vector<std::string> road = WholeRoad(saved);
        script.insert(script.end(), road.begin(), road.end());
        const ProgramOutcome outcome = RunProgram(dir.string(), script);
        ASSERT_EQ(outcome.code, 0) << outcome.raw.substr(outcome.raw.size() > 3000 ? outcome.raw.size() - 3000 : 0);
        const std::vector<std::string>& t = outcome.transcript;
        for (const std::string& line : t) {
            if (line.rfind("message ", 0) == 0) {
                EXPECT_EQ(line, "message Soldanet Library Message | ready to make layers again");
            }
        }

        // The starting model's fit: the first RMS shown once the estimate's layers are made.
        const auto made = std::find(t.begin(), t.end(), "dialog 157 hidden");
        ASSERT_NE(made, t.end());
        const std::vector<double> shown = StatusRms(std::vector<std::string>(made, t.end()));
        ASSERT_FALSE(shown.empty());
        const double start = shown.front();

        MainState state;
        ASSERT_TRUE(Reopen(state, saved));
        const LayeredModel& m = state.project.model;
        const Spread& spread = state.project.spread;
        ASSERT_EQ(m.NBOD, 1);
        int picks = 0;
        for (int s = 1; s <= spread.shotCount; ++s)
            picks += spread.shots(s).pickCount;
        std::printf("%s: %d shots, %d picks, %d stations; RMS %.2f -> %.2f ms; V %.0f over %.0f m/s; "
                    "boundary elevation",
                    file, spread.shotCount, picks, m.NTOPO, start, spread.rmsError, m.VBKG, m.VBOD(1));
        for (int v = m.IV1(1); v <= m.IV2(1) - 4; v += 4)
            std::printf(" %.1f@%.1f", m.ZVRT(v), m.XVRT(v));
        std::printf("\n");
        EXPECT_LT(spread.rmsError, start);
        EXPECT_LT(m.VBKG, m.VBOD(1));
        EXPECT_TRUE(spread.layersMade);
        EXPECT_TRUE(spread.recipCubesInUse);
        int estimated = 0;
        for (int i = 1; i <= spread.KOLOR.Extent(1); ++i)
            for (int j = i + 1; j <= spread.KOLOR.Extent(2); ++j)
                estimated += spread.KOLOR(i, j, 1) != 0 ? 1 : 0;
        EXPECT_GT(estimated, 0) << "reciprocal times between the shot positions";
    }
}
