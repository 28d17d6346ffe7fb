/*
 * Tests PrintReportPages, which prints the chosen graphic through a callback and then the chosen
 * report sections on paged report output. The fixture holds a two-shot spread with a name longer
 * than a header allows, an empty model and empty interpretation results, and it counts the
 * callback's calls. Print always passes "Wexcombe Water" as the client name, which appears in each
 * footer. Tests read the report back as text lines with pages counted by footers. They also read
 * the message transcript, and the last test sends a real job to a PDF file checked with poppler
 * tools.
 */
#include "report_test_fixture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "kit/kit_dialogs.h"
#include "kit/kit_hardcopy.h"
#include "spread_fixture.h"
#include "views/print_report_pages.h"

namespace {

class PrintReports : public ReportTest {
  protected:
    // Two shots with three and two picks; the title page reports the larger count as "3 Geophones
    // (Max)".
    Spread spread = MakeSpread({{0, {0, 10, 20}, {0.5f, 12.25f, 20}}, {20, {0, 10}, {21.5f, 13}}},
                               "SALT FLATS LINE 3, SOUTH END EXTENSION");
    LayeredModel model;
    TimeInterceptResults timeIntercepts;
    CompositeSection section;
    int graphics = 0;

    void Print(const PrintSelection& selection)
    {
        PrintReportPages(
            selection, spread, model, timeIntercepts, section,
            [this] {
                ++graphics;
                PlotPen(1, 1, 3);
                PlotPen(9, 7, 2);
            },
            "Wexcombe Water");
    }

