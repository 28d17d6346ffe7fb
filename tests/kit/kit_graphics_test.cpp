// Graphics: exclusive-or drawing, the hue circle, the recording, unit conversions.
#include "kit/kit_recording.h"
#include "kit_test_fixture.h"

#include <array>
#include <functional>

using GraphicsTest = KitTest;

namespace {

// name labels failures; draw replays the same figure, so drawing it twice in exclusive-or mode can
// be checked to undo itself.
struct Figure {
    const char* name;
    std::function<void()> draw;
};

// A rubber box as the plotting layer draws it: one move, four lines.
void Box()
{
    IGrPenMoveTo(2, 2);
    IGrPenLineTo(2, 6);
    IGrPenLineTo(8, 6);
    IGrPenLineTo(8, 2);
    IGrPenLineTo(2, 2);
}

const std::vector<Figure>& Figures()
{
    // Built once on first call and kept, so every test walks the same figures in the same order.
    static const std::vector<Figure> figures = {
        {"box", Box},
        // The plotting layer's XOR pen first draws to where it stands.
        {"line with zero-length start",
         [] {
             IGrPenMoveTo(1, 1);
             IGrPenLineTo(1, 1);
             IGrPenLineTo(9, 7);
         }},
        {"rectangle fill", [] { IGrTrapezium(1, 1, 4, 3, 3, 2); }},
        {"triangle", [] { IGrTriangle(1, 1, 5, 7, 9, 2); }},
        {"polygon",
         [] {
             std::array<float, 4> x{1, 9, 9, 3};
             std::array<float, 4> y{1, 1, 7, 5};
             IGrPolygonSimple(x, y, 4);
         }},
        {"text",
         [] {
             IGrTextAlign(1, 90);
             IGrTextDraw(5, 4, "Distance (m)");
         }},
    };
    return figures;
}

// Fills a square in rgb with exclusive or and gives the colour then shown at its centre.
std::uint32_t XorSquare(std::uint32_t rgb)
{
    // Palette entry 20 is overwritten with the wanted colour, so each call draws in exactly that
    // rgb whatever the entry held.
    IGrPaletteSetRgb(20, static_cast<int>(rgb));
    IGrColourN(20);
    IGrWriteMode("E");
    IGrTrapezium(4, 3, 6, 5, 2, 2);
    int px = 0;
    int py = 0;
    IGrUnitsToPixels(5, 4, px, py);
    // The top byte is masked off, so only the red, green and blue of the pixel at the square's
    // centre are compared.
    return KitWindowImage(0).at(px, py) & 0xFFFFFF;
}

void Picture()
{
    // Gives a white ground crossed by a line and a filled shape in colour 12, so exclusive-or
    // figures cross pixels of more than one colour.
    WindowFillRect(0xFFFFFF);
    IGrUnits(0, 0, 10, 8);
    IGrColourN(12);
    IGrPenMoveTo(0, 4);
    IGrPenLineTo(10, 4);
    IGrTrapezium(6, 0.5f, 9, 2, 3, 2);
}

} // namespace

TEST_F(GraphicsTest, ExclusiveOrTwiceRestoresThePicture)
{
    OpenMain();
    for (const Figure& figure : Figures()) {
        Picture();
        KitImage before = KitWindowImage(0);
        IGrColourN(13);
        IGrWriteMode("E");
        // The first draw must change the image, or restoring it afterwards would prove nothing.
        figure.draw();
        EXPECT_NE(KitWindowImage(0), before) << figure.name << " drew nothing";
        figure.draw();
        // Normal mode is set back before the next figure, because Picture must draw normally to
        // build its fresh background.
        IGrWriteMode("N");
        EXPECT_EQ(KitWindowImage(0), before) << figure.name;
    }
}

TEST_F(GraphicsTest, NormalModeDrawnTwiceStays)
{
    OpenMain();
    Picture();
    KitImage before = KitWindowImage(0);
    IGrColourN(13);
    Box();
    Box();
    // In normal mode the second box covers the first, so the picture stays changed.
    EXPECT_NE(KitWindowImage(0), before);
}

TEST_F(GraphicsTest, ExclusiveOrFigureShowsInItsColourOnWhite)
{
    OpenMain();
    WindowFillRect(0xFFFFFF);
    IGrUnits(0, 0, 10, 8);
    EXPECT_EQ(XorSquare(0x123456), 0x123456u);
}

