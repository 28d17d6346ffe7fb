// The model-estimation, inversion and layer-count dialogs driven through their dialogs.
#include "dialogs/model_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"
#include "survey/spread.h"

namespace {

// Fixture for the model dialogs, starting each test from a reset kit with the program's dialogs
// registered.
class ModelParametersTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
};

// Holds each argument EditModelEstimation takes, with defaults that tests change before calling
// Edit. The status starts at 99, so a 0 or -1 proves it was written.
struct Estimation {
    int layers = 3;
    int perNode = 2;
    float factor = 0.125f;
    std::string unit = "(ft)";
    int IGSPACE = 0;
    int status = 99;

    // Queues the events and runs the estimation dialog on the struct's own members.
    void Edit(const std::vector<std::string>& script)
    {
        KitScriptQueue(script);
        EditModelEstimation(layers, perNode, factor, unit, IGSPACE, status);
    }
};

TEST_F(ModelParametersTest, EstimationRoundTripsWhatItShows)
{
    // The factor shows in hundredths rounded away from zero: 12.5 shows 13, read back 0.13.
    for (int spacing : {-1, 0, 1}) {
        // Spacings -1, 0 and 1 come back unchanged after OK. So do the layers and the unit, while
        // the factor 0.125 returns as 0.13.
        Estimation e;
        e.IGSPACE = spacing;
        e.Edit({"button 1"});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.IGSPACE, spacing);
        EXPECT_EQ(e.layers, 3);
        EXPECT_EQ(e.perNode, 2);
        EXPECT_FLOAT_EQ(e.factor, 0.13f);
        EXPECT_EQ(e.unit, "(ft)");
    }
    Estimation wide;
    wide.IGSPACE = -7;
    // -7 is shown as the Smallest choice and read back as -1.
    wide.Edit({"button 1"});
    EXPECT_EQ(wide.IGSPACE, -1) << "any negative choice shows Smallest";
}

TEST_F(ModelParametersTest, EstimationReadsTheEditedChoices)
{
    Estimation e;
    e.unit = "(ft)   ";
    // Field 1002 gives 5 layers, field 1004 gives 40 hundredths (0.4), and field 1008 gives 3 per
    // node. Radio 1341 sets IGSPACE 1 and radio 1127 gives "(m)", even though the padded "(ft)"
    // opened as Feet.
    e.Edit({"field 1002 5", "field 1004 40", "field 1008 3", "radio 1341", "radio 1127", "button 1"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.layers, 5);
    EXPECT_FLOAT_EQ(e.factor, 0.4f);
    EXPECT_EQ(e.perNode, 3);
    EXPECT_EQ(e.IGSPACE, 1);
    EXPECT_EQ(e.unit, "(m)");

    // Field 1002 refuses 1, so the layers stay 5. Radio 1128 returns the unit to "(ft)".
    e.Edit({"field 1002 1", "radio 1128", "button 1"});
    EXPECT_EQ(e.layers, 5) << "fewer than two layers is refused by the field";
    EXPECT_EQ(e.unit, "(ft)");
}

TEST_F(ModelParametersTest, EstimationUnitWordsAndCancel)
{
    // "(ft)" with or without its padding shows Feet; any other word shows Meters and comes
    // back as "(m)".
    const struct {
        std::string in, out;
    } cases[] = {{"(ft)", "(ft)"}, {"(ft)    ", "(ft)"}, {"(m)", "(m)"}, {"(yd)", "(m)"}, {"", "(m)"}};
    // Each case opens with its unit word and accepts unchanged.
    for (const auto& c : cases) {
        Estimation e;
        e.unit = c.in;
        e.Edit({"button 1"});
        EXPECT_EQ(e.unit, c.out) << c.in;
    }

    Estimation e;
    e.unit = "(yd)";
    // Cancel after editing every control leaves each member as it was.
    e.Edit({"field 1002 7", "field 1004 90", "radio 1338", "radio 1128", "button 2"});
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.layers, 3);
    EXPECT_FLOAT_EQ(e.factor, 0.125f);
    EXPECT_EQ(e.IGSPACE, 0);
    EXPECT_EQ(e.unit, "(yd)") << "Cancel leaves even an odd word alone";
}

