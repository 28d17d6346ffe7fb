// DrawMainDisplay: where the panels go and what the window shows.
#include "shell/main_display.h"

#include "kit/kit_testing.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"

#include "main_window_fixture.h"
#include "synthetic_survey.h"

#include <set>

namespace {

using MainDisplay = LoadedSurveyTest;

// Colours other than white and black (the background, frame and captions).
std::set<std::uint32_t> CurveColours(const KitImage& image)
{
    std::set<std::uint32_t> colours;
    for (std::uint32_t p : image.pixels)
        if (p != 0xFFFFFFFFu && p != 0xFF000000u)
            colours.insert(p);
    return colours;
}

} // namespace

TEST_F(MainDisplay, TravelTimesFillThePageWithoutAModelPanel)
{
    state.settings.view.IDataDisplay = kDataForwardFit;
    state.settings.view.IModelDisplay = kModelNone;
    const GraphFrame& f = state.project.travelTimeFrame;
    ASSERT_GT(f.NYINT, 0);
    DrawMainDisplay(state);
    // Drawn over 6 page units; kept as the half-page panel that zooms and files know.
    EXPECT_FLOAT_EQ(f.YORIG, 1.25f);
    EXPECT_FLOAT_EQ(f.YLEN, 3.0f / static_cast<float>(f.NYINT));
    EXPECT_FALSE(FrameFlag(f.LBOTTOM));
    // Five shots in their own curve colours.
    EXPECT_GE(CurveColours(KitWindowImage(0)).size(), 5u);
}

TEST_F(MainDisplay, TravelTimesTakeTheUpperPanelAboveAModel)
{
    state.project.model.NTOPO = 2;
    state.settings.view.IModelDisplay = kModel2D;
    DrawMainDisplay(state);
    EXPECT_FLOAT_EQ(state.project.travelTimeFrame.YORIG, 4.25f);
    EXPECT_EQ(state.settings.windows.splitWindow, 0);
}

TEST_F(MainDisplay, SplitWindowOnlyWhenTheModelPanelHasContent)
{
    state.settings.view.LSplitWindow = true;
    state.settings.view.IModelDisplay = kModel2D;
    DrawMainDisplay(state);
    EXPECT_EQ(state.settings.windows.splitWindow, 0) << "an empty model gives no split window";
    EXPECT_FLOAT_EQ(state.project.travelTimeFrame.YORIG, 1.25f);

    state.project.model.NTOPO = 2;
    DrawMainDisplay(state);
    const int split = state.settings.windows.splitWindow;
    ASSERT_GT(split, 0);
    EXPECT_EQ(KitWindowTitle(split), "Soldanet Limited Data Split");
    EXPECT_GE(CurveColours(KitWindowImage(split)).size(), 5u);
    EXPECT_FLOAT_EQ(state.project.travelTimeFrame.YORIG, 1.25f);
    // A second redraw reuses the window.
    DrawMainDisplay(state);
    EXPECT_EQ(state.settings.windows.splitWindow, split);
}

TEST_F(MainDisplay, NoDataDisplayAndEmptySurveyLeaveTheWindowBlank)
{
    state.settings.view.IDataDisplay = kDataNone;
    state.settings.view.IModelDisplay = kModelNone;
    DrawMainDisplay(state);
    EXPECT_TRUE(CurveColours(KitWindowImage(0)).empty());

    state.settings.view.IDataDisplay = kDataForwardFit;
    MakeSyntheticSurvey(state.project.spread, "LINE1");
    state.project.spread.shotCount = 0;
    DrawMainDisplay(state);
    EXPECT_TRUE(CurveColours(KitWindowImage(0)).empty());
}

// Modes whose section is not interpreted yet show what there is: the travel times stand
// in for the velocity section, and an empty section panel stays blank.
TEST_F(MainDisplay, ModesWithoutAnInterpretedSection)
{
    ASSERT_FALSE(state.project.composite.DDVALID);
    for (int model : {1, 4, 5, 6}) {
        SCOPED_TRACE(model);
        state.settings.view.IDataDisplay = kDataVelocity;
        state.settings.view.IModelDisplay = model;
        DrawMainDisplay(state);
        EXPECT_GE(CurveColours(KitWindowImage(0)).size(), 5u);
    }
}
