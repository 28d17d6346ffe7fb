// The inversion tests' earth: two layers, 500 m/s over 2000 m/s, the boundary 10 m below
// a flat surface at 0, with 11 boundary points over 0..100; shots at 0, 50 and 100 into
// receivers every 5 m, their picks the forward calculation's times through that earth.
#pragma once
#include <string>
#include <vector>

#include "kit/kit_dialogs.h"
#include "model/forward_mrg.h"
#include "model_fixture.h"
#include "resources/dialog_ids.h"
#include "views/spread_fixture.h"

inline GraphFrame LineFrame()
{
    GraphFrame f;
    f.XSTART = 0;
    f.XSTEP = 10;
    f.NXINT = 10;
    return f;
}

// The two-layer model with the boundary at elevation -depth: the boundary points' z and
// the body velocity free, nothing else.
inline LayeredModel TwoLayers(float depth, float v1)
{
    const std::vector<float> x = Every(0, 100, 10);
    LayeredModel m = MakeLayeredModel(x, {Flat(x, -depth)}, 500, {v1});
    m.LVFIX(0) = 0;
    for (int i = 1; i <= static_cast<int>(x.size()); ++i)
        m.LZFIX(i) = -1;
    return m;
}

// Shots at the positions into receivers every 5 m over 0..100, times from the model.
inline Spread SurveyThrough(const LayeredModel& earth, const std::vector<float>& shots = {0, 50, 100})
{
    std::vector<ShotSpec> specs;
    for (float s : shots)
        specs.push_back({s, Every(0, 100, 5), std::vector<float>(21, 0.0f)});
    Spread spread = MakeSpread(specs);
    GraphFrame frame = LineFrame();
    ForwardMRG(spread, earth, frame, false, false, false);
    for (int k = 1; k <= spread.shotCount; ++k) {
        SpreadShot& shot = spread.shots(k);
        for (int p = 1; p <= shot.pickCount; ++p)
            shot.TRTIMES(p) = shot.SYNTIMES(p);
    }
    spread.stationSpacing = 5;
    return spread;
}

// The inversion progress dialog's phase line as the step left it.
inline std::string StageText()
{
    WDialogSelect(kDlgInversionProgress);
    std::string text;
    WDialogGetString(RunProgressField::kStatusLine, text);
    return text;
}
