// The View Properties dialogs driven through their dialogs.
#include "dialogs/view_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Fills the step, division count and division length of each axis, and other members keep their
// defaults. The tests expect the division count times XLEN or YLEN to stay fixed when divisions
// change.
GraphFrame Frame(float xstep, int nx, float xlen, float ystep, int ny, float ylen)
{
    GraphFrame f;
    f.XSTEP = xstep;
    f.NXINT = nx;
    f.XLEN = xlen;
    f.YSTEP = ystep;
    f.NYINT = ny;
    f.YLEN = ylen;
    return f;
}

class ViewPropertiesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Clears the transcript first so that WasShown sees only this call's dialogs. The fixture's
    // records are the ones the call edits. The defaults, data view 4, model view 3 and GRM mode 0,
    // open dialog 176, and the callback counts repaints.
    void Edit(const std::vector<std::string>& script, int IDataDisplay = 4, int IModelDisplay = 3,
              int grmMode = 0)
    {
        KitTranscriptClear();
        KitScriptQueue(script);
        EditViewProperties(
            {section, second, third, data}, {captions, labels, fill, range}, IDataDisplay, IModelDisplay,
            grmMode, memory, [this] { ++repaints; }, status);
    }
    // Looks for the exact "dialog N shown" line in the transcript.
    static bool WasShown(int dialog)
    {
        const std::vector<std::string>& lines = KitTranscriptLines();
        return std::find(lines.begin(), lines.end(), "dialog " + std::to_string(dialog) + " shown") !=
               lines.end();
    }
    static std::string Text(int dialog, int field)
    {
        WDialogSelect(dialog);
        std::string text;
        WDialogGetString(field, text);
        return text;
    }

    // data spans 5 × 1.6 = 8 along x and 5 × 0.6 = 3 along y, and section spans 4 × 0.75 = 3 along
    // y.
    GraphFrame data = Frame(10, 5, 1.6f, 20, 5, 0.6f);
    GraphFrame section = Frame(0, 0, 0, -5, 4, 0.75f);
    GraphFrame second, third;
    AxisCaptions captions;
    AxisLabelStyle labels;
    SectionFillStyle fill;
    VelColorRange range;
    ViewPropertiesMemory memory;
    int repaints = 0;
    int status = 99;
};

TEST_F(ViewPropertiesTest, TheViewChoosesTheDialogAndTheCaptionsItEdits)
{
    // Each case gives the view modes and the dialog they open, with the two caption members that
    // the page fields should edit.
    const struct {
        int data, model, grm, dialog;
        std::string AxisCaptions::*page1;
        std::string AxisCaptions::*page2;
    } cases[] = {
        {4, 3, 0, 176, &AxisCaptions::CLTIME, &AxisCaptions::CLELEV},
        {3, 6, 0, 176, &AxisCaptions::CLTIME, &AxisCaptions::CLELEV},
        {4, 1, 0, 176, &AxisCaptions::CLTIME, &AxisCaptions::CLELEV}, // no model view
        {4, 4, 0, 179, &AxisCaptions::CLTIME, &AxisCaptions::CLTDEPTH},
        {5, 5, 0, 175, &AxisCaptions::CLTIME, &AxisCaptions::CLDEPTH},
        {6, 3, 0, 180, &AxisCaptions::CLVELO, &AxisCaptions::CLELEV},
        {6, 4, 0, 183, &AxisCaptions::CLVELO, &AxisCaptions::CLTDEPTH},
        {6, 5, 0, 185, &AxisCaptions::CLVELO, &AxisCaptions::CLDEPTH},
        {4, 3, 1, 183, &AxisCaptions::CLVELO, &AxisCaptions::CLTDEPTH},
        {4, 3, 5, 185, &AxisCaptions::CLVELO, &AxisCaptions::CLDEPTH},
        {4, 3, 6, 180, &AxisCaptions::CLVELO, &AxisCaptions::CLELEV},
    };
    for (const auto& c : cases) {
        captions = AxisCaptions();
        // Every case types the same page text. The GRM cases all pass views 4 and 3 yet open 183,
        // 185 and 180, chosen by the GRM mode.
        Edit({"field 1270 Page one", "field 1275 Page two", "field 1269 Stations", "button 1"}, c.data,
             c.model, c.grm);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(WasShown(c.dialog)) << c.data << " " << c.model << " " << c.grm;
        EXPECT_EQ(captions.*c.page1, "Page one") << c.dialog;
        EXPECT_EQ(captions.*c.page2, "Page two") << c.dialog;
        EXPECT_EQ(captions.CLDIST, "Stations");
        int edited = 0;
        // Exactly the two captions of the shown dialog differ from their defaults, so neither page
        // field writes to any other caption.
        for (auto member : {&AxisCaptions::CLTIME, &AxisCaptions::CLVELO, &AxisCaptions::CLTDEPTH,
                            &AxisCaptions::CLDEPTH, &AxisCaptions::CLELEV})
            edited += captions.*member != AxisCaptions().*member;
        EXPECT_EQ(edited, 2) << c.dialog;
    }
}

