/*
 * Tests number formatting, with the count of characters to show, and text drawing: height-based
 * sizing, justification, the lift given to left-justified text, shrinking to fit, empty texts,
 * width estimates, and the ink drawn set against the laid-out width. Each drawing test reads the
 * recorded text primitives, or the window image, through the fixture.
 */
#include "plot_test_fixture.h"
#include "support/plot_numbers.h"
#include "support/plot_text.h"

#include <algorithm>
#include <string>

using PlotTextTest = PlotTest;

// nd asks for decimals and comes back as the count of characters to show. With -1, "12." is
// formatted but only "12" is counted; 15 decimals asked yield 9, giving 12 characters; 1e20 fills
// the 20-character limit with the float's digits.
TEST(PlotNumbers, NumberTextCountsWhatToShow)
{
    struct Case {
        float v;
        int nd;
        const char* text;
        int count;
    } cases[] = {
        {12.25f, 2, "12.25", 5},          {12.25f, -1, "12.", 2}, {12.25f, 0, "12.", 3},
        {12.25f, 15, "12.250000000", 12}, {-0.5f, 1, "-0.5", 4},  {1e20f, 2, "10000000200408773427", 20},
    };
    for (const Case& c : cases) {
        std::string text;
        int nd = c.nd;
        NumberText(c.v, text, 20, nd);
        EXPECT_EQ(text, c.text) << c.v << " nd " << c.nd;
        EXPECT_EQ(nd, c.count) << c.v << " nd " << c.nd;
    }
}

TEST_F(PlotTextTest, TextIsSizedFromItsHeightAndLiftedWhenLeftJustified)
{
    // The origin (1, 2) puts text at (1, 1) on page (2, 3).
    PlotPen(1, 2, -3);
    PlotText(1, 1, 0.2f, "Distance (m)", 0, 8);
    PlotTextCentred(1, 1, 0.2f, "Distance (m)", 90, 12);
    PlotTextRight(1, 1, 0.2f, "X", 0, 1);
    auto texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Distance");
    EXPECT_FLOAT_EQ(texts[0].x[0], 2);
    // Half of the 0.2 height is 0.1, so the text is lifted to 3.1.
    EXPECT_FLOAT_EQ(texts[0].y[0], 3.1f) << "lifted by half a height";
    // Only the first 8 characters of "Distance (m)" are drawn.
    EXPECT_NEAR(texts[0].height, 0.16f * 0.2f * 8, 1e-6) << "0.16h of the 8-unit page";
    EXPECT_EQ(texts[0].justify, 0);
    EXPECT_FLOAT_EQ(texts[1].y[0], 3) << "centred text is not lifted";
    EXPECT_EQ(texts[1].justify, 1);
    EXPECT_EQ(texts[1].angle, 90);
    EXPECT_EQ(texts[2].justify, 2);
}

TEST_F(PlotTextTest, FittedTextShrinksAndEmptyTextsDrawNothing)
{
    // The height is halved from 0.2 to 0.1 so the ten digits fit.
    PlotTextFit(5, 4, 0.2f, "0123456789", 0, 10, 0.5f);
    auto texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].height, 0.16f * 0.1f * 8, 1e-6) << "drawn at h = 0.1";

    KitRecordingStart();
    // A count of 0 or -1 draws nothing and has width 0.
    PlotText(1, 1, 0.2f, "abc", 0, 0);
    PlotTextCentred(1, 1, 0.2f, "abc", 0, -1);
    PlotTextFit(1, 1, 0.2f, "abc", 0, 0, 0.5f);
    EXPECT_TRUE(Primitives(KitGrKind::Text).empty());
    EXPECT_EQ(TextWidth(0.2f, "abc", 0, 0), 0.0f);

    // These page routines draw even a zero-count text, as an empty string.
    PlotTextLeftAt(7, 2, "abc", 0);
    PlotTextRightAt(7, 2, "Page 1", 6);
    texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 2u) << "the page routines draw an empty text";
    EXPECT_EQ(texts[0].text, "");
    // The first argument is y and the second x, so (7, 2) is drawn at x 2, y 7.
    EXPECT_EQ(texts[1].x[0], 2.0f) << "y comes first";
    EXPECT_EQ(texts[1].y[0], 7.0f);
    EXPECT_EQ(texts[1].justify, 2);
}

TEST_F(PlotTextTest, TextWidthGrowsWithLengthAndHeight)
{
    float one = TextWidth(0.2f, "8", 0, 1);
    EXPECT_GT(one, 0);
    // Width is linear in both count and height: four characters are four times one, and double the
    // height is double the width.
    EXPECT_NEAR(TextWidth(0.2f, "8888", 0, 4), 4 * one, 1e-4);
    EXPECT_NEAR(TextWidth(0.4f, "8", 0, 1), 2 * one, 1e-4);
}

TEST_F(PlotTextTest, DrawnNumbersAreAsWideAsTheLayoutExpects)
{
    // Labels are placed by TextWidth, 0.43h a digit; the drawn ink must agree with it.
    const float h = 0.5f;
    const std::string text = "12345678";
    const float expected = TextWidth(h, text, 0, 8);
    EXPECT_NEAR(expected, 0.43f * h * 8, 0.05f * expected);

    PlotText(1, 4, h, text, 0, 8);
    const KitImage image = KitWindowImage(0);
    // left and right start reversed so that any inked pixel narrows them; no ink leaves right
    // below left.
    int left = image.width;
    int right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((image.at(x, y) & 0xFFFFFF) != 0xFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "the text drew nothing";
    int x0 = 0, x1 = 0, y = 0;
    // The laid-out span from x 1 to 1 + expected is converted to pixels for comparison with the
    // inked span.
    IGrUnitsToPixels(1, 4, x0, y);
    IGrUnitsToPixels(1 + expected, 4, x1, y);
    const double inked = right - left + 1;
    EXPECT_NEAR(inked / (x1 - x0), 1.0, 0.15) << inked << " pixels inked, " << x1 - x0 << " laid out";
}

TEST_F(PlotTextTest, NumbersArePlottedWithTheirCountedCharacters)
{
    // nd -1 drops the point from "250.", as it does in NumberText; nd 2 gives "3.14".
    PlotNumber(1, 1, 0.2f, 250, 0, -1);
    PlotNumberCentred(1, 1, 0.2f, 3.14159f, 0, 2);
    auto texts = Texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"250", "3.14"}));
}
