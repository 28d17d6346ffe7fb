// One drawing on every device: the screen, the recording, a PDF page, and DXF, CGM and
// WMF files, each read back by an outside reader or a small decoder. What lies outside
// the clip rectangle must be absent everywhere.
#include "hardcopy_fixture.h"
#include "kit/kit_recording.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

namespace {

constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr int kGreen = 3;

// Two polylines, a filled rectangle, a rotated and a level text in three colours,
// inside a clip rectangle (1, 1)-(9, 7) that cuts the polylines and the rectangle;
// "HIDDEN" lies wholly outside it.
void Drawing()
{
    // Each palette index gets its RGB first, so every device below can be checked against the same
    // literal colours (red ff0000, blue 0000ff, green 00ff00).
    IGrPaletteSetRgb(kRed, 0xFF0000);
    IGrPaletteSetRgb(kBlue, 0x0000FF);
    IGrPaletteSetRgb(kGreen, 0x00FF00);
    // The drawing space is 0..10 across and 0..8 up; the CGM VDC extent of 0,0 10000,8000 and the
    // WMF bounding box right of 10000 are these units times 1000.
    IGrUnits(0, 0, 10, 8);
    WGrTextFont(102, 1, 0.012f, 0.032f);
    // The clip is set before any primitive. It cuts the red polyline's start at x 0 to x 1, the
    // blue one's end at y 7.5 to y 7, and the green fill's bottom at y 0.5 to y 1; the DXF
    // expectations show exactly these cut points.
    IGrClipRectangle(1, 1, 9, 7);
    IGrColourN(kRed);
    IGrPenMoveTo(0, 2);
    IGrPenLineTo(5, 2);
    IGrPenLineTo(5, 6);
    IGrColourN(kBlue);
    IGrPenMoveTo(2, 5);
    IGrPenLineTo(8, 5);
    IGrPenLineTo(8, 7.5f);
    IGrColourN(kGreen);
    IGrTrapezium(6, 0.5f, 8.5f, 3, 0, 0);
    IGrColourN(kRed);
    // The first argument stays 1 while the angle switches between 90 and 0, so the DXF expects
    // rotation 90 for VELOCITY and 0 for DEPTH, both with halign 1 and valign 2.
    IGrTextAlign(1, 90);
    IGrTextDraw(3, 4, "VELOCITY");
    IGrTextAlign(1, 0);
    IGrTextDraw(5, 6.5f, "DEPTH");
    // At x 9.5 this text starts right of the clip's x 9, so no device may show it.
    IGrTextDraw(9.5f, 4, "HIDDEN");
}

// Draws the picture into a graphic file of a driver; the file's bytes.
std::string WriteGraphicFile(int driver, const std::string& path)
{
    // Selects the driver, opens its file with the path, draws, and ends the job with "S". The
    // bytes are read only after IGrResetState, so they are the file as these calls leave it.
    IGrHardCopyDriver(1, driver);
    IGrHardCopy(path);
    Drawing();
    IGrHardCopy("S");
    IGrResetState(" ");
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(HardCopyTest, ScreenShowsTheDrawingInsideTheClipOnly)
{
    OpenMain();
    WindowFillRect(0xFFFFFF);
    Drawing();
    // The window is filled white first, so a colour match can only come from the drawing.
    const KitImage image = KitWindowImage(0);
    // The colour near a point: a one-pixel line may land on either neighbouring row.
    auto near = [&image](float ux, float uy, std::uint32_t rgb) {
        int x = 0;
        int y = 0;
        // Converts the user point to pixels. The loop then accepts the colour on the row above,
        // the row itself or the row below, and the mask drops the top byte of the pixel.
        IGrUnitsToPixels(ux, uy, x, y);
        for (int dy = -1; dy <= 1; ++dy)
            if ((image.at(x, y + dy) & 0xFFFFFF) == rgb)
                return true;
        return false;
    };
    EXPECT_TRUE(near(3, 2, 0xFF0000)) << "red line inside the clip";
    // x 0.5 lies left of the clip's x 1, on the part of the red line that was cut away.
    EXPECT_FALSE(near(0.5f, 2, 0xFF0000)) << "red line left of the clip";
    EXPECT_TRUE(near(7, 2, 0x00FF00)) << "green fill inside the clip";
    EXPECT_FALSE(near(7, 0.7f, 0x00FF00)) << "green fill below the clip";
}

TEST_F(HardCopyTest, RecordingListsThePrimitivesWithTheirClip)
{
    OpenMain();
    KitRecordingStart();
    Drawing();
    KitRecordingStop();
    std::vector<std::string> kinds;
    for (const KitGrPrimitive& p : KitRecording()) {
        // Every recorded primitive carries the clip, including the HIDDEN text. So the recording
        // keeps primitives that lie outside the clip, unlike the files, and the list below still
        // ends with HIDDEN.
        EXPECT_TRUE(p.clipped);
        EXPECT_EQ(p.clip[0], 1);
        EXPECT_EQ(p.clip[3], 7);
        // Polylines and fills are named by kind and texts by their string, giving one comparable
        // list in drawing order.
        kinds.push_back(p.kind == KitGrKind::Polyline ? "line" : p.kind == KitGrKind::Fill ? "fill" : p.text);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"line", "line", "fill", "VELOCITY", "DEPTH", "HIDDEN"}));
}

