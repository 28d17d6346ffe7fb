// The geophone layout dialog: constant and tapered spreads, its shared taper table.
#include "dialogs/geophone_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

namespace {

// The taper table is shared between calls, so SetUp empties it first to keep rows from an earlier
// test out of this one.
class GeophoneLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
        EmptyTheTaper();
    }
    void TearDown() override { KitTestReset(); }

    // The constant rule empties the shared table.
    void EmptyTheTaper()
    {
        float x = 0;
        float s = 1;
        int k = 1;
        KitScriptQueue({"radio 1210", "button 1"});
        // Only the constant choice, accepted with OK, empties the table. One geophone gives no
        // spacing to set.
        CreateGeophoneLayout(1, &x, &x, s, k);
    }

    // Positions 1..n from 0 after the script; their spacings.
    std::vector<float> Spacings(int n, const std::vector<std::string>& script, int& kind)
    {
        // Only the differences between neighbours are returned, so the 100 at the start does not
        // affect them. The same array is passed for both positions.
        std::vector<float> x(static_cast<std::size_t>(n), -1);
        if (n > 0)
            x[0] = 100;
        KitScriptQueue(script);
        CreateGeophoneLayout(n, x.data(), x.data(), spacing, kind);
        std::vector<float> d;
        for (int i = 1; i < n; ++i)
            d.push_back(x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i) - 1]);
        return d;
    }

    // This is the caller's constant spacing, passed by reference; the dialog writes a changed
    // value back into it.
    float spacing = 2.5f;
};

struct LayoutCase {
    const char* name;
    int kind;
    int n;
    std::vector<std::string> rows; // "count spacing"
    std::vector<float> spacings;
};

TEST_F(GeophoneLayoutTest, TaperedSpreadsFollowTheirTable)
{
    // Radio 1211 gives kind 2 and radio 1212 gives kind 3. In the symmetric case, the rows fill
    // inwards from both ends: 2 at 1.0 on each side, then 5 in the middle. In the asymmetric case,
    // rows run from the start, and the last row visited fills whatever remains: 3 at 2.0, then 5.0
    // for the other six. Extra rows are cut off once the spacings run out.
    const LayoutCase cases[] = {
        {"symmetric", 2, 6, {"2 1.0", "10 5.0"}, {1, 1, 5, 1, 1}},
        {"symmetric, one row", 2, 5, {"1 2.0"}, {2, 2, 2, 2}},
        {"symmetric, two geophones", 2, 2, {"1 3.0", "1 9.0"}, {3}},
        {"asymmetric", 3, 10, {"3 2.0", "2 5.0"}, {2, 2, 2, 5, 5, 5, 5, 5, 5}},
        {"asymmetric, more spacings than geophones", 3, 4, {"2 1.0", "5 3.0", "1 8.0"}, {1, 1, 3}},
        {"asymmetric, a zero count counts as visited", 3, 5, {"1 1.0", "0 4.0"}, {1, 4, 4, 4}},
    };
    for (const LayoutCase& c : cases) {
        std::vector<std::string> script = {c.kind == 2 ? "radio 1211" : "radio 1212"};
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            const std::string row = std::to_string(r + 1);
            const std::size_t blank = c.rows[r].find(' ');
            // Cells are given as grid, column, row, value: column 1 holds the count and column 2
            // the spacing.
            script.push_back("cell 1214 1 " + row + " " + c.rows[r].substr(0, blank));
            script.push_back("cell 1214 2 " + row + " " + c.rows[r].substr(blank + 1));
        }
        script.push_back("button 1");
        int kind = 1;
        EXPECT_EQ(Spacings(c.n, script, kind), c.spacings) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name;
        // The table is emptied between cases, so one case's rows do not fill another case's unset
        // rows.
        EmptyTheTaper();
    }
}

