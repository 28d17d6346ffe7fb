// WriteXYZResults and the table's layout.
#include "exchange/xyz_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/grm_layout.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "support/file_failure.h"
#include "support/fortran_edit.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/value_checks.h"

namespace {

// Degrees per radian to five figures, not the exact value: the directions written depend
// on it and stay as they are.
constexpr float kDegreesPerRadian = 57.296f;
constexpr float kBlankDepth = 1e10f;

// One row of the table before its columns are chosen.
struct XyzPoint {
    float x = 0;
    std::vector<float> velocities; // L + 1
    std::vector<float> depths;     // L
    std::vector<float> elevations; // L + 1
    std::vector<float> timeDepths; // NL, GRM results only
};

// Layer titles: the character after '0' by the layer number, so layer 10 gives ':'.
std::string Numbered(const std::string& title, int n)
{
    return title + static_cast<char>('0' + std::clamp(n, 0, 79));
}

std::string HeaderLine(const Spread& survey, const XYZExportOptions& o, int layers, int timeDepthLayers)
{
    std::string name = survey.projectName;
    name.erase(name.find_last_not_of(' ') + 1);
    std::string line;
    const auto add = [&line](const std::string& item, int blanks) { line += item + std::string(blanks, ' '); };
    add("LINE:", 1);
    add(name, 1);
    if (o.mapCoordinates) {
        add("EAST", 3);
        add("NORTH", 6);
    }
    if (o.station)
        add("STATION", 6);
    for (int n = 1; o.velocities && n <= layers + 1; ++n)
        add(Numbered("VELOC ", n), 6);
    for (int n = 1; o.depths && n <= layers; ++n)
        add(Numbered("DEPTH ", n), 6);
    for (int n = 1; o.elevations && n <= layers + 1; ++n)
        add(Numbered(" ELEV ", n), 6);
    for (int n = 1; n <= timeDepthLayers; ++n)
        add(Numbered("TIMEDEPTH ", n), 3);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The GRM section's points, as far as its arrays hold them.
std::vector<XyzPoint> GrmPoints(const CompositeSection& s, const LayeredModel& model, int& layers)
{
    layers = std::max(static_cast<int>(s.DDNL), 0);
    int points = std::clamp(static_cast<int>(s.DDNP), 0, s.DDPOS.Extent());
    if (layers > 0) {
        layers = std::min({layers, s.DDDPTH.Extent(2), s.DDTD.Extent(2), s.DDVEL.Extent(2) - 1});
        points = std::min({points, s.DDDPTH.Extent(1), s.DDTD.Extent(1), s.DDVEL.Extent(1)});
        layers = std::max(layers, 0);
    }
    std::vector<XyzPoint> rows;
    for (int j = 1; j <= points; ++j) {
        XyzPoint p;
        p.x = s.DDPOS(j);
        const float t = SurfaceElevation(model, p.x);
        p.elevations.push_back(t);
        for (int k = 1; k <= layers + 1; ++k)
            p.velocities.push_back(s.DDVEL.Contains(j, k) ? s.DDVEL(j, k) : 1e20f);
        for (int k = 1; k <= layers; ++k) {
            const float depth = s.DDDPTH(j, k);
            p.depths.push_back(depth);
            // A blank depth repeats the elevation of the refractor above.
            p.elevations.push_back(depth < kBlankDepth ? t - depth : p.elevations.back());
            p.timeDepths.push_back(s.DDTD(j, k));
        }
        rows.push_back(std::move(p));
    }
    return rows;
}

// The 2-D model's boundary points; none without bodies or when its vertex lists do not
// hold every body's boundary.
std::vector<XyzPoint> ModelPoints(const LayeredModel& m, int& layers)
{
    layers = 0;
    if (m.NBOD < 1 || !m.IV2.Contains(1) || !m.VBOD.Contains(m.NBOD))
        return {};
    const long long outline = m.IV2(1);
    const long long points = outline - 4;
    if (points < 1 || points > m.XVRT.Upper() || (m.NBOD - 1) * outline + points > m.ZVRT.Upper())
        return {};
    layers = m.NBOD;
    std::vector<XyzPoint> rows;
    for (int j = 1; j <= points; ++j) {
        XyzPoint p;
        p.x = m.XVRT(j);
        const float t = SurfaceElevation(m, p.x);
        p.velocities.push_back(m.VBKG);
        p.elevations.push_back(t);
        for (int k = 1; k <= layers; ++k) {
            const float z = m.ZVRT(static_cast<int>((k - 1) * outline + j));
            p.velocities.push_back(m.VBOD(k));
            p.depths.push_back(t - z);
            p.elevations.push_back(z);
        }
        rows.push_back(std::move(p));
    }
    return rows;
}

// The stations that have a map position, in their order along the line. Stations without
// one (shot points added to a surveyed line, say) are passed over, so that a blank never
// enters the interpolation.
struct MappedStations {
    std::vector<float> x, east, north;
};

MappedStations StationsWithMapPositions(const LayeredModel& model)
{
    MappedStations m;
    for (int i = 1; i <= model.NTOPO && model.XTOPO.Contains(i); ++i)
        if (StationMapped(model, i)) {
            m.x.push_back(model.XTOPO(i));
            m.east.push_back(model.XEAST(i));
            m.north.push_back(model.YNORTH(i));
        }
    return m;
}

void AddValue(std::string& line, float value)
{
    line += EditFixed(value, 12, 1) + " ";
}

} // namespace

int WriteXYZResultsFile(const std::string& path, const Spread& survey, const CompositeSection& section,
                        const LayeredModel& model, const XYZExportOptions& o)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    int layers = 0;
    const std::vector<XyzPoint> rows = o.modelResults ? ModelPoints(model, layers) : GrmPoints(section, model, layers);
    const bool timeDepths = o.timeDepths && !o.modelResults;
    bool ok = file.WriteLine(HeaderLine(survey, o, layers, timeDepths ? layers : 0)) == 0;
    const double angle = survey.azimuth / kDegreesPerRadian;
    const float s = static_cast<float>(std::sin(angle));
    const float c = static_cast<float>(std::cos(angle));
    // Without a station that has a map position, the tie line gives the coordinates.
    const MappedStations mapped =
        model.mapCoordinates && o.IAngle == 3 ? StationsWithMapPositions(model) : MappedStations{};
    const int mappedCount = static_cast<int>(mapped.x.size());
    for (std::size_t r = 0; ok && r < rows.size(); ++r) {
        const XyzPoint& p = rows[r];
        std::string line;
        if (o.mapCoordinates) {
            float e = survey.easting1 + s * (p.x - survey.tieDistance);
            float n = survey.northing1 + c * (p.x - survey.tieDistance);
            if (mappedCount > 0) {
                e = InterpLinear(mapped.x.data(), mapped.east.data(), mappedCount, p.x);
                n = InterpLinear(mapped.x.data(), mapped.north.data(), mappedCount, p.x);
            }
            AddValue(line, e);
            AddValue(line, n);
        }
        if (o.station)
            AddValue(line, p.x);
        for (float v : o.velocities ? p.velocities : std::vector<float>{})
            AddValue(line, v);
        for (float v : o.depths ? p.depths : std::vector<float>{})
            AddValue(line, v);
        for (float v : o.elevations ? p.elevations : std::vector<float>{})
            AddValue(line, v);
        for (float v : timeDepths ? p.timeDepths : std::vector<float>{})
            AddValue(line, v);
        // Whole lines, however many columns: a cut line would lose values unseen.
        line.erase(line.find_last_not_of(' ') + 1);
        ok = file.WriteLine(line) == 0;
    }
    if (!ok || file.Commit() != 0) {
        ShowWarning(FileFailureMessage("WRITE ERROR IN XYZ FILE", path));
        return -1;
    }
    return 0;
}

