// The Time Depth editor in its grid window, and the depth-section parameters dialog.
#include "dialogs/depth_section_params.h"
#include "dialogs/time_depth_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "resources/resources.h"

namespace {

// NL refractors over np stations: positions 0, 2.5, ...; velocities 300.25 + 1000 (layer
// - 1) + station; time-depths 1.03125 x refractor + station; station 2 has no time-depth
// on refractor 1 (blank).
CompositeSection Section(int np, int nl)
{
    CompositeSection s;
    s.DDNP = np;
    s.DDNL = nl;
    s.DDPOS.Allocate(np);
    s.DDTD.Allocate(np, nl);
    s.DDVEL.Allocate(np, nl + 1);
    for (int i = 1; i <= np; ++i) {
        s.DDPOS(i) = 2.5f * static_cast<float>(i - 1);
        for (int l = 1; l <= nl + 1; ++l)
            s.DDVEL(i, l) = 300.25f + 1000 * static_cast<float>(l - 1) + static_cast<float>(i);
        for (int r = 1; r <= nl; ++r)
            s.DDTD(i, r) = 1.03125f * static_cast<float>(r) + static_cast<float>(i);
    }
    // Only sections with at least two stations and one refractor get the blank.
    if (np >= 2 && nl >= 1)
        s.DDTD(2, 1) = 1e20f;
    return s;
}

// Compares raw bytes, so the check fails if any value was rewritten, even to one that compares
// equal.
bool Same(const FArray<float, 2>& a, const FArray<float, 2>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

class TimeDepthEditorTest : public ::testing::Test {
  protected:
    // Each test gets a fresh 800 by 600 main window for the editor's grid window.
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramResources();
        WindowSpec spec;
        spec.flags = kWindowStandard;
        spec.width = 800;
        spec.height = 600;
        WindowOpenMain(spec);
    }
    void TearDown() override { KitTestReset(); }

    GridWindowPlacement placement;
    int status = 99;
};

TEST_F(TimeDepthEditorTest, ColumnsPerRefractorAndTheirWayBack)
{
    CompositeSection s = Section(4, 2);
    const CompositeSection before = s;
    // Column 4 is refractor 1's time-depth, 7 the velocity below refractor 2.
    KitScriptQueue({"cell 1237 4 1 9.5", "cell 1237 7 3 \"\"", "cell 1237 4 2 7.25", "command 1 1"});
    TimeDepthEditor(s, placement, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.DDTD(1, 1), 9.5f);
    EXPECT_EQ(s.DDTD(2, 1), 7.25f) << "a blank filled in";
    EXPECT_EQ(s.DDVEL(3, 3), 1e20f) << "an emptied cell is blank";
    // Every cell not edited must compare exactly, although it is shown with one decimal: 300.25 +
    // 1000 + 3 = 1303.25 shown as 1303.2 or 1303.3 must still come back as 1303.25.
    for (int i = 1; i <= 4; ++i) {
        for (int l = 1; l <= 3; ++l) {
            if (!(i == 3 && l == 3)) {
                EXPECT_EQ(s.DDVEL(i, l), before.DDVEL(i, l))
                    << i << " " << l << ": shown as F9.1, kept exactly";
            }
        }
        // Rows 1 and 2 of refractor 1 were edited, so only rows 3 and 4 are compared.
        if (i > 2) {
            EXPECT_EQ(s.DDTD(i, 1), before.DDTD(i, 1)) << i;
        }
        EXPECT_EQ(s.DDTD(i, 2), before.DDTD(i, 2)) << i;
    }
}

TEST_F(TimeDepthEditorTest, CancelLeavesTheSectionAndOtherEventsAreIgnored)
{
    CompositeSection s = Section(3, 2);
    const CompositeSection before = s;
    // A click into the window and a command of the main window do not end the editor.
    KitScriptQueue({"cell 1237 5 1 1", "click 5000 5000 1 0", "command 1 0", "command 2 1"});
    TimeDepthEditor(s, placement, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(Same(s.DDTD, before.DDTD));
    EXPECT_TRUE(Same(s.DDVEL, before.DDVEL));
}

TEST_F(TimeDepthEditorTest, LongSectionsKeepEveryStation)
{
    CompositeSection s = Section(1500, 1);
    KitScriptQueue({"cell 1237 3 1500 123.5", "command 1 1"});
    TimeDepthEditor(s, placement, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.DDVEL(1500, 1), 123.5f);
    // The row next to the edited one holds its generated velocity 300.25 + 1499.
    EXPECT_EQ(s.DDVEL(1499, 1), 300.25f + 1499);
}

TEST_F(TimeDepthEditorTest, PlacementIsKeptOnlyFromTheNormalState)
{
    CompositeSection s = Section(2, 1);
    // The expectations read state 1, width 420 and height 260 from this placement.
    placement = {1, 40, 50, 420, 260};
    KitScriptQueue({"command 1 1"});
    TimeDepthEditor(s, placement, status);
    const GridWindowPlacement first = placement;
    EXPECT_EQ(first.state, 1);
    EXPECT_EQ(first.height, 260) << "the grid's height, without menu bar and toolbar";
    EXPECT_EQ(first.width, 420);

    // Reopened at the kept place it comes back at the same size.
    KitScriptQueue({"command 2 1"});
    TimeDepthEditor(s, placement, status);
    EXPECT_EQ(placement.height, first.height);
    EXPECT_EQ(placement.width, first.width);
}

struct ParamsCase {
    const char* name;
    DepthSectionParams in;
    std::vector<std::string> script;
    DepthSectionParams want;
    int status;
};

// Field-by-field equality lets EXPECT_TRUE compare whole parameter sets; it lives in the anonymous
// namespace with the tests.
bool operator==(const DepthSectionParams& a, const DepthSectionParams& b)
{
    return a.SurfaceVelocityFill == b.SurfaceVelocityFill &&
           a.RefractorVelocityFill == b.RefractorVelocityFill && a.TimeDepthFill == b.TimeDepthFill &&
           a.UseInterceptVelocity == b.UseInterceptVelocity &&
           a.InterceptVelocityLastLayer == b.InterceptVelocityLastLayer &&
           a.UseInterceptTimeDepth == b.UseInterceptTimeDepth &&
           a.InterceptTimeDepthLastLayer == b.InterceptTimeDepthLastLayer &&
           a.ExtrapolateSurfaceVelocity == b.ExtrapolateSurfaceVelocity &&
           a.ExtrapolateRefractorVelocity == b.ExtrapolateRefractorVelocity;
}

TEST_F(TimeDepthEditorTest, DepthSectionParametersRoundTrip)
{
    const DepthSectionParams defaults;
    EXPECT_EQ(defaults.SurfaceVelocityFill, 1);
    EXPECT_EQ(defaults.RefractorVelocityFill, 1);
    EXPECT_EQ(defaults.TimeDepthFill, 2);
    DepthSectionParams changed = {4, 3, 1, false, 5, true, 3, false, true};
    DepthSectionParams outside = defaults;
    outside.SurfaceVelocityFill = 9;
    // 9 and 0 match no choice in their groups; the expected result shows OK storing the defaults 1
    // and 2 for them.
    outside.TimeDepthFill = 0;
    const ParamsCase cases[] = {
        {"untouched", changed, {"button 1"}, changed, 0},
        {"every field",
         defaults,
         {"radio 1257", "radio 1230", "radio 1229", "check 1258 0", "field 1255 5", "field 1256 3",
          "check 1234 0", "button 1"},
         changed,
         0},
        {"cancel", defaults, {"radio 1257", "check 1235 0", "button 2"}, defaults, -1},
        {"outside a group: the checked choice is stored", outside, {"button 1"}, defaults, 0},
    };
    for (const ParamsCase& c : cases) {
        DepthSectionParams p = c.in;
        KitScriptQueue(c.script);
        EditDepthSectionParams(p, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_TRUE(p == c.want) << c.name;
    }
}

} // namespace
