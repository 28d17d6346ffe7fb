// The pick pop-up's Travel Time editor in a user's session on the example survey: a
// travel time typed, 10 ms added from there down, saved and read back.
#include <gtest/gtest.h>

#include "kit/kit_testing.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"
#include "temp_folder.h"

#include "program_run.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PickEditorsSession : public TempFolderTest {};

} // namespace

TEST_F(PickEditorsSession, TravelTimesEditedFromThePickPopUpReachTheSavedProject)
{
    // The session saves back over the project it opened and the test then reloads that file, so it
    // works on a copy of the example.
    const std::string copy = PathOf("example.kvq");
    std::filesystem::copy_file(std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq", copy);
    MainState layout;
    ASSERT_TRUE(LayOutProject(layout, copy, PathOf("layout.INI")));
    const GraphFrame& tt = layout.project.travelTimeFrame;
    const SpreadShot& one = layout.project.spread.shots(1);
    // Window pixel of shot 1's first pick: the world offset and time go to page units, are shifted
    // by the frame's origin, then go to window coordinates.
    const int x = PageToWindowX(WorldToPageX(one.OFFSETS(1), tt) + tt.XORIG);
    const int y = PageToWindowY(WorldToPageY(one.TRTIMES(1), tt) + tt.YORIG);
    const std::string at = std::to_string(x) + " " + std::to_string(y);

    // The pop-up comes from a right click (button 3) on that pick; the typed 12.5 lands on pick 3
    // and the 10 added from there down applies to it and every later pick.
    const ProgramOutcome run =
        RunProgram(dir.string(),
                   {"move " + at, "click " + at + " 3", "command 40135", "cell 1238 5 3 12.5", "button 1115",
                    "field 1062 10", "button 1", "button 1", "command 40004", "command 40007"},
                   {copy});
    EXPECT_EQ(run.code, 0);

    MainState saved;
    saved.ProjectPath = copy;
    ASSERT_EQ(RunProjectFile(saved, "LOAD"), ProjectFileOutcome::Ok);
    const Spread& before = layout.project.spread;
    const Spread& after = saved.project.spread;
    ASSERT_EQ(after.shotCount, before.shotCount);
    const SpreadShot& edited = after.shots(1);
    ASSERT_EQ(edited.pickCount, one.pickCount);
    // At least four picks, so picks before, at and after the edited one are all checked.
    ASSERT_GE(edited.pickCount, 4);
    for (int p = 1; p <= edited.pickCount; ++p) {
        // Worked values: picks 1 and 2 unchanged, pick 3 becomes 12.5 + 10 = 22.5, and pick 4
        // onward is its old time plus 10.
        const float want = p < 3 ? one.TRTIMES(p) : p == 3 ? 22.5f : one.TRTIMES(p) + 10;
        EXPECT_EQ(edited.TRTIMES(p), want) << p;
        EXPECT_EQ(edited.OFFSETS(p), one.OFFSETS(p)) << p;
        EXPECT_EQ(edited.OFFLINES(p), one.OFFLINES(p)) << p;
        EXPECT_EQ(edited.GEOLOCZ(p), one.GEOLOCZ(p)) << p;
    }
    // Only shot 1 was edited, so every other shot's travel times must come back unchanged.
    for (int k = 2; k <= after.shotCount; ++k)
        for (int p = 1; p <= after.shots(k).pickCount; ++p)
            EXPECT_EQ(after.shots(k).TRTIMES(p), before.shots(k).TRTIMES(p)) << k << ", " << p;
}
