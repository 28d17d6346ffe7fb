// WriteAutoCADScript and the script's layout.
#include "exchange/autocad_script.h"

#include <algorithm>

#include "exchange/grm_layout.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"

namespace {

constexpr float kBlankDepth = 1e10f;

// The points and refractors the section's arrays really hold: a section read from a
// project file may claim more than it stores.
void SectionExtent(const CompositeSection& s, int& points, int& layers)
{
    points = std::clamp(static_cast<int>(s.DDNP), 0, s.DDPOS.Extent());
    layers = std::clamp(static_cast<int>(s.DDNL), 0, s.DDDPTH.Extent(2));
    if (layers > 0)
        points = std::min(points, s.DDDPTH.Extent(1));
}

std::string PointLine(float x, float y)
{
    return WideRealField(x, 10, 2) + "," + WideRealField(y, 10, 2);
}

} // namespace

int WriteAutoCADScriptFile(const std::string& path, const CompositeSection& section,
                           const LayeredModel& model)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    int points = 0;
    int layers = 0;
    SectionExtent(section, points, layers);
    bool ok = file.WriteLine("plinegen") == 0 && file.WriteLine("1") == 0;
    for (int k = 0; ok && k <= layers; ++k) {
        ok = file.WriteLine("PLINE") == 0;
        for (int j = 1; ok && j <= points; ++j) {
            const float x = section.DDPOS(j);
            const float surface = SurfaceElevation(model, x);
            float y = surface;
            // A blank depth takes the refractor back to the surface.
            if (k > 0 && section.DDDPTH(j, k) < kBlankDepth)
                y = surface - section.DDDPTH(j, k);
            ok = file.WriteLine(PointLine(x, y)) == 0;
        }
        ok = ok && file.WriteLine(" ") == 0;
    }
    if (!ok || file.Commit() != 0) {
        ShowInfo(FileFailureMessage("ERROR WRITING FILE.;" + path, path));
        return -1;
    }
    return 0;
}

void WriteAutoCADScript(const Spread& survey, const CompositeSection& section, const CompositeSection&,
                        const LayeredModel& model, int& status)
{
    std::string file = survey.projectName;
    file.erase(file.find_last_not_of(' ') + 1);
    file += ".SCR";
    WSelectFileDialog(kFileSaveStandard, "AutoCAD Script File|*.SCR|", file, "AutoCAD Script File");
    if (WDialogQuery(4) != 1)
        return;
    file.erase(file.find_last_not_of(' ') + 1);
    if (file.empty()) {
        status = -1;
        return;
    }
    // The file is written beside the old one and replaces it only when complete.
    if (WriteAutoCADScriptFile(file, section, model) != 0)
        status = -1;
}
