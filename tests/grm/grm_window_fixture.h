// A GRM window over empty records, with a host that counts what the window asked of the
// program, and the main window open with the GRM menu.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "grm/auto_grm.h"
#include "grm/grm_window.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/resources.h"

struct CountingHost : GrmHost {
    int hintsTakenDown = 0;
    int splitCloses = 0;
    int viewChecks = 0;
    int helps = 0;
    int splitWindow = 0; // opened at the first split view
    DepthSectionParams sectionParams;
    CompositeSectionHooks compositeHooks;

    void ShowGrmMenu() override {}
    void EnableDepthViews() override {}
    void SetPointerMoves(bool) override {}
    bool GraphLabels() const override { return false; }
    void SetGraphLabels(bool) override {}
    GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet&) override { return GrmCurveSetAnswer::Continue; }
    GrmReviewAnswer ReviewSegmentFits(const SegmentFitStatistics&, GRMParameters&) override
    {
        return GrmReviewAnswer::Ok;
    }
    DepthSectionParams& SectionParameters() override { return sectionParams; }
    CompositeSectionHooks CompositeHooks() override { return compositeHooks; }
    void SetModelDisplay(int) override {}
    void TakeDownKeyHint() override { ++hintsTakenDown; }
    void CloseSplitWindow() override
    {
        ++splitCloses;
        if (splitWindow > 0)
            WindowCloseChild(splitWindow);
        splitWindow = 0;
    }
    void SetViewChecks() override { ++viewChecks; }
    // The Time Depth editor's answer, and how often it was asked.
    bool acceptTimeDepths = true;
    int timeDepthEdits = 0;
    bool EditCompositeTimeDepths(CompositeSection&) override
    {
        ++timeDepthEdits;
        return acceptTimeDepths;
    }
    // The section properties' frames in the order they came, and the display mode.
    std::vector<const GraphFrame*> propertiesFrames;
    int propertiesMode = 0;
    void EditSectionProperties(GraphFrame& first, GraphFrame& second, GraphFrame& third, GraphFrame& data,
                               int displayMode, const std::function<void()>&) override
    {
        propertiesFrames = {&first, &second, &third, &data};
        propertiesMode = displayMode;
    }
    // The Traveltime/Time Depth properties' frames (time-depth, travel-time), how often
    // they were asked; never accepted.
    std::vector<const GraphFrame*> pairPropertiesFrames;
    int pairProperties = 0;
    bool EditXYProperties(GraphFrame& timeDepth, GraphFrame& travelTime, const std::function<void()>&) override
    {
        pairPropertiesFrames = {&timeDepth, &travelTime};
        ++pairProperties;
        return false;
    }
    int OpenSplitWindow() override
    {
        if (splitWindow <= 0) {
            WindowSpec spec;
            spec.flags = kWindowStandard;
            spec.width = 400;
            spec.height = 300;
            splitWindow = WindowOpenChild(spec);
        }
        WindowSetCurrent(splitWindow);
        return splitWindow;
    }
    void ShowHelp() override { ++helps; }
};

// A fresh kit with the main window open as the GRM window.
inline void OpenGrmMainWindow()
{
    KitTestReset();
    RegisterProgramResources();
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.width = 800;
    spec.height = 600;
    spec.menu = kMenuGrm;
    WindowOpenMain(spec);
    WMenuToolbar(kToolbarGrm);
    // The window's first resize is not the user's.
    int type = 0;
    EventRecord event;
    do
        WEventPeek(type, event);
    while (type != 0);
}

class GrmWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenGrmMainWindow(); }
    void TearDown() override { KitTestReset(); }

    Spread spread;
    LayeredModel model;
    TimeInterceptResults results;
    CompositeSection composite;
    CompositeSection averaged;
    GRMParameters params;
    CountingHost host;
    GrmCallContext context{spread, model, params, results, {}};
    GrmWindowState state{spread, model, results, composite, averaged, params, context, host};
};