TEST_F(ViewPropertiesTest, NewDivisionsKeepEachAxisLength)
{
    // Ten x divisions in place of 5 halve XLEN and XSTEP, keeping 10 × 0.8 = 8 and 10 × 5 = 50.
    // Along y, 10 × 0.3 = 3, and the section's 8 divisions give 8 × 0.375 = 3.
    Edit({"field 1112 10", "field 1089 172", "field 1081 10", "field 1089 174", "field 1272 8",
          "field 1261 5", "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(data.NXINT, 10);
    EXPECT_FLOAT_EQ(data.XLEN, 0.8f);
    EXPECT_EQ(data.NYINT, 10);
    EXPECT_FLOAT_EQ(data.YLEN, 0.3f);
    EXPECT_EQ(section.NYINT, 8);
    EXPECT_FLOAT_EQ(section.YLEN, 0.375f);
    EXPECT_FLOAT_EQ(data.XSTEP, 5);
    // OK gives every section frame the station axis.
    for (const GraphFrame* f : {&section, &second, &third}) {
        EXPECT_EQ(f->NXINT, 10);
        EXPECT_FLOAT_EQ(f->XLEN, 0.8f);
        EXPECT_FLOAT_EQ(f->XSTEP, 5);
    }
    EXPECT_EQ(repaints, 0) << "OK leaves the repaint to the caller";
}

TEST_F(ViewPropertiesTest, UntouchedValuesComeBackAsStored)
{
    // Values with many digits survive an untouched OK unchanged.
    data.XSTART = 0.123456f;
    data.XSTEP = 2.75f;
    labels.heights[3] = 0.1234f;
    Edit({"button 1"});
    EXPECT_FLOAT_EQ(data.XSTART, 0.123456f);
    EXPECT_FLOAT_EQ(data.XSTEP, 2.75f);
    EXPECT_FLOAT_EQ(labels.heights[3], 0.1234f) << "the cm field shown is not read back";
    EXPECT_EQ(captions.CLTIME, AxisCaptions().CLTIME);
}

TEST_F(ViewPropertiesTest, SizesShowInBothUnits)
{
    // cm is the first unit; a cm size shows in inches at once and is stored in inches.
    Edit({"field 1101 2.54", "field 1103 1.27", "button 1"});
    // 2.54 cm shows at once as 1.000 in the inch field of dialog 176 and is stored as 1.0 inch,
    // and 1.27 cm is stored as 0.5.
    EXPECT_EQ(Text(176, 1100), "1.000");
    EXPECT_FLOAT_EQ(labels.heights[3], 1.0f);
    EXPECT_FLOAT_EQ(labels.offsets[4], 0.5f);

    // Inches enable the inch fields of every page; the choice is kept for the next call.
    Edit({"radio 1116", "field 1100 0.5", "button 1"});
    EXPECT_FLOAT_EQ(labels.heights[3], 0.5f);
    EXPECT_EQ(Text(176, 1101), "1.270");
    // KitDialogFieldStateOf reads 1 for each inch field, enabled, and 0 for each cm field,
    // disabled, across the pages.
    for (int inch : {1091, 1093, 1100, 1102, 1276, 1278})
        EXPECT_EQ(KitDialogFieldStateOf(inch), 1) << inch;
    for (int cm : {1092, 1099, 1101, 1103, 1277, 1279})
        EXPECT_EQ(KitDialogFieldStateOf(cm), 0) << cm;
    EXPECT_TRUE(memory.inches);
    // memory keeps the inch choice, so this call starts in inches and the typed cm value is
    // ignored.
    Edit({"field 1101 5", "field 1100 0.25", "button 1"});
    EXPECT_FLOAT_EQ(labels.heights[3], 0.25f) << "the cm field is disabled under inches";
}

TEST_F(ViewPropertiesTest, ApplyRepaintsAndCancelKeepsWhatWasApplied)
{
    const GraphFrame before = data;
    // The script's first Apply comes before any edit. The second comes after the divisions and the
    // distance caption changed. The edits after it are what Cancel must undo.
    Edit({"button 1090", "field 1112 10", "field 1269 Offset", "button 1090", "field 1260 50",
          "field 1269 Other", "field 1089 172", "field 1270 Times", "button 2"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(repaints, 1) << "Apply is off until something changes, and off again after it";
    EXPECT_EQ(data.NXINT, 10);
    EXPECT_FLOAT_EQ(data.XLEN, 0.8f);
    EXPECT_FLOAT_EQ(data.XSTART, before.XSTART) << "the edit after Apply is undone";
    EXPECT_EQ(section.NXINT, 10) << "Apply gives the section panel the station axis";
    EXPECT_EQ(second.NXINT, 0) << "only OK gives it to the other sections";
    EXPECT_EQ(captions.CLDIST, "Offset");
    EXPECT_EQ(captions.CLTIME, AxisCaptions().CLTIME) << "Cancel keeps nothing typed after the Apply";

    // Cancel without Apply leaves every record as it was.
    const GraphFrame applied = data;
    // Without an Apply, Cancel restores divisions, label heights and captions as they were when
    // the call began.
    Edit({"field 1112 3", "field 1101 2.54", "field 1089 172", "field 1270 Times", "button 2"});
    EXPECT_EQ(data.NXINT, applied.NXINT);
    EXPECT_FLOAT_EQ(labels.heights[3], AxisLabelStyle().heights[3]);
    EXPECT_EQ(captions.CLTIME, AxisCaptions().CLTIME);
}

TEST_F(ViewPropertiesTest, FillSettingsOnlyWhereTheDialogCarriesThem)
{
    // 176 carries all four; the main window reads them.
    Edit({"field 1267 500", "field 1268 6000", "check 1286 1", "field 1241 25", "field 1262 45", "button 1"});
    EXPECT_FLOAT_EQ(range.low, 500);
    EXPECT_FLOAT_EQ(range.high, 6000);
    EXPECT_TRUE(fill.LBlueToRed);
    EXPECT_FLOAT_EQ(fill.FillThick, 25);
    EXPECT_FLOAT_EQ(fill.ArcAng, 45);

    // 180 carries only the arc angle.
    Edit({"field 1267 100", "field 1262 30", "button 1"}, 6, 3);
    EXPECT_FLOAT_EQ(range.low, 500);
    EXPECT_FLOAT_EQ(fill.ArcAng, 30);

    // The GRM window's sections leave the fill settings alone.
    Edit({"field 1262 60", "button 1"}, 4, 3, 3);
    EXPECT_TRUE(WasShown(180));
    EXPECT_FLOAT_EQ(fill.ArcAng, 30);
}

TEST_F(ViewPropertiesTest, EmptiedNumbersAreRefused)
{
    // An emptied number makes OK show a message and keep the dialog open, so the script can refill
    // the field and press OK again. The last OK, after both fields are refilled, returns status 0.
    Edit({"field 1260 \"\"", "button 1", "field 1260 5", "field 1262 \"\"", "button 1", "field 1262 50",
          "button 1"});
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(data.XSTART, 5);
    EXPECT_FLOAT_EQ(fill.ArcAng, 50);
    EXPECT_EQ(ShownMessages(),
              (std::vector<std::string>{"Please enter a value for starting at on the Station page",
                                        "Please enter a value for Arc Angle Range"}));
}

TEST_F(ViewPropertiesTest, GrmXYWindowHasNoApply)
{
    KitTranscriptClear();
    // Dialog 195 offers no Apply, so button 1090 repaints nothing, and the dialog is closed once
    // the OK returns.
    KitScriptQueue({"button 1090", "field 1112 10", "field 1089 172", "field 1270 T", "button 1"});
    EditGRMViewProperties(
        section, data, captions, labels, memory, [this] { ++repaints; }, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(WasShown(195));
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(section.NXINT, 10);
    EXPECT_EQ(captions.CLTIME, "T");
    EXPECT_FALSE(KitDialogShown(195));
}

} // namespace
