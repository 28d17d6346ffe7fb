/*
 * Tests the AutoCAD script writer by writing a composite section and a layered model to a file,
 * then parsing the file back into polylines. ReadScript checks the two set-up lines, the PLINE
 * openers, the blank-line closers and the fixed 21-character point layout. The tests compare each
 * point with the surface height minus the refractor's depth. Further tests cover an empty or
 * overclaiming section, a failed open that keeps the old file, and the status set by the dialog
 * wrapper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/autocad_script.h"
#include "exchange_test_fixture.h"
#include "kit/kit_testing.h"
#include "ordinary_user.h"

namespace {

// The depth the writer treats as blank. One test stores it in a single cell.
constexpr float kBlank = 1e20f;

// np stations at x = 10, 20, ...; refractor k lies 5k + j deep at station j.
CompositeSection Section(int nl, int np)
{
    CompositeSection s;
    s.DDNL = nl;
    s.DDNP = np;
    s.DDPOS.Allocate(np);
    s.DDDPTH.Allocate(np, nl);
    for (int j = 1; j <= np; ++j) {
        s.DDPOS(j) = 10.0f * static_cast<float>(j);
        for (int k = 1; k <= nl; ++k)
            s.DDDPTH(j, k) = static_cast<float>(5 * k + j);
    }
    return s;
}

// The surface rises from 100 at x = 0 to 200 at x = 1000.
LayeredModel Sloped()
{
    // The tests expect the surface to run linearly between these two points, as 100 + x/10, so
    // station x = 30 sits at 130.
    LayeredModel m;
    m.NTOPO = 2;
    m.XTOPO.Allocate(2);
    m.ZTOPO.Allocate(2);
    m.XTOPO(1) = 0;
    m.XTOPO(2) = 1000;
    m.ZTOPO(1) = 100;
    m.ZTOPO(2) = 200;
    return m;
}

struct Point {
    float x;
    float y;
};

// The script read as AutoCAD reads it: set-up lines, then polylines of "x,y" points,
// each ended by a blank line. Lays the layout down too: ten columns either side.
std::vector<std::vector<Point>> ReadScript(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.at(0), "plinegen");
    EXPECT_EQ(lines.at(1), "1");
    std::vector<std::vector<Point>> polylines;
    bool open = false;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Outside a polyline, the only line accepted is PLINE, and it opens a new polyline.
        if (!open) {
            EXPECT_EQ(line, "PLINE") << i;
            polylines.emplace_back();
            open = true;
        } else if (line == " ") {
            open = false;
        } else {
            EXPECT_EQ(line.size(), 21u) << line;
            EXPECT_EQ(line.find(','), 10u) << line;
            polylines.back().push_back({std::stof(line.substr(0, 10)), std::stof(line.substr(11))});
        }
    }
    // This fails when the file ends while a polyline is still open.
    EXPECT_FALSE(open) << "the last polyline is not ended";
    return polylines;
}

class AutoCadScript : public ExchangeFileTest {};

} // namespace

TEST_F(AutoCadScript, DrawsTheSurfaceAndEveryRefractorBelowIt)
{
    struct Case {
        const char* name;
        LayeredModel model;
        float (*surface)(float x);
    };
    // With an empty model the expected surface is 0 everywhere, so each refractor point is simply
    // minus its depth.
    const Case cases[] = {
        {"sloped", Sloped(), [](float x) { return 100 + x / 10; }},
        {"no stations", LayeredModel{}, [](float) { return 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompositeSection section = Section(2, 5);
        // Blanking refractor 2 at station 3 makes that point fall back to the surface height.
        section.DDDPTH(3, 2) = kBlank;
        const std::string path = PathOf("r.SCR");
        ASSERT_EQ(WriteAutoCADScriptFile(path, section, c.model), 0);
        int lines = 0;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            ++lines;
        // The 23 lines are 2 set-up lines plus 3 polylines. Each polyline takes 7 lines: PLINE, 5
        // points and its closing blank line.
        EXPECT_EQ(lines, 23);
        const auto polylines = ReadScript(path);
        ASSERT_EQ(polylines.size(), 3u);
        // Index k = 0 is the surface and k = 1, 2 are the refractors. For example, with the sloped
        // model, k = 1 and j = 2 give x = 20, surface 102, depth 7 and y = 95.
        for (int k = 0; k <= 2; ++k) {
            ASSERT_EQ(polylines[k].size(), 5u);
            for (int j = 1; j <= 5; ++j) {
                const Point p = polylines[k][j - 1];
                const float t = c.surface(section.DDPOS(j));
                // The blank depth puts the second refractor on the surface at station 3.
                const float depth = k == 0 || (k == 2 && j == 3) ? 0 : static_cast<float>(5 * k + j);
                EXPECT_FLOAT_EQ(p.x, section.DDPOS(j));
                EXPECT_NEAR(p.y, t - depth, 0.005) << "refractor " << k << " station " << j;
            }
        }
    }
}

TEST_F(AutoCadScript, WithoutASectionOnlyAnEmptySurfaceIsWritten)
{
    const std::string path = PathOf("r.SCR");
    // With no section, only the surface polyline is written, and it has no points even though the
    // model has topography.
    ASSERT_EQ(WriteAutoCADScriptFile(path, CompositeSection{}, Sloped()), 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "plinegen\n1\nPLINE\n \n");

    // A section claiming more than its arrays hold writes what they hold.
    CompositeSection claims = Section(1, 3);
    // The counts claim 50 stations and 4 refractors, but the arrays hold 3 and 1. The file
    // therefore has the surface plus one refractor, each with 3 points.
    claims.DDNP = 50;
    claims.DDNL = 4;
    ASSERT_EQ(WriteAutoCADScriptFile(path, claims, Sloped()), 0);
    const auto polylines = ReadScript(path);
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[1].size(), 3u);
}

TEST_F(AutoCadScript, AFailedOpenKeepsTheOldFile)
{
    const std::string missing = PathOf("no/such/folder/r.SCR");
    // A missing folder gives -1 and a message holding the path and the system's reason. The two
    // are joined by a literal backslash and n.
    EXPECT_EQ(WriteAutoCADScriptFile(missing, Section(1, 2), Sloped()), -1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "CANNOT OPEN FILE: " + missing + "\\nNo such file or directory");
    // A privileged process can write through removed permissions, so the read-only half runs only
    // when an ordinary user is ready.
    const OrdinaryUser user(dir);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    const std::string old = WriteFile("old.SCR", "old\n");
    std::filesystem::permissions(old, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // The refused write returns -1, and the old file's first line is still there.
    EXPECT_EQ(WriteAutoCADScriptFile(old, Section(1, 2), Sloped()), -1);
    std::ifstream in(old);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "old");
}

TEST_F(AutoCadScript, TheDialogSetsTheStatusOnlyOnFailure)
{
    Spread survey;
    survey.projectName = "LINE7   ";
    const CompositeSection section = Section(1, 2);
    int status = 5;
    // Cancelling the file dialog writes nothing and leaves status at 5. A successful write below
    // also leaves it at 5. Only the failed open sets -1.
    KitQueueAnswer("file", "cancel");
    WriteAutoCADScript(survey, section, section, Sloped(), status);
    EXPECT_EQ(status, 5);

    const std::string path = PathOf("a.SCR");
    KitQueueAnswer("file", path);
    WriteAutoCADScript(survey, section, section, Sloped(), status);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(ReadScript(path).size(), 2u);

    KitQueueAnswer("file", PathOf("no/such/folder/a.SCR"));
    WriteAutoCADScript(survey, section, section, Sloped(), status);
    EXPECT_EQ(status, -1);
}
