// The synthetic survey.
#include "synthetic_survey.h"

#include "survey/spread_storage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kGeophones = 24;
constexpr float kSpacing = 5.0f; // m
constexpr float kFirstGeophone = 2.5f;
constexpr float kTopVelocity = 500.0f; // m/s
constexpr float kLowerVelocity = 2000.0f;
constexpr float kDepth = 8.0f; // m
constexpr float kElevation = 100.0f;
// Twenty-four geophones 5 m apart, starting at 2.5 m, end at 117.5 m; the shots at -5 and 125 lie
// off both ends, and 30, 60 and 90 lie inside.
constexpr std::array<float, 5> kShotPositions = {-5.0f, 30.0f, 60.0f, 90.0f, 125.0f};

// First arrival, ms, of the direct wave (layer 0) or the head wave (layer 1).
float FirstArrival(float distance, int& layer)
{
    // With an 8 m layer of 500 m/s over 2000 m/s, the intercept is 2·8·√(2000²−500²)/(500·2000) ≈
    // 0.03098 s, and the crossover lies near 20.7 m: at 20 m the direct 40 ms beats the head 40.98
    // ms, and at 25 m the head 43.48 ms beats the direct 50 ms.
    const double v1 = kTopVelocity;
    const double v2 = kLowerVelocity;
    const double intercept = 2.0 * kDepth * std::sqrt(v2 * v2 - v1 * v1) / (v1 * v2);
    const double direct = distance / v1;
    const double head = distance / v2 + intercept;
    // A tie counts as the direct wave, layer 0.
    layer = head < direct ? 1 : 0;
    // Times are computed in seconds and returned in milliseconds.
    return static_cast<float>(1000.0 * std::min(direct, head));
}

} // namespace

void MakeSyntheticSurvey(Spread& spread, const std::string& name)
{
    int status = 0;
    // The spread is freed first, then sized for the five shots.
    FreeSpread(spread, status);
    const int shots = static_cast<int>(kShotPositions.size());
    AllocSpread(spread, shots, status);
    spread.projectName = name;
    spread.shotCount = shots;
    spread.pickCapacity = kGeophones;
    spread.stationSpacing = kSpacing;
    spread.lineStart = kShotPositions.front();
    spread.lineEnd = kShotPositions.back();
    spread.unitCaption = "(m)";
    for (int i = 1; i <= shots; ++i) {
        SpreadShot& shot = spread.shots(i);
        AllocShotArrays(shot, kGeophones, status);
        shot.pickCount = kGeophones;
        shot.shotNumber = i;
        // shots(i) counts from 1, while the position array counts from 0.
        shot.shotInline = kShotPositions[static_cast<std::size_t>(i - 1)];
        shot.fileShotInline = shot.shotInline;
        shot.shotElevation = kElevation;
        shot.receiverSpacing = kSpacing;
        shot.firstReceiverInline = kFirstGeophone;
        shot.lastReceiverInline = kFirstGeophone + (kGeophones - 1) * kSpacing;
        shot.smallestPick = shot.firstReceiverInline;
        shot.largestPick = shot.lastReceiverInline;
        shot.traceKind = kTraceNone; // picks only, no trace file
        shot.importFormat = 1;
        shot.picksPresent = true;
        for (int j = 1; j <= kGeophones; ++j) {
            const float x = kFirstGeophone + static_cast<float>(j - 1) * kSpacing;
            shot.OFFSETS(j) = x;
            shot.GEOLOC(j) = x;
            shot.GEOLOCZ(j) = kElevation;
            // For the shot at 30 and the geophone at 2.5, the distance is 27.5: the head wave
            // gives 13.75 + 30.98 = 44.73 ms, rounded to 44.7, with layer 1.
            int layer = 0;
            // Picked to a tenth of a millisecond, as a picker would.
            shot.TRTIMES(j) = std::round(FirstArrival(std::fabs(x - shot.shotInline), layer) * 10.0f) / 10.0f;
            shot.SYNTIMES(j) = 0.0f;
            shot.ILAYER(j) = layer;
        }
    }
    // The new survey starts unsaved.
    spread.saved = false;
}
