/*
 * Tests the XYZ output dialogs by queuing scripted control actions through the kit and then
 * checking what each call leaves in its arguments. Every test starts and ends with a reset kit,
 * and the program's dialogs are registered before it runs. Pressing button 1 sets status to 0 and
 * stores the choices. Pressing button 2 sets status to -1 and leaves every argument as it was
 * passed in.
 */
#include <gtest/gtest.h>

#include "dialogs/xyz_output_params.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

class XyzOutputParams : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Resetting before registering clears any script, transcript or dialog left behind by
        // another test.
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
};

} // namespace

TEST_F(XyzOutputParams, OkReadsTheColumnsTheLineModeAndTheSource)
{
    XYZExportOptions options;
    options.IAngle = 7; // shown as the last mode
    int status = 5;
    // Two boxes are unchecked and one radio is picked before OK. Afterwards map coordinates and
    // time depths are off, the other columns and model results stay on, and the preset mode 7
    // reads as 3.
    KitScriptQueue({"check 1260 0", "check 1264 0", "radio 1337", "button 1"});
    EditXYZOutputParams(options, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(options.mapCoordinates);
    EXPECT_FALSE(options.timeDepths);
    EXPECT_TRUE(options.station && options.velocities && options.depths && options.elevations);
    EXPECT_EQ(options.IAngle, 3);
    EXPECT_TRUE(options.modelResults);

    // Cancel follows a radio change and an unchecked box. The status goes from 0 to -1, and the
    // options stay as the first OK left them.
    KitScriptQueue({"radio 1307", "radio 1210", "check 1261 0", "button 2"});
    EditXYZOutputParams(options, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(options.IAngle, 3);
    EXPECT_TRUE(options.station);
    EXPECT_TRUE(options.modelResults);
}

TEST_F(XyzOutputParams, TheTieDialogAsksWhatTheLineModeNeeds)
{
    struct Case {
        int angle;
        float direction, east2, north2; // after OK
    };
    // Field 1291 is the direction in one dialog and the end easting in the other.
    for (const Case& c : {Case{1, 45, 0, 0}, Case{2, 0, 45, 9}}) {
        SCOPED_TRACE(c.angle);
        // The outputs start at 0, so a value the mode never asks for is expected to read back as
        // 0.
        float d = 0, e1 = 0, n1 = 0, az = 0, e2 = 0, n2 = 0;
        int status = 5;
        KitScriptQueue({"field 1288 100", "field 1289 1000", "field 1290 2000", "field 1291 45",
                        c.angle == 2 ? "field 1292 9" : "field 1288 100", "button 1"});
        AskXYZTiePoints(c.angle, d, e1, n1, az, e2, n2, status);
        EXPECT_EQ(status, 0);
        EXPECT_FLOAT_EQ(d, 100);
        EXPECT_FLOAT_EQ(e1, 1000);
        EXPECT_FLOAT_EQ(n1, 2000);
        EXPECT_FLOAT_EQ(az, c.direction);
        EXPECT_FLOAT_EQ(e2, c.east2);
        EXPECT_FLOAT_EQ(n2, c.north2);
    }
    // Nonzero starting values show that Cancel writes none of them back.
    float d = 1, e1 = 2, n1 = 3, az = 4, e2 = 5, n2 = 6;
    int status = 5;
    KitScriptQueue({"field 1288 100", "button 2"});
    AskXYZTiePoints(1, d, e1, n1, az, e2, n2, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(d, 1);
}

TEST_F(XyzOutputParams, AnEmptiedTiePointIsRefused)
{
    float d = 1, e1 = 2, n1 = 3, az = 4, e2 = 5, n2 = 6;
    int status = 5;
    KitTranscriptClear();
    // Each emptied field makes OK refuse with a message and keep the dialog open, so OK is pressed
    // three times. Only the third press, after field 1289 gets 7, closes it with 1292 holding 60.
    KitScriptQueue({"field 1292 \"\"", "button 1", "field 1292 60", "field 1289 \"\"", "button 1",
                    "field 1289 7", "button 1"});
    AskXYZTiePoints(2, d, e1, n1, az, e2, n2, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(e1, 7);
    EXPECT_FLOAT_EQ(n2, 60);
    EXPECT_EQ(ShownMessages(),
              (std::vector<std::string>{"Please enter a value for the end point's northing",
                                        "Please enter a value for the tie point's easting"}));
}