TEST_F(HardCopyTest, DxfReadsBackWithTheDrawnEntitiesAndNoAuditErrors)
{
    REQUIRE_TOOL("/usr/bin/python3", "python3");
    std::string out;
    // A working python3 may still lack the ezdxf module; the import decides between running and
    // skipping.
    if (Run("/usr/bin/python3 -c 'import ezdxf'", out) != 0)
        GTEST_SKIP() << "python3-ezdxf is missing";
    const std::string file = PathOf("drawing.dxf");
    WriteGraphicFile(8, file);
    const std::string script = PathOf("entities.py");
    std::ofstream(script) << R"(import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
print("audit", len(auditor.errors), len(auditor.fixes))
print("extents", "%.2f,%.2f %.2f,%.2f" % (doc.header["$EXTMIN"][0], doc.header["$EXTMIN"][1],
                                          doc.header["$EXTMAX"][0], doc.header["$EXTMAX"][1]))
def xy(p):
    return "%.2f,%.2f" % (p[0], p[1])
for e in doc.modelspace():
    t = e.dxftype()
    if t == "POLYLINE":
        print(t, e.dxf.color, " ".join(xy(v.dxf.location) for v in e.vertices))
    elif t == "LINE":
        print(t, e.dxf.color, xy(e.dxf.start), xy(e.dxf.end))
    elif t == "SOLID":
        print(t, e.dxf.color, " ".join(sorted(xy(e.dxf.get("vtx%d" % i)) for i in range(4))))
    elif t == "TEXT":
        print(t, e.dxf.color, e.dxf.text, "%g" % e.dxf.rotation, xy(e.dxf.align_point), e.dxf.halign, e.dxf.valign)
    else:
        print(t)
)";
    // The script reads the file through ezdxf's recover path and prints its audit counts and
    // extents, then one line per entity. "audit 0 0" means nothing had to be repaired.
    ASSERT_EQ(Run("/usr/bin/python3 " + script + " " + file, out), 0) << out;
    // The extents 1,1 to 8.5,7 are the bounds of the clipped geometry, and no line mentions
    // HIDDEN.
    EXPECT_EQ(out, "audit 0 0\n"
                   "extents 1.00,1.00 8.50,7.00\n"
                   "POLYLINE 1 1.00,2.00 5.00,2.00 5.00,6.00\n"
                   "POLYLINE 5 2.00,5.00 8.00,5.00 8.00,7.00\n"
                   "SOLID 3 6.00,1.00 6.00,3.00 8.50,1.00 8.50,3.00\n"
                   "TEXT 1 VELOCITY 90 3.00,4.00 1 2\n"
                   "TEXT 1 DEPTH 0 5.00,6.50 1 2\n");
}