TEST_F(ModelParametersTest, InversionGroupsShowTheirValuesAndTakeEdits)
{
    Spread spread;
    int status = 99;
    KitScriptQueue({"button 1"});
    // A default Spread's first pass shows 0.9, 1.0 and 2, and OK keeps them.
    EditInversionParams(status, spread.firstPass);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(spread.firstPass.stopRatio, 0.9f);
    EXPECT_FLOAT_EQ(spread.firstPass.stopError, 1.0f);
    EXPECT_EQ(spread.firstPass.maxIterations, 2);

    // Field 1021 holds the iterations, field 1022 the stop ratio and field 1024 the stop error.
    KitScriptQueue({"field 1021 0", "field 1022 0.95", "field 1024 2.5", "button 1"});
    EditInversionParams(status, spread.secondPass);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.secondPass.maxIterations, 0) << "no iteration is a valid choice";
    EXPECT_FLOAT_EQ(spread.secondPass.stopRatio, 0.95f);
    EXPECT_FLOAT_EQ(spread.secondPass.stopError, 2.5f);

    // Values outside the ranges are refused by the fields; Cancel keeps everything.
    KitScriptQueue({"field 1021 2001", "field 1022 0.9999", "field 1024 101", "button 1"});
    // The fields refuse 2001, 0.9999 and 101, so OK returns the previous values, with no message
    // shown.
    EditInversionParams(status, spread.firstPass);
    EXPECT_EQ(spread.firstPass.maxIterations, 2);
    EXPECT_FLOAT_EQ(spread.firstPass.stopRatio, 0.9f);
    EXPECT_FLOAT_EQ(spread.firstPass.stopError, 1.0f);
    KitScriptQueue({"field 1021 9", "button 2"});
    EditInversionParams(status, spread.firstPass);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(spread.firstPass.maxIterations, 2);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(ModelParametersTest, AnEmptiedStopRuleIsRefused)
{
    // The record starts with stop ratio 0.97, stop error 1.0 and 5 iterations.
    InversionParams params{0.97f, 1.0f, 5};
    int status = 99;
    KitScriptQueue({"field 1024 \"\"", "button 1", "field 1024 3", "button 1"});
    // The emptied stop error is refused once with its message. The typed 3 is then accepted.
    EditInversionParams(status, params);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.stopError, 3.0f);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{"Please enter a value for Stop when error falls below"});

    KitScriptQueue({"field 1022 \"\"", "button 1", "button 2"});
    // The emptied stop ratio is refused. Cancel then leaves it at 0.97.
    EditInversionParams(status, params);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(params.stopRatio, 0.97f) << "never 1e20";
}

TEST_F(ModelParametersTest, NumberOfLayersAndUnitOfTheSpread)
{
    Spread spread;
    spread.layerCount = 3;
    spread.unitCaption = "(ft)";
    int status = 99;
    KitScriptQueue({"button 1"});
    // OK without edits keeps the spread's layer count and its unit caption.
    AskNumberOfLayers(spread, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(spread.layerCount, 3);
    EXPECT_EQ(spread.unitCaption, "(ft)");

    KitScriptQueue({"field 1002 4", "radio 1127", "button 1"});
    // Field 1002 sets the layer count to 4, and radio 1127 gives "(m)".
    AskNumberOfLayers(spread, status);
    EXPECT_EQ(spread.layerCount, 4);
    EXPECT_EQ(spread.unitCaption, "(m)");

    KitScriptQueue({"field 1002 6", "radio 1128", "button 2"});
    // Cancel drops the typed 6 and the Feet radio.
    AskNumberOfLayers(spread, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(spread.layerCount, 4);
    EXPECT_EQ(spread.unitCaption, "(m)");

    // A spread without interpreted layers yet opens at the least count the field allows.
    spread.layerCount = 0;
    KitScriptQueue({"button 1"});
    AskNumberOfLayers(spread, status);
    EXPECT_EQ(spread.layerCount, 2);
}

} // namespace
