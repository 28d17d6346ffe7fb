// Small surveys built in code for the view tests: each shot is given by its position
// and its picks, everything else zero.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "survey/spread.h"
#include "survey/spread_storage.h"

// One shot to build: its position and its picks, with offsets and times read pairwise, so times
// needs at least as many entries as offsets.
struct ShotSpec {
    float position = 0;
    std::vector<float> offsets;
    std::vector<float> times;
    std::vector<int> layers = {}; // all 0 (direct arrivals) when empty
    std::vector<int> masks = {};  // none masked when empty
    // Picks beyond the synthetic list get synthetic time 0.
    std::vector<float> synthetic = {};
    bool hidden = false;
    bool calculated = false;
};

// An array indexed from 1 holding the values.
inline FArray<float> Reals(std::initializer_list<float> values)
{
    FArray<float> a(static_cast<int>(values.size()));
    int i = 1;
    // The first value goes to index 1, so three values fill indices 1..3.
    for (float v : values)
        a(i++) = v;
    return a;
}

// Builds a spread whose every shot's arrays hold as many picks as the largest shot; shots are
// numbered 101, 102, … in spec order.
inline Spread MakeSpread(const std::vector<ShotSpec>& specs, const std::string& name = "LINE 7")
{
    Spread spread;
    spread.projectName = name;
    int capacity = 0;
    for (const ShotSpec& s : specs)
        capacity = std::max(capacity, static_cast<int>(s.offsets.size()));
    spread.pickCapacity = capacity;
    int status = 0;
    // The same status goes to every allocation and is checked once at the end, so a failed
    // allocation fails the test but the spread is still returned.
    AllocSpread(spread, static_cast<int>(specs.size()), status);
    spread.shotCount = static_cast<int>(specs.size());
    for (std::size_t k = 0; k < specs.size(); ++k) {
        const ShotSpec& spec = specs[k];
        SpreadShot& shot = spread.shots(static_cast<int>(k) + 1);
        AllocShotArrays(shot, capacity, status);
        shot.pickCount = static_cast<int>(spec.offsets.size());
        shot.shotInline = spec.position;
        shot.shotNumber = static_cast<int>(k) + 101;
        shot.hidden = spec.hidden;
        // Starting at ±1e20 lets the first offset replace both bounds: offsets {20, 40, 60, 80}
        // leave 20 and 80, while a shot with no picks keeps the two starting values.
        shot.smallestPick = 1e20f;
        shot.largestPick = -1e20f;
        for (std::size_t i = 0; i < spec.offsets.size(); ++i) {
            const int j = static_cast<int>(i) + 1;
            shot.OFFSETS(j) = spec.offsets[i];
            // The location takes the same value as the offset.
            shot.GEOLOC(j) = spec.offsets[i];
            shot.TRTIMES(j) = spec.times[i];
            shot.SYNTIMES(j) = i < spec.synthetic.size() ? spec.synthetic[i] : 0.0f;
            shot.ILAYER(j) = i < spec.layers.size() ? spec.layers[i] : 0;
            // Any non-zero mask entry marks the pick with -1, anything else with 0.
            shot.LMASK(j) = i < spec.masks.size() && spec.masks[i] ? -1 : 0;
            shot.smallestPick = std::min(shot.smallestPick, spec.offsets[i]);
            shot.largestPick = std::max(shot.largestPick, spec.offsets[i]);
        }
        // A calculated shot is flagged -1 in the spread's per-shot flags.
        spread.CALCFLAG(static_cast<int>(k) + 1) = spec.calculated ? -1 : 0;
    }
    EXPECT_EQ(status, 0);
    return spread;
}

// Keeps the shot's picks whose positions lie within first..last, in their order.
inline void KeepPicksWithin(SpreadShot& shot, float first, float last)
{
    int kept = 0;
    // Compacts in place: kept never passes p, so a pick is copied down only after it has been
    // read; offsets {20, 40, 60, 80} kept within 30..60 leave 40 and 60 with pickCount 2.
    for (int p = 1; p <= shot.pickCount; ++p) {
        if (shot.OFFSETS(p) < first || shot.OFFSETS(p) > last)
            continue;
        ++kept;
        shot.OFFSETS(kept) = shot.OFFSETS(p);
        shot.GEOLOC(kept) = shot.GEOLOC(p);
        shot.TRTIMES(kept) = shot.TRTIMES(p);
        shot.SYNTIMES(kept) = shot.SYNTIMES(p);
        shot.ILAYER(kept) = shot.ILAYER(p);
        shot.LMASK(kept) = shot.LMASK(p);
    }
    shot.pickCount = kept;
}