TEST_F(GeophoneLayoutTest, ConstantSpacingAndWhatChangesNothing)
{
    int kind = 1;
    // With no edit, OK applies the caller's spacing of 2.5.
    EXPECT_EQ(Spacings(4, {"button 1"}, kind), (std::vector<float>{2.5f, 2.5f, 2.5f}))
        << "the caller's spacing";
    EXPECT_EQ(Spacings(3, {"field 1213 5", "button 1"}, kind), (std::vector<float>{5, 5}));
    EXPECT_EQ(spacing, 5);

    // Cancel, a tapered kind with an incomplete first row, one geophone: nothing moves.
    std::vector<float> x = {0, 1, 7};
    KitScriptQueue({"field 1213 9", "button 2"});
    CreateGeophoneLayout(3, x.data(), x.data(), spacing, kind);
    EXPECT_EQ(x, (std::vector<float>{0, 1, 7}));
    EXPECT_EQ(spacing, 5);
    // Row 1 has a count but no spacing, so row 2 is never read and no position changes.
    KitScriptQueue({"radio 1212", "cell 1214 1 1 3", "cell 1214 1 2 1", "cell 1214 2 2 4.0", "button 1"});
    CreateGeophoneLayout(3, x.data(), x.data(), spacing, kind);
    EXPECT_EQ(x, (std::vector<float>{0, 1, 7})) << "a row after an incomplete one is not read";
    kind = 1;
    KitScriptQueue({"button 1"});
    CreateGeophoneLayout(1, x.data(), x.data(), spacing, kind);
    EXPECT_EQ(x, (std::vector<float>{0, 1, 7}));
}

TEST_F(GeophoneLayoutTest, TheTaperTableIsKeptUntilTheConstantRuleIsAccepted)
{
    int kind = 1;
    // Row 2 is left empty, so row 3 is never taken. The table keeps row 1 for the next call.
    Spacings(4,
             {"radio 1212", "cell 1214 1 1 1", "cell 1214 2 1 0.25", "cell 1214 1 3 1", "cell 1214 2 3 9",
              "button 1"},
             kind);
    // The next call (as from the other editor) shows the table: OK alone uses it, and
    // the 0.25 shown as "0.3" comes back exactly.
    EXPECT_EQ(Spacings(3, {"button 1"}, kind), (std::vector<float>{0.25f, 0.25f}));
    // A later row beyond the empty row 2 was never taken.
    KitScriptQueue({"button 2"});
    float x = 0;
    CreateGeophoneLayout(1, &x, &x, spacing, kind);
    // Cancel leaves kind at the 3 that the earlier accepted call set.
    EXPECT_EQ(kind, 3);

    EmptyTheTaper();
    kind = 3;
    std::vector<float> y = {0, 1, 7};
    KitScriptQueue({"button 1"});
    // Once the table has been emptied, an accepted tapered kind has no rows to apply, so the
    // positions stay.
    CreateGeophoneLayout(3, y.data(), y.data(), spacing, kind);
    EXPECT_EQ(y, (std::vector<float>{0, 1, 7})) << "the table was emptied";
}

TEST_F(GeophoneLayoutTest, RadioButtonsSwitchTheFieldsAtOnceAndTheKindSurvivesCancel)
{
    int kind = 1;
    float x = 0;
    KitScriptQueue({"radio 1211", "button 2"});
    CreateGeophoneLayout(1, &x, &x, spacing, kind);
    EXPECT_EQ(kind, 2);

    // While shown: constant spacing read-only, grid editable, the label says centre.
    struct Seen {
        int spacingState, gridState;
        std::string label;
    };
    std::vector<Seen> seen;
    for (int radio : {1211, 1212, 1210}) {
        // 1211, 1212 and 1210 map to kinds 2, 3 and 1.
        kind = radio - 1209;
        KitScriptQueue({"button 2"});
        CreateGeophoneLayout(1, &x, &x, spacing, kind);
        // The dialog's fields and states can still be read after the call returns.
        WDialogSelect(kDlgGeophoneLayout);
        std::string label;
        WDialogGetString(1216, label);
        seen.push_back({KitDialogFieldStateOf(1213), KitDialogFieldStateOf(1214), label});
    }
    EXPECT_EQ(seen[0].spacingState, 2);
    EXPECT_EQ(seen[0].gridState, 1);
    EXPECT_EQ(seen[0].label, "Center of Spread^");
    EXPECT_EQ(seen[1].label, "End of Spread^");
    EXPECT_EQ(seen[2].spacingState, 1);
    EXPECT_EQ(seen[2].gridState, 2);

    // Switched inside the dialog: the grid takes cells only after the radio.
    KitScriptQueue({"radio 1212", "cell 1214 1 1 2", "cell 1214 2 1 3", "button 1"});
    std::vector<float> y = {0, 0, 0};
    kind = 1;
    CreateGeophoneLayout(3, y.data(), y.data(), spacing, kind);
    // The radio comes before the cells in the script. Row 1 gives 2 spacings of 3 from 0, which
    // puts the positions at 0, 3 and 6.
    EXPECT_EQ(y, (std::vector<float>{0, 3, 6}));
}

} // namespace
