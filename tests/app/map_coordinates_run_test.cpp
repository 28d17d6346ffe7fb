// Results as XYZ with the stations' own eastings and northings, through the real program:
// what a project exports follows the project that is open, not what the session did before
// (a topography import, another project, a new spread).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(KESTRAIL_SOURCE_DIR) / "examples";
constexpr char kMapped[] = "field-example-02.kvq"; // most stations surveyed in UTM
constexpr char kUnmapped[] = "example.kvq";        // no station has a map position
constexpr char kCoordinates[] = "field_example_02_coordinates.txt";
constexpr double kDegreesPerRadian = 57.296; // the program's own, for the tie line

std::string Line(const char* verb, int id)
{
    return std::string(verb) + " " + std::to_string(id);
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row of an XYZ file: its values, or the texts that are not numbers.
struct XyzRow {
    std::vector<double> values;
    std::vector<std::string> unreadable;
};

std::vector<XyzRow> Rows(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line); // the header
    std::vector<XyzRow> rows;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        XyzRow row;
        for (std::string w; words >> w;) {
            char* end = nullptr;
            const double v = std::strtod(w.c_str(), &end);
            if (end && *end == '\0')
                row.values.push_back(v);
            else
                row.unreadable.push_back(w);
        }
        rows.push_back(row);
    }
    return rows;
}

class MapCoordinatesRun : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        line = dir / "line";
        fs::create_directories(line);
        for (const auto& entry : fs::directory_iterator(kExamples / "field-example-02"))
            if (entry.path().extension() == ".dat" || entry.path().extension() == ".kvq" ||
                entry.path().filename() == kCoordinates)
                fs::copy_file(entry.path(), line / entry.path().filename());
        fs::copy_file(kExamples / kUnmapped, line / kUnmapped);
    }

    std::string In(const char* name) const { return (line / name).string(); }

    // Runs a script with fresh settings (a folder of its own) and its XYZ export last.
    std::vector<XyzRow> Export(const std::string& name, std::vector<std::string> script)
    {
        const fs::path out = line / (name + ".XYZ");
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        for (const std::string& step :
             {Line("command", kCmdResultsAsXyzFile),
              Line("radio", ImportExportField::kUseEmbeddedCoordinates),
              Line("radio", ImportExportField::kModelingResults2D), Line("button", kButtonOk),
              "file " + out.string(), Line("command", kCmdExit), Line("button", kButtonNo)})
            script.push_back(step);
        const ProgramOutcome run = RunProgram(folder.string(), script);
        EXPECT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(fs::exists(out)) << run.raw;
        return Rows(out);
    }

    std::vector<std::string> Open(const char* project) const
    {
        return {Line("command", kCmdOpen), "file " + In(project)};
    }

    // Import Topography of the surveyed stations: inline, easting, northing, elevation.
    std::vector<std::string> ImportCoordinates() const
    {
        return {Line("command", kCmdImportTopography),
                "file " + In(kCoordinates),
                Line("field", ImportColumnField::kColumnForInline) + " 1",
                Line("field", ImportColumnField::kColumnForTopography) + " 4",
                Line("field", ImportColumnField::kColumnForEasting) + " 2",
                Line("field", ImportColumnField::kColumnForNorthing) + " 3",
                Line("button", kButtonOk)};
    }

    MainState Load(const char* project) const
    {
        MainState state;
        state.ProjectPath = In(project);
        EXPECT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
        return state;
    }

    fs::path line;
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The example's model points lie on surveyed stations: each row gives that station's stored
// easting and northing, in a fresh session and after an import of other coordinates
// whose changes were discarded alike. The project keeps its bytes.
TEST_F(MapCoordinatesRun, AProjectExportsTheMapPositionsOfItsStations)
{
    const std::string before = Bytes(line / kMapped);
    const MainState loaded = Load(kMapped);
    const LayeredModel& m = loaded.project.model;

    const std::vector<XyzRow> fresh = Export("fresh", Open(kMapped));
    const std::vector<XyzRow> again = Export("after-import", ImportCoordinates() + Open(kMapped));
    // An import into the open project, its changes discarded at Open.
    const std::vector<XyzRow> discarded =
        Export("discarded", Open(kMapped) + ImportCoordinates() +
                                std::vector<std::string>{Line("command", kCmdOpen), Line("button", kButtonNo),
                                                         "file " + In(kMapped)});

    ASSERT_EQ(m.NBOD, 1);
    ASSERT_EQ(static_cast<int>(fresh.size()), m.IV2(1) - 4);
    int onStations = 0;
    for (std::size_t j = 0; j < fresh.size(); ++j) {
        SCOPED_TRACE("point " + std::to_string(j + 1));
        const XyzRow& row = fresh[j];
        ASSERT_TRUE(row.unreadable.empty()) << row.unreadable.front();
        ASSERT_GE(row.values.size(), 3u);
        const double x = row.values[2];
        for (int i = 1; i <= m.NTOPO; ++i)
            if (m.XTOPO(i) == x && m.XEAST(i) < 1e10f) {
                ++onStations;
                EXPECT_NEAR(row.values[0], m.XEAST(i), 0.051);
                EXPECT_NEAR(row.values[1], m.YNORTH(i), 0.051);
            }
        EXPECT_GT(row.values[0], 500000) << "a UTM easting";
        EXPECT_GT(row.values[1], 7000000) << "a UTM northing";
        for (const std::vector<XyzRow>* other : {&again, &discarded}) {
            ASSERT_EQ(other->size(), fresh.size());
            EXPECT_EQ((*other)[j].values, row.values);
        }
    }
    EXPECT_EQ(onStations, static_cast<int>(fresh.size())) << "every point lies on a surveyed station";
    EXPECT_EQ(Bytes(line / kMapped), before);
}