void WriteXYZResults(Spread& survey, const CompositeSection& section, const CompositeSection&,
                     const LayeredModel& model, const XYZExportOptions& o, const XyzTiePointAsk& askTiePoints,
                     int& status)
{
    if (o.mapCoordinates && (o.IAngle == 1 || o.IAngle == 2)) {
        const float before[6] = {survey.tieDistance, survey.easting1, survey.northing1,
                                 survey.azimuth,     survey.easting2, survey.northing2};
        float tie[6] = {before[0], before[1], before[2], before[3], before[4], before[5]};
        int answer = 0;
        askTiePoints(o.IAngle, tie[0], tie[1], tie[2], tie[3], tie[4], tie[5], answer);
        if (answer != 0) {
            status = -1;
            return;
        }
        for (int i = 0; i < 6; ++i)
            if (!NearlyEqual(before[i], tie[i]))
                survey.saved = false;
        survey.tieDistance = tie[0];
        survey.easting1 = tie[1];
        survey.northing1 = tie[2];
        survey.azimuth = tie[3];
        survey.easting2 = tie[4];
        survey.northing2 = tie[5];
        if (o.IAngle == 2)
            survey.azimuth = std::atan2(survey.easting2 - survey.easting1, survey.northing2 - survey.northing1) *
                             kDegreesPerRadian;
    }
    if (!o.mapCoordinates && !o.station) {
        ShowInfo("Either Northing/Easting or Station coordinates must be written");
        return;
    }
    std::string file = survey.projectName;
    file.erase(file.find_last_not_of(' ') + 1);
    file += ".XYZ";
    WSelectFileDialog(kFileSaveStandard, "XYZ ASCII File|*.XYZ|", file, "XYZ ASCII File");
    file.erase(file.find_last_not_of(' ') + 1);
    // A cancelled dialog ends the command as a failure, as a cancelled tie does.
    if (WDialogQuery(4) != 1 || file.empty()) {
        status = -1;
        return;
    }
    if (WriteXYZResultsFile(file, survey, section, model, o) != 0)
        status = -1;
}