    static int Messages(const std::string& text)
    {
        // Counts transcript lines that contain the text anywhere, so a repeated message would
        // count twice.
        const auto& lines = KitTranscriptLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

// The graphic alone calls the callback once, draws into the job (target -1) and writes no report
// text, not even a title page.
TEST_F(PrintReports, GraphicAloneIsOneJobWithoutReportPages)
{
    PrintSelection s;
    s.graphic = true;
    Print(s);
    EXPECT_EQ(graphics, 1);
    EXPECT_FALSE(Segments().empty());
    for (const KitGrPrimitive& p : KitRecording())
        EXPECT_EQ(p.target, -1) << "drawn into the job, not the window";
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PrintReports, UnavailableInterpretationGivesOneMessageAndATitlePage)
{
    KitTranscriptClear();
    PrintSelection s;
    s.timeInterceptDepths = true;
    s.timeInterceptTimeDepths = true;
    s.grmDepths = true;
    s.anyTable = true;
    // Each kind of interpretation is requested twice, as depths and as time-depths, yet each
    // unavailable message must appear only once; the strings are matched exactly as printed.
    Print(s);
    EXPECT_EQ(graphics, 0);
    EXPECT_EQ(Messages("Time/Intercept interpretation not avaialable."), 1);
    EXPECT_EQ(Messages("(Time-) Depth section not avaialable."), 1);

    const std::vector<ReportText> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Title page: the name at x 3.5 in the base font (0.48 high) at 11.52, the count line one base
    // line lower at 11.52 - 0.48 = 11.04 in table height, and the footer at 0.1452.
    EXPECT_EQ(lines[0].text, "SALT FLATS LINE 3, SOUTH") << "the name is cut to 24 characters";
    EXPECT_NEAR(lines[0].x, 3.5f, 1e-5f);
    EXPECT_NEAR(lines[0].y, 11.52f, 1e-4f);
    EXPECT_NEAR(lines[0].height, 0.48f, 1e-4f);
    EXPECT_EQ(lines[1].text, "    2 Shots,    3 Geophones (Max)");
    EXPECT_NEAR(lines[1].y, 11.04f, 1e-4f);
    EXPECT_NEAR(lines[1].height, kH, 1e-4f);
    EXPECT_EQ(lines[2].text, "Prepared for Wexcombe Water");
    EXPECT_NEAR(lines[2].y, 0.1452f, 1e-4f);
}

TEST_F(PrintReports, SectionsComeInFixedOrderAfterOneBlankLine)
{
    // One time/intercept entry; a composite section without stations.
    timeIntercepts.ResultsValid = true;
    timeIntercepts.LayerCount = 1;
    timeIntercepts.RowCount = 1;
    // One row each, with LayerCount + 1 = 2 layer columns.
    for (FArray<float, 2>* a :
         {&timeIntercepts.POSFLAT, &timeIntercepts.VELFLAT, &timeIntercepts.TDEPTH, &timeIntercepts.DEPTH})
        a->Allocate(1, 2);
    section.DDVALID = true;
    PrintSelection s;
    s.graphic = true;
    s.grmDepths = s.grmTimeDepths = s.timeInterceptDepths = s.timeInterceptTimeDepths = true;
    s.dataListing = s.shotParameters = s.anyTable = true;
    Print(s);
    EXPECT_EQ(graphics, 1);
    const char* titles[] = {"REFRACTION SHOT PARAMETERS", "Observed Travel Times (msec)",
                            "VELOCITY AND TIME-DEPTHS FROM TIME/INTERCEPT ANALYSIS",
                            "VELOCITY AND DEPTHS FROM TIME/INTERCEPT ANALYSIS"};
    // Starts above any line on the page, so each title must lie lower than the one before it.
    float previous = 12;
    for (const char* t : titles) {
        const std::vector<ReportText> found = Find(t);
        ASSERT_EQ(found.size(), 1u) << t;
        EXPECT_LT(found[0].y, previous) << t;
        previous = found[0].y;
    }
    // After the title block at 10.776: the break's empty line, then the headings' own.
    EXPECT_NEAR(Find(titles[0])[0].y, 10.776f - 2 * kH, 1e-3f);
    EXPECT_TRUE(Find("GRM DEPTH SECTION VELOCITY ANALYSIS").empty())
        << "a section without stations prints nothing";
    // All four sections fit on a single report page, so there is one footer.
    EXPECT_EQ(Footers(), 1);
}

TEST_F(PrintReports, SectionWithFewerThanFiveLinesLeftStartsANewPage)
{
    // 30 shot rows leave the page at 1.536, 31 at 1.272, below five lines (1.32).
    for (const auto& [shots, page] : {std::pair{30, 1}, std::pair{31, 2}}) {
        // Restarts the recording each pass so that the titles and footers of the 30-shot run do
        // not mix with those of the 31-shot run.
        KitRecordingStart();
        spread = MakeSpread(std::vector<ShotSpec>(static_cast<std::size_t>(shots), ShotSpec{5, {5}, {1}}));
        PrintSelection s;
        s.shotParameters = s.dataListing = s.anyTable = true;
        Print(s);
        // Blocks of five shots; the first starts the section.
        const std::vector<ReportText> title = Find("Observed Travel Times (msec)");
        ASSERT_FALSE(title.empty());
        EXPECT_EQ(title[0].page, page) << shots;
        if (page == 2) {
            // On the new page the section's title takes the first line under the top line at
            // 11.34.
            EXPECT_NEAR(title[0].y, 11.34f - kH, 1e-3f);
        }
    }
}

// As a user would: the print dialog answered with a PDF file, every item printed.
TEST_F(PrintReports, EveryItemIntoOnePdf)
{
    // Skipped rather than failed on machines without the poppler tools.
    if (::access("/usr/bin/pdfinfo", X_OK) != 0 || ::access("/usr/bin/pdftotext", X_OK) != 0)
        GTEST_SKIP() << "pdfinfo and pdftotext are missing (Debian package poppler-utils)";
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("kestrail_report_" + std::to_string(::getpid()) + ".pdf");
    // Queues the file name as the answer to the print dialog opened by WHardcopyOptions; the query
    // must return 1 before printing goes on.
    KitQueueAnswer("print", pdf.string());
    WHardcopyOptions();
    ASSERT_EQ(WDialogQuery(4), 1);

    std::vector<float> offsets;
    std::vector<float> times;
    // 61 picks per shot, offsets 0 to 150 by 2.5 and times 0 to 24 by 0.4, enough to fill a second
    // report page; the last time appears as "24.00" in the text.
    for (int k = 0; k <= 60; ++k) {
        offsets.push_back(2.5f * static_cast<float>(k));
        times.push_back(0.4f * static_cast<float>(k));
    }
    spread = MakeSpread({{0, offsets, times}, {160, offsets, times}}, "PDF LINE");
    PrintSelection s;
    s.graphic = s.shotParameters = s.dataListing = s.anyTable = true;
    s.timeInterceptDepths = true; // no result: a message, nothing printed
    Print(s);
    IGrResetState("P");
    const int reportPages = Footers();
    // Two footers mean two report pages after the graphic.
    ASSERT_EQ(reportPages, 2);

    // Runs a command with stderr joined to stdout and reads all of its output in 4096-byte chunks
    // until fread returns 0; if popen fails the result is empty.
    auto run = [](const std::string& command) {
        std::string out;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while (pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            out.append(buffer.data(), n);
        if (pipe)
            ::pclose(pipe);
        return out;
    };
    // The first and last page options make pdfinfo list the size of each of the three pages.
    const std::string info = run("/usr/bin/pdfinfo -f 1 -l 3 " + pdf.string());
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << "the graphic and two report pages\n"
                                                                    << info;
    for (int page = 1; page <= 3; ++page) {
        const std::string label = "Page    " + std::to_string(page) + " size:";
        const std::size_t at = info.find(label);
        ASSERT_NE(at, std::string::npos) << info;
        double width = 0;
        double height = 0;
        ASSERT_EQ(std::sscanf(info.c_str() + at + label.size(), " %lf x %lf", &width, &height), 2) << info;
        // Only page 1, the graphic, may be wider than it is tall.
        EXPECT_EQ(width > height, page == 1) << "the graphic in landscape, the report in portrait\n" << info;
    }
    const std::string text = run("/usr/bin/pdftotext -layout " + pdf.string() + " -");
    for (const char* expected : {"PDF LINE", "REFRACTION SHOT PARAMETERS", "Observed Travel Times (msec)",
                                 "Left End", "Page 2", "Prepared for Wexcombe Water", "24.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    std::filesystem::remove(pdf);
}

} // namespace
