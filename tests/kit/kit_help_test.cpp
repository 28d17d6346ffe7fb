// Help: the HTML document beside the program, or the message when it is missing.
#include "hardcopy_fixture.h"

using HelpTest = HardCopyTest;

TEST_F(HelpTest, OpensTheDocumentWhateverTheCaseOfItsName)
{
    std::ofstream(PathOf("kestrail.html")) << "<html><body>Contents</body></html>\n";
    WHelpShowTopic(PathOf("KESTRAIL.HLP"), 0);
    ASSERT_FALSE(KitTranscriptLines().empty());
    EXPECT_EQ(KitTranscriptLines().back(), "help " + PathOf("kestrail.html"));
}

TEST_F(HelpTest, MissingDocumentIsReported)
{
    WHelpShowTopic("Kestrail.HLP", 0);
    ASSERT_FALSE(KitTranscriptLines().empty());
    EXPECT_EQ(KitTranscriptLines().back(), "message Help | HELP FILE NOT FOUND:\\nKestrail.HLP");
}
