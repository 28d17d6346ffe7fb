// Hard-copy jobs as the program runs them: the print dialog, jobs and pages of a print
// run, graphic-file jobs, and the screen left alone.
#include "hardcopy_fixture.h"
#include "kit/kit_recording.h"

#include <algorithm>
#include <vector>

namespace {

// A frame and a diagonal in the current colour over the plotting layer's page.
void Page(const std::string& title)
{
    IGrUnits(0, 0, 10, 8);
    IGrColourN(0);
    IGrPenMoveTo(1, 1);
    IGrPenLineTo(9, 1);
    IGrPenLineTo(9, 7);
    IGrPenLineTo(1, 7);
    IGrPenLineTo(1, 1);
    IGrPenLineTo(9, 7);
    IGrTextAlign(0, 0);
    IGrTextDraw(2, 6, title);
}

// The plotting layer's start of a printed page: reset for hard copy, start a job.
void StartPrintedPage()
{
    IGrResetState("HP");
    IGrHardCopy(" ");
}

bool Transcribed(const std::string& line)
{
    const auto& lines = KitTranscriptLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(HardCopyTest, JobsOfOnePrintRunArePagesOfOneDocument)
{
    REQUIRE_TOOL("/usr/bin/pdfinfo", "poppler-utils");
    const std::string pdf = PathOf("report.pdf");
    OpenMain();
    RunScript("print " + pdf);
    WHardcopyOptions();
    ASSERT_EQ(WDialogQuery(4), 1);
    // The graphic, as its own job; then report pages in portrait, each a job, with a
    // page end before every job end but the last, and an empty job at the end.
    StartPrintedPage();
    Page("GRAPHIC");
    IGrHardCopy("S");
    IGrHardCopySetting(5, 2);
    StartPrintedPage();
    Page("PAGE ONE");
    IGrEndPage(" ");
    IGrHardCopy("S");
    StartPrintedPage();
    Page("PAGE TWO");
    IGrHardCopy("S");
    StartPrintedPage();
    IGrHardCopy("S");
    IGrHardCopy("S");
    EXPECT_FALSE(Transcribed("hardcopy " + pdf)) << "the document ends with the run";
    IGrResetState("P");
    EXPECT_TRUE(Transcribed("hardcopy " + pdf));

    std::string out;
    ASSERT_EQ(Run("/usr/bin/pdfinfo -f 1 -l 3 " + pdf, out), 0) << out;
    EXPECT_NE(out.find("Pages:           3\n"), std::string::npos) << out;
    // Landscape, then portrait, on whatever paper the system prints on.
    for (int page = 1; page <= 3; ++page) {
        const std::string label = "Page    " + std::to_string(page) + " size:";
        const std::size_t at = out.find(label);
        ASSERT_NE(at, std::string::npos) << out;
        double width = 0;
        double height = 0;
        ASSERT_EQ(std::sscanf(out.c_str() + at + label.size(), " %lf x %lf", &width, &height), 2) << out;
        EXPECT_EQ(width > height, page == 1) << out;
    }
    REQUIRE_TOOL("/usr/bin/pdftotext", "poppler-utils");
    ASSERT_EQ(Run("/usr/bin/pdftotext -layout " + pdf + " -", out), 0) << out;
    const std::size_t graphic = out.find("GRAPHIC");
    const std::size_t one = out.find("PAGE ONE");
    const std::size_t two = out.find("PAGE TWO");
    ASSERT_NE(two, std::string::npos) << out;
    EXPECT_LT(graphic, one);
    EXPECT_LT(one, two);
    EXPECT_EQ(std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(two), '\f'), 2) << out;
}

TEST_F(HardCopyTest, TwoFileJobsWriteTwoFiles)
{
    OpenMain();
    WindowFillRect(0xFFFFFF);
    const KitImage before = KitWindowImage(0);
    const std::string dxf = PathOf("view.dxf");
    const std::string wmf = PathOf("view.wmf");
    for (const auto& [driver, file] : {std::pair{8, dxf}, std::pair{11, wmf}}) {
        IGrHardCopyDriver(1, driver);
        IGrHardCopy(file);
        WindowFillRect(0xFFFFFF);
        // The plotting layer's printer start inside an export keeps to the file.
        StartPrintedPage();
        Page(driver == 8 ? "IN THE DXF" : "IN THE WMF");
        IGrHardCopy("S");
        IGrResetState(" ");
    }
    EXPECT_EQ(ReadBytes(dxf).substr(0, 22), "  0\nSECTION\n  2\nHEADER");
    EXPECT_NE(ReadBytes(dxf).find("\nIN THE DXF\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(wmf).substr(0, 4), "\xD7\xCD\xC6\x9A");
    EXPECT_NE(ReadBytes(wmf).find("IN THE WMF"), std::string::npos);
    EXPECT_EQ(KitWindowImage(0), before) << "nothing drawn on the screen";
    EXPECT_TRUE(Transcribed("hardcopy " + dxf));
    EXPECT_TRUE(Transcribed("hardcopy " + wmf));
}

TEST_F(HardCopyTest, UnconfirmedPrintDialogStartsNoJob)
{
    struct Case {
        const char* name;
        bool answered;
    };
    for (const Case& c : {Case{"cancel", true}, Case{"no answer queued", false}}) {
        KitTestReset();
        OpenMain();
        KitTranscriptClear(); // past the window's title
        if (c.answered)
            KitQueueAnswer("print", "cancel");
        WHardcopyOptions();
        EXPECT_EQ(WDialogQuery(4), 0) << c.name;
        KitRecordingStart();
        Page("SCREEN");
        KitRecordingStop();
        for (const KitGrPrimitive& p : KitRecording())
            EXPECT_EQ(p.target, 0) << c.name << ": drawing goes to the window";
        IGrHardCopy("S");
        IGrResetState("P");
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.name;
        EXPECT_EQ(KitTranscriptLines().front(),
                  c.answered ? "print-dialog -> cancel" : "print-dialog -> (no answer queued)");
    }
}

TEST_F(HardCopyTest, PrintingLeavesTheWindowImageAlone)
{
    const std::string pdf = PathOf("window.pdf");
    OpenMain();
    WindowFillRect(0xFFFFFF);
    Page("SCREEN");
    const KitImage before = KitWindowImage(0);
    KitQueueAnswer("print", pdf);
    WHardcopyOptions();
    KitRecordingStart();
    // The view's own drawing: the screen-style start clears, the plotting layer's
    // hard-copy start comes while the job runs, and exclusive-or stays off paper.
    WindowFillRect(0xFFFFFF);
    IGrColourN(4);
    IGrTrapezium(2, 2, 8, 6, 0, 0);
    StartPrintedPage();
    IGrWriteMode("E");
    Page("PRINTED");
    IGrWriteMode("N");
    IGrHardCopy("S");
    IGrResetState("P");
    KitRecordingStop();
    EXPECT_EQ(KitWindowImage(0), before);
    ASSERT_FALSE(KitRecording().empty());
    for (const KitGrPrimitive& p : KitRecording())
        EXPECT_EQ(p.target, -1) << "drawn on the hard copy";
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(HardCopyTest, OptionsComeBackAsTheDialogLeftThem)
{
    struct Case {
        int width, height, left, top;
    };
    for (const Case& c : {Case{749, 569, 22, 22}, Case{700, 500, 30, 40}}) {
        KitTestReset();
        IGrHardCopySetting(1, c.width);
        IGrHardCopySetting(2, c.height);
        IGrHardCopySetting(3, c.left);
        IGrHardCopySetting(4, c.top);
        KitQueueAnswer("print", PathOf("options.pdf"));
        WHardcopyOptions();
        EXPECT_EQ(IGrHardCopyValue(101), c.width);
        EXPECT_EQ(IGrHardCopyValue(102), c.height);
        EXPECT_EQ(IGrHardCopyValue(103), c.left);
        EXPECT_EQ(IGrHardCopyValue(104), c.top);
        IGrHardCopy("S");
        IGrResetState("P");
    }
    EXPECT_EQ(IGrHardCopyValue(105), 0);
}

namespace {

// The longest run of dark pixels along the middle row of a PGM (P5) image.
int DarkRun(const std::string& pgm)
{
    int width = 0;
    int height = 0;
    int depth = 0;
    int used = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &depth, &used) != 3 || width <= 0)
        return -1;
    const std::size_t row = static_cast<std::size_t>(used + 1) + static_cast<std::size_t>(height / 2) * width;
    int best = 0;
    int run = 0;
    for (int x = 0; x < width; ++x) {
        run = static_cast<unsigned char>(pgm.at(row + static_cast<std::size_t>(x))) < 128 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

TEST_F(HardCopyTest, PaperLinesAreAsWideAsOnTheScreen)
{
    REQUIRE_TOOL("/usr/bin/pdftoppm", "poppler-utils");
    const std::string pdf = PathOf("line.pdf");
    KitQueueAnswer("print", pdf);
    WHardcopyOptions();
    IGrUnits(0, 0, 10, 8);
    IGrColourN(0);
    IGrPenMoveTo(5, 1);
    IGrPenLineTo(5, 7);
    IGrHardCopy("S");
    IGrResetState("P");
    std::string out;
    // At 288 dots per inch a screen pixel (1/96 inch) is three dots; a hairline one.
    ASSERT_EQ(Run("/usr/bin/pdftoppm -r 288 -gray -aa no -aaVector no " + pdf + " " + PathOf("line"), out), 0)
        << out;
    std::string image;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".pgm")
            image = ReadBytes(entry.path().string());
    const int run = DarkRun(image);
    EXPECT_GE(run, 2);
    EXPECT_LE(run, 4);
}
