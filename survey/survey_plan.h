// SurveyPlan: the last survey plan's choices, one record for the whole run, kept in
// memory only. The geophone count and spacing are also set by the GRM reader and the
// survey scan.
#pragma once
#include <cstdint>

struct SurveyPlan {
    std::int32_t GeophoneCount = 24;
    float GeophoneSpacing = 1.0f;
    bool EndShots = true;
    bool EndShotsReplaceGeophone = true;
    bool FarShots = true;
    std::int32_t FarShotPairs = 2;
    float FarShotSpacing = 6.0f;
    bool InteriorShots = true;
    std::int32_t InteriorShotCount = 3;
    bool PlanImportTopography = false; // the last plan's topography: imported, else flat
};