TEST_F(GraphicsTest, ExclusiveOrShowsOnEveryBackground)
{
    // The wanted colour shows on the background; the background's own colour inverts,
    // so that a white rubber band on a white window is still seen.
    struct Case {
        std::uint32_t background, wanted, shown;
    };
    // Taken from the rows: on white, 0x123456 shows as itself and white shows black; on grey
    // 0x808080, that same grey shows 0x7F7F7F.
    const Case cases[] = {
        {0xFFFFFF, 0x123456, 0x123456}, {0xFFFFFF, 0xFFFFFF, 0x000000}, {0x000000, 0x123456, 0x123456},
        {0x000000, 0x000000, 0xFFFFFF}, {0x808080, 0x808080, 0x7F7F7F},
    };
    OpenMain();
    for (const Case& c : cases) {
        WindowFillRect(static_cast<int>(c.background));
        IGrUnits(0, 0, 10, 8);
        const KitImage before = KitWindowImage(0);
        EXPECT_EQ(XorSquare(c.wanted), c.shown) << std::hex << c.wanted << " on " << c.background;
        // Drawing the same square a second time must give back the background exactly.
        XorSquare(c.wanted);
        IGrWriteMode("N");
        EXPECT_EQ(KitWindowImage(0), before) << std::hex << c.wanted << " on " << c.background;
    }
}

TEST_F(GraphicsTest, SelectingTheSameColourOrModeKeepsThePolylineOpen)
{
    OpenMain();
    IGrUnits(0, 0, 10, 8);
    KitRecordingStart();
    IGrColourN(4);
    IGrWriteMode("E");
    IGrPenMoveTo(1, 1);
    IGrPenLineTo(5, 1);
    IGrColourN(4);
    IGrWriteMode("E");
    IGrPenLineTo(5, 5);
    // "RED" then "red" counts as a repeat, so the line to (1, 5) still joins the second polyline;
    // only colour 6 starts a third.
    IGrColour("RED");
    IGrColour("red");
    IGrPenLineTo(1, 5);
    IGrColourN(6);
    IGrPenLineTo(1, 1);
    const std::vector<KitGrPrimitive>& r = KitRecording();
    ASSERT_EQ(r.size(), 3u) << "a change of colour ends the polyline, a repeat does not";
    EXPECT_EQ(r[0].x, (std::vector<float>{1, 5, 5}));
    EXPECT_EQ(r[1].x, (std::vector<float>{5, 1}));
    // A colour chosen by name is recorded with palette index -1, whereas colour 6 keeps its index.
    EXPECT_EQ(r[1].colour, -1);
    EXPECT_EQ(r[2].colour, 6);
}

