// The X-Y Analysis dialog's controls read into the three values.
#include "grm/grm_xy_fields.h"

#include <gtest/gtest.h>

#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"

TEST(XYAnalysisControls, EachControlSetsItsOwnValue)
{
    using namespace XYAnalysisField;
    // Each case puts one value into a control and reads that control with the values starting at
    // 1, 2 and 3, so only the value the control addresses may change.
    KitTestReset();
    RegisterProgramResources();
    WDialogLoad(kDlgXYAnalysis);
    struct Case {
        int control;
        float typed; // a field's real, or a track bar's position
        float spacing;
        float xyValue, xyRange, separation; // after, from 1, 2, 3
        bool read;
    };
    for (const Case& c : {
             // Value fields are divided by the spacing, so 25 at 5 gives 5 and -10 gives -2, since
             // the clamp comes later; a zero spacing leaves the value alone. Normalized fields are
             // taken as typed. Track bars are read as tenths: 37 gives 3.7, 100 gives 10 and 3
             // gives 0.3.
             Case{kValueXYValue, 25, 5, 5, 2, 3, true},
             Case{kValueXYValue, -10, 5, -2, 2, 3, true}, // the clamp comes after
             Case{kValueXYValue, 25, 0, 1, 2, 3, true},   // no spacing: unchanged
             Case{kNormalizedXYValue, 12, 5, 12, 2, 3, true},
             Case{kXYValue, 37, 5, 3.7f, 2, 3, true},
             Case{kValueXYRange, 7.5f, 2.5f, 1, 3, 3, true},
             Case{kNormalizedXYRange, 0.5f, 5, 1, 0.5f, 3, true},
             Case{kXYRange, 100, 5, 1, 10, 3, true},
             Case{kNormalizedSeparation, 4.5f, 5, 1, 2, 4.5f, true},
             Case{kSeparation, 3, 5, 1, 2, 0.3f, true},
             Case{1295, 9, 5, 1, 2, 3, false}, // a label
         }) {
        SCOPED_TRACE(c.control);
        // Track bars take whole positions and fields take reals. The label gets nothing written,
        // and reading it returns false with all three values unchanged.
        if (c.control == kXYValue || c.control == kXYRange || c.control == kSeparation)
            WDialogPutTrackBar(c.control, static_cast<int>(c.typed));
        else if (c.control != 1295)
            WDialogPutReal(c.control, c.typed);
        float xyValue = 1;
        float xyRange = 2;
        float separation = 3;
        EXPECT_EQ(ReadXYAnalysisControl(c.control, c.spacing, xyValue, xyRange, separation), c.read);
        EXPECT_FLOAT_EQ(xyValue, c.xyValue);
        EXPECT_FLOAT_EQ(xyRange, c.xyRange);
        EXPECT_FLOAT_EQ(separation, c.separation);
    }
    KitTestReset();
}
