// The model layout check a load hands to the model's routines.
#include <gmock/gmock.h>

#include "project_fixture.h"

using ::testing::ElementsAre;

namespace {

TEST_F(ProjectTest, AModelFailingTheLayoutCheckIsRefusedWithTheLoad)
{
    model.VBKG = 700;
    ASSERT_EQ(SaveAs("CHECKED"), ProjectFileOutcome::Ok);
    int checks = 0;
    float seenVelocity = 0;
    // The check passes the first load (empty reason) and refuses every later one, so one saved
    // file is first accepted and then refused.
    services.checkModelLayout = [&](const LayeredModel& m) {
        ++checks;
        seenVelocity = m.VBKG;
        return std::string(checks == 1 ? "" : "BODY 2 HAS ANOTHER OUTLINE LENGTH THAN BODY 1");
    };
    Messages();
    EXPECT_EQ(LoadFile(PathOf("CHECKED.KVQ")), ProjectFileOutcome::Ok);
    EXPECT_EQ(seenVelocity, 700) << "the check sees the loaded model";
    EXPECT_EQ(LoadFile(PathOf("CHECKED.KVQ")), ProjectFileOutcome::Failed);
    // The refusal shows one message: "MODEL CANNOT BE USED: " and the reason, then a literal
    // backslash-n and the file's path.
    EXPECT_THAT(Messages(),
                ElementsAre("MODEL CANNOT BE USED: BODY 2 HAS ANOTHER OUTLINE LENGTH THAN BODY 1\\n" +
                            PathOf("CHECKED.KVQ")));
    // After the refused load, MainStatusAfter leaves the fixture's status at -1.
    EXPECT_EQ(status, -1);
}

} // namespace