namespace {

struct CgmElement {
    int elementClass = 0;
    int id = 0;
    std::string params;
    int Int(std::size_t at) const
    {
        // A big-endian signed 16-bit value: the bytes ff fe give -2.
        return static_cast<std::int16_t>(static_cast<unsigned char>(params[at]) << 8 |
                                         static_cast<unsigned char>(params[at + 1]));
    }
    std::string Name() const { return std::to_string(elementClass) + "/" + std::to_string(id); }
};

// Binary CGM element headers: class, id and the (possibly partitioned) parameters.
std::vector<CgmElement> DecodeCgm(const std::string& bytes)
{
    std::vector<CgmElement> elements;
    std::size_t at = 0;
    auto word = [&bytes, &at] {
        const unsigned w =
            static_cast<unsigned char>(bytes.at(at)) << 8 | static_cast<unsigned char>(bytes.at(at + 1));
        at += 2;
        return w;
    };
    // Each element begins with a header word. Class is its top four bits, id the next seven, and
    // the parameter length the low five bits.
    while (at + 1 < bytes.size()) {
        const unsigned head = word();
        CgmElement e;
        e.elementClass = static_cast<int>(head >> 12);
        e.id = static_cast<int>(head >> 5 & 0x7F);
        unsigned length = head & 0x1F;
        bool more = false;
        do {
            // A length of 31 means a partition word follows. Its top bit says whether another
            // partition comes after, and its low fifteen bits give this partition's length.
            if (length == 31 || more) {
                const unsigned partition = word();
                more = partition & 0x8000;
                length = partition & 0x7FFF;
            }
            e.params += bytes.substr(at, length);
            // Parameters are padded to an even count, so a length of 3 consumes 4 bytes.
            at += length + (length % 2);
        } while (more);
        elements.push_back(e);
    }
    return elements;
}

// The points of a POLYLINE or POLYGON as "x,y ..." in VDC.
std::string CgmPoints(const CgmElement& e)
{
    std::string text;
    // Each point is two 16-bit coordinates, 4 bytes. An incomplete trailing point is not printed.
    for (std::size_t i = 0; i + 3 < e.params.size(); i += 4)
        text += (text.empty() ? "" : " ") + std::to_string(e.Int(i)) + "," + std::to_string(e.Int(i + 2));
    return text;
}

} // namespace

TEST_F(HardCopyTest, CgmDecodesToTheDrawnElements)
{
    const std::vector<CgmElement> elements = DecodeCgm(WriteGraphicFile(9, PathOf("drawing.cgm")));
    ASSERT_GE(elements.size(), 10u);
    std::vector<std::string> names;
    std::vector<std::string> drawn;
    for (const CgmElement& e : elements) {
        names.push_back(e.Name());
        // Class 4 ids 1 and 7 are printed as polyline and polygon. Id 4 is text, whose string
        // length sits in parameter byte 6 with the characters from byte 7, after the two
        // coordinates.
        if (e.elementClass == 4 && (e.id == 1 || e.id == 7))
            drawn.push_back((e.id == 1 ? "polyline " : "polygon ") + CgmPoints(e));
        else if (e.elementClass == 4 && e.id == 4)
            drawn.push_back("text " + std::to_string(e.Int(0)) + "," + std::to_string(e.Int(2)) + " " +
                            e.params.substr(7, static_cast<unsigned char>(e.params[6])));
        else if (e.elementClass == 5 && (e.id == 4 || e.id == 14 || e.id == 23)) {
            // The three colour elements store the RGB as their first three parameter bytes,
            // printed here as six hex digits.
            char colour[16];
            std::snprintf(colour, sizeof colour, "%02x%02x%02x", static_cast<unsigned char>(e.params[0]),
                          static_cast<unsigned char>(e.params[1]), static_cast<unsigned char>(e.params[2]));
            drawn.push_back(std::string(e.id == 4    ? "line"
                                        : e.id == 14 ? "text"
                                                     : "fill") +
                            " colour " + colour);
        }
    }
    // Metafile and picture descriptors, then the body, then the ends.
    const std::vector<std::string> head(names.begin(), names.begin() + 8);
    // Only the first eight element names are pinned, so the elements of the body may vary in count
    // without failing this check.
    EXPECT_EQ(head, (std::vector<std::string>{"0/1", "1/1", "1/11", "0/3", "2/2", "2/6", "0/4", "5/22"}));
    EXPECT_EQ(elements[1].Int(0), 1) << "metafile version";
    // Element 5 is the second in the list above. Its two points are the VDC extent.
    EXPECT_EQ(CgmPoints(elements[5]), "0,0 10000,8000") << "VDC extent";
    EXPECT_EQ(names[names.size() - 2], "0/5");
    EXPECT_EQ(names.back(), "0/2");
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "line colour ff0000", "polyline 1000,2000 5000,2000 5000,6000", "line colour 0000ff",
                         "polyline 2000,5000 8000,5000 8000,7000", "fill colour 00ff00",
                         "polygon 6000,1000 8500,1000 8500,3000 6000,3000", "text colour ff0000",
                         "text 3000,4000 VELOCITY", "text 5000,6500 DEPTH"}));
    // The character height element only has to appear somewhere.
    EXPECT_NE(std::find(names.begin(), names.end(), "5/15"), names.end()) << "character height";
}