TEST_F(GraphicsTest, HueCircleStartsAtBlue)
{
    struct Case {
        int hue, lightness, saturation;
        int rgb;
    };
    // Hue 0 is blue, 120 red and 240 green, each at lightness 50 and saturation 100; lightness 100
    // is white and lightness 0 black.
    const Case cases[] = {
        {0, 50, 100, 0x0000FF},   {60, 50, 100, 0xFF00FF},  {120, 50, 100, 0xFF0000},
        {180, 50, 100, 0xFFFF00}, {240, 50, 100, 0x00FF00}, {300, 50, 100, 0x00FFFF},
        {0, 100, 0, 0xFFFFFF},    {0, 0, 100, 0x000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WColourFromHls(c.hue, c.lightness, c.saturation), c.rgb) << "hue " << c.hue;
    // Saturation 0 is the grey of that lightness, whatever the hue.
    int grey = WColourFromHls(200, 33, 0);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
}

TEST_F(GraphicsTest, PaletteEntryDrawsItsColour)
{
    OpenMain();
    IGrUnits(0, 0, 10, 8);
    // Hue 120 at full saturation is red by the table in HueCircleStartsAtBlue, so the pixel at
    // (200, 150) must read 0xFF0000.
    IGrPaletteSetHls(16, 120, 50, 100);
    IGrColourN(16);
    IGrTrapezium(0, 0, 10, 8, 10, 2);
    EXPECT_EQ(KitWindowImage(0).at(200, 150) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GraphicsTest, RecordingHoldsPrimitivesInUserUnits)
{
    OpenMain();
    IGrUnits(0, 0, 10, 8);
    KitRecordingStart();
    IGrColourN(13);
    IGrWriteMode("E");
    Box();
    IGrWriteMode("N");
    IGrColour("WHITE");
    WGrTextFont(102, 1, 0.012f, 0.032f, "", 2);
    IGrTextAlign(2, 0);
    IGrTextDraw(9, 1, "t (ms)");
    KitRecordingStop();
    IGrPenMoveTo(0, 0);
    // Drawn after KitRecordingStop, so the recording keeps only the box and the text.
    IGrPenLineTo(1, 1); // after the stop: not recorded

    const std::vector<KitGrPrimitive>& r = KitRecording();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, KitGrKind::Polyline);
    // Five points, since the move and the four line calls all land in one polyline, given in user
    // units rather than pixels.
    EXPECT_EQ(r[0].x, (std::vector<float>{2, 2, 8, 8, 2}));
    EXPECT_EQ(r[0].y, (std::vector<float>{2, 6, 6, 2, 2}));
    EXPECT_EQ(r[0].colour, 13);
    EXPECT_TRUE(r[0].xorMode);
    EXPECT_EQ(r[0].target, 0);
    EXPECT_EQ(r[1].kind, KitGrKind::Text);
    EXPECT_EQ(r[1].text, "t (ms)");
    EXPECT_EQ(r[1].colour, -1);
    EXPECT_EQ(r[1].rgb, 0xFFFFFFu);
    EXPECT_EQ(r[1].justify, 2);
    // Text height is recorded as the font's height fraction times the 8-unit vertical span: 0.032
    // × 8 = 0.256.
    EXPECT_FLOAT_EQ(r[1].height, 0.032f * 8);
    EXPECT_FALSE(r[1].xorMode);
}

TEST_F(GraphicsTest, RecordingWorksWithoutAWindow)
{
    KitRecordingStart();
    IGrUnits(0, 0, 7.5f, 12);
    IGrTrapezium(3, 2, 1, 1, 2, 2);
    // No OpenMain here: recording still captures the fill as one primitive of four corners.
    ASSERT_EQ(KitRecording().size(), 1u);
    EXPECT_EQ(KitRecording()[0].kind, KitGrKind::Fill);
    EXPECT_EQ(KitRecording()[0].x.size(), 4u);
}

TEST_F(GraphicsTest, ClipKeepsDrawingInsideItsRectangle)
{
    OpenMain();
    WindowFillRect(0xFFFFFF);
    IGrUnits(0, 0, 10, 8);
    // The clip covers x 0 to 5 only, so the fill over the whole area blackens (2, 4) and leaves
    // (8, 4) white.
    IGrClipRectangle(0, 0, 5, 8);
    IGrColourN(0);
    IGrTrapezium(0, 0, 10, 8, 10, 2);
    int inX = 0, inY = 0, outX = 0, outY = 0;
    IGrUnitsToPixels(2, 4, inX, inY);
    IGrUnitsToPixels(8, 4, outX, outY);
    KitImage image = KitWindowImage(0);
    EXPECT_EQ(image.at(inX, inY) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.at(outX, outY) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(GraphicsTest, PixelsAndUnitsConvertBothWays)
{
    OpenMain();
    // The area is set to the whole 0..1 range so that unit (0, 8), the top-left corner, maps to
    // pixel (0, 0).
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 10, 8);
    int px = 0;
    int py = 0;
    IGrUnitsToPixels(0, 8, px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    float ux = 0;
    float uy = 0;
    IGrPixelToUnits(px, py, ux, uy);
    EXPECT_NEAR(ux, 0, 1e-4);
    EXPECT_NEAR(uy, 8, 1e-4);
    float ux2 = 0;
    float uy2 = 0;
    IGrPixelToUnits(px + 1, py + 1, ux2, uy2);
    EXPECT_GT(ux2, ux);
    EXPECT_LT(uy2, uy) << "pixel y runs down, units up";
}

TEST_F(GraphicsTest, TextExtentIsAboutTheCharacterCount)
{
    WGrTextFont(102, 1, 0.012f, 0.032f, "", 2);
    float ten = IGrTextExtent("0123456789");
    EXPECT_GT(ten, 8);
    EXPECT_LT(ten, 14);
    // Each digit is one unit of extent, so ten digits measure 10 and "00" measures twice "0".
    EXPECT_NEAR(ten, 10, 1e-3) << "digits are the unit";
    EXPECT_NEAR(IGrTextExtent("1500.0"), 6, 1);
    EXPECT_FLOAT_EQ(IGrTextExtent(""), 0);
    EXPECT_NEAR(IGrTextExtent("00"), 2 * IGrTextExtent("0"), 1e-3);
}

TEST_F(GraphicsTest, StateQueryGivesCharacterHeightInUserUnits)
{
    IGrUnits(0, 0, 7.5f, 12);
    WGrTextFont(103, 1, 0.022f, 0.04f, "", 2);
    // State query 4 gives character height in user units: 0.04 of the 12-unit span, which is 0.48.
    EXPECT_FLOAT_EQ(IGrStateQuery(4), 0.04f * 12);
}