// A project whose stations have no map position gives the tie line of its spread, also
// after a project whose stations have them, and a new spread made after an import of
// coordinates does too: no blank reaches the file.
TEST_F(MapCoordinatesRun, WithoutStationMapPositionsTheTieLineGivesTheCoordinates)
{
    const MainState loaded = Load(kUnmapped);
    const Spread& s = loaded.project.spread;
    const std::vector<XyzRow> alone = Export("alone", Open(kUnmapped));
    const std::vector<XyzRow> after = Export("after", ImportCoordinates() + Open(kMapped) + Open(kUnmapped));
    ASSERT_FALSE(alone.empty());
    ASSERT_EQ(after.size(), alone.size());
    const double angle = s.azimuth / kDegreesPerRadian;
    for (std::size_t j = 0; j < alone.size(); ++j) {
        SCOPED_TRACE("point " + std::to_string(j + 1));
        ASSERT_TRUE(after[j].unreadable.empty()) << after[j].unreadable.front();
        ASSERT_GE(alone[j].values.size(), 3u);
        const double x = alone[j].values[2];
        EXPECT_NEAR(alone[j].values[0], s.easting1 + std::sin(angle) * (x - s.tieDistance), 0.051);
        EXPECT_NEAR(alone[j].values[1], s.northing1 + std::cos(angle) * (x - s.tieDistance), 0.051);
        EXPECT_EQ(after[j].values, alone[j].values);
    }

    // File > Create Spread from the records after the import: the new spread's stations
    // have no map positions, and its own model is exported along its (untied) line.
    const std::vector<XyzRow> created = Export(
        "created", Open(kMapped) + ImportCoordinates() +
                       std::vector<std::string>{
                           Line("command", kCmdCreateSpread), Line("button", kButtonNo),
                           Line("radio", ImportExportField::kTraceDataFormats),
                           Line("radio", ImportExportField::kMeters), Line("button", kButtonOk),
                           "file " + In("1.dat") + "|" + In("10.dat"), Line("command", kCmdEstimateModel),
                           Line("button", kButtonOk), Line("button", kButtonOk), Line("button", kButtonOk),
                           Line("button", kButtonOk)});
    ASSERT_FALSE(created.empty());
    for (const XyzRow& row : created) {
        ASSERT_TRUE(row.unreadable.empty()) << row.unreadable.front();
        ASSERT_GE(row.values.size(), 3u);
        EXPECT_NEAR(row.values[0], 0, 0.051);
        EXPECT_NEAR(row.values[1], row.values[2], 0.051);
    }
}