namespace {

std::uint16_t WmfWord(const std::string& b, std::size_t at)
{
    // WMF words are little-endian, the reverse of the CGM decoder's.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

TEST_F(HardCopyTest, WmfHasAValidHeaderKeepsInsideTheClipAndPassesWmf2svg)
{
    const std::string file = PathOf("drawing.wmf");
    const std::string bytes = WriteGraphicFile(11, file);
    ASSERT_GT(bytes.size(), 40u);
    // The first two words form the 32-bit key that opens the header.
    EXPECT_EQ(WmfWord(bytes, 0) | WmfWord(bytes, 2) << 16, 0x9AC6CDD7u);
    std::uint16_t checksum = 0;
    // The header checksum is the XOR of its first ten words, which is stored in the word at byte
    // 20.
    for (std::size_t i = 0; i < 20; i += 2)
        checksum ^= WmfWord(bytes, i);
    EXPECT_EQ(WmfWord(bytes, 20), checksum);
    EXPECT_EQ(WmfWord(bytes, 10), 10000) << "bounding box right";
    EXPECT_EQ(WmfWord(bytes, 14), 1000) << "units per inch";
    // The doubleword at byte 28 counts 16-bit words after the first 22 bytes. So doubling it and
    // adding 22 must give the file's size.
    EXPECT_EQ((WmfWord(bytes, 28) | WmfWord(bytes, 30) << 16) * 2u + 22u, bytes.size())
        << "size in the META header";

    // Walk the records: every drawn point inside the clip box (device y runs down), the
    // texts that are visible, and objects deleted only from used slots.
    std::vector<std::string> texts;
    std::size_t polylines = 0;
    std::size_t polygons = 0;
    // Records start at byte 40, after the first 22 bytes and the 18-byte header that follows them.
    std::size_t at = 40;
    // The clip (1,1)-(9,7) times 1000 is x 1000..9000 and y 1000..7000. Flipped top to bottom in
    // the 0..8000 height, y 1000 becomes 7000, so the same range holds.
    auto inside = [](int x, int y) { return x >= 1000 && x <= 9000 && y >= 1000 && y <= 7000; };
    while (at + 6 <= bytes.size()) {
        // Each record begins with its size in words and its function, with parameters from byte 6.
        // Function 0x0325 is counted as a polyline, 0x0324 as a polygon, and 0x0521 as text, read
        // as a length word followed by the bytes.
        const std::size_t words = WmfWord(bytes, at) | WmfWord(bytes, at + 2) << 16;
        const int function = WmfWord(bytes, at + 4);
        const std::size_t p = at + 6;
        if (function == 0x0325 || function == 0x0324) {
            (function == 0x0325 ? polylines : polygons)++;
            const int n = WmfWord(bytes, p);
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(inside(WmfWord(bytes, p + 2 + 4 * i), WmfWord(bytes, p + 4 + 4 * i)))
                    << "function " << function << " point " << i;
        } else if (function == 0x0521) {
            texts.push_back(bytes.substr(p + 2, WmfWord(bytes, p)));
        }
        // Function 0 ends the walk. The check below then requires it to be the last six bytes of
        // the file.
        if (function == 0)
            break;
        at += words * 2;
    }
    EXPECT_EQ(at + 6, bytes.size()) << "EOF record last";
    EXPECT_EQ(polylines, 2u);
    EXPECT_EQ(polygons, 1u);
    EXPECT_EQ(texts, (std::vector<std::string>{"VELOCITY", "DEPTH"}));

    // The structural checks above have already run when this check skips for a missing wmf2svg.
    REQUIRE_TOOL("/usr/bin/wmf2svg", "libwmf-bin");
    std::string out;
    EXPECT_EQ(Run("/usr/bin/wmf2svg -o " + PathOf("drawing.svg") + " " + file, out), 0) << out;
    const std::string svg = ReadBytes(PathOf("drawing.svg"));
    EXPECT_NE(svg.find("VELOCITY"), std::string::npos);
    EXPECT_EQ(svg.find("HIDDEN"), std::string::npos);
}

TEST_F(HardCopyTest, PdfHasOnePageWithTheTextWhereItWasDrawn)
{
    REQUIRE_TOOL("/usr/bin/pdftotext", "poppler-utils");
    const std::string pdf = PathOf("drawing.pdf");
    OpenMain();
    KitQueueAnswer("print", pdf);
    WHardcopyOptions();
    // The dialog answers 1 when the queued file confirmed it. The cancel case in the jobs tests
    // answers 0.
    ASSERT_EQ(WDialogQuery(4), 1);
    Drawing();
    IGrHardCopy("S");
    // The "P" reset ends the document. The jobs tests show the transcript line "hardcopy"
    // appearing only after it.
    IGrResetState("P");
    std::string out;
    ASSERT_EQ(Run("/usr/bin/pdfinfo " + pdf, out), 0) << out;
    EXPECT_NE(out.find("Pages:           1\n"), std::string::npos) << out;
    ASSERT_EQ(Run("/usr/bin/pdftotext -layout " + pdf + " -", out), 0) << out;
    EXPECT_NE(out.find("VELOCITY"), std::string::npos) << out;
    EXPECT_NE(out.find("DEPTH"), std::string::npos) << out;
    EXPECT_EQ(out.find("HIDDEN"), std::string::npos) << out;
    // The picture fills the page's rectangle of options 1-4: 749 x 569 points at
    // (22, 22) from the top left, so DEPTH at (5, 6.5) is centred at (396.5, 128.7).
    ASSERT_EQ(Run("/usr/bin/pdftotext -bbox " + pdf + " -", out), 0) << out;
    const std::size_t word = out.find(">DEPTH<");
    ASSERT_NE(word, std::string::npos) << out;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The bbox output puts the coordinates in the word's opening tag, found by searching back from
    // the matched text.
    const std::size_t start = out.rfind("<word", word);
    ASSERT_EQ(std::sscanf(out.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                          &x0, &y0, &x1, &y1),
              4)
        << out;
    // The picture fills the page's rectangle of options 1-4. For x, 22 + 749 × 5/10 = 396.5. For
    // y, counting from the top, 22 + 569 × (8 − 6.5)/8 ≈ 128.7. The tolerance is three points.
    EXPECT_NEAR((x0 + x1) / 2, 396.5, 3);
    EXPECT_NEAR((y0 + y1) / 2, 128.7, 3);
    EXPECT_NE(std::find(KitTranscriptLines().begin(), KitTranscriptLines().end(), "hardcopy " + pdf),
              KitTranscriptLines().end());
}
