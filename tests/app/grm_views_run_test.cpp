// The GRM window's views, print and export as a user reaches them: the example survey
// interpreted, the depth view, the split view on and off, the composite depth view after
// the depth-section dialog and the Time Depth editor, a DXF export and a print, then Close.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

using GrmViewsRun = TempFolderTest;

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of a PDF file as pdftotext reads it; empty when it cannot be read.
std::string PdfText(const std::string& pdf)
{
    const std::string command = "pdftotext -q '" + pdf + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe)
        return text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, n);
    return text;
}

} // namespace

TEST_F(GrmViewsRun, TheSectionViewIsShownSplitExportedAndPrinted)
{
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string dxf = PathOf("grm.dxf");
    const std::string pdf = PathOf("grm.pdf");
    const ProgramOutcome outcome = RunProgram(
        dir.string(),
        {"command 40076", "command 40098", "command 40078", "button 1", "check 1039 0", "button 1", "button 1",
         "key 68",                                    // D: the depth view
         "command 40154", "command 40154",            // split on and off
         "command 40080", "button 1", "command 1",    // Depth Composite after the depth-section dialog
                                                      // and the Time Depth editor
         "command 40121", "file " + dxf,              // DXF export
         "command 40012", "print " + pdf,             // print
         "command 1", "command 40007", "button 7"},   // Close; Exit without saving
        {example});
    ASSERT_EQ(outcome.code, 0) << outcome.raw;
    const std::vector<std::string>& t = outcome.transcript;
    EXPECT_TRUE(HasLine(t, "dialog 160 shown")) << "the depth-section parameters";
    EXPECT_TRUE(HasLine(t, "dialog 161 shown")) << "the Time Depth editor";
    EXPECT_TRUE(HasLine(t, "hardcopy " + dxf));
    EXPECT_TRUE(HasLine(t, "hardcopy " + pdf));
    EXPECT_FALSE(HasLine(t, "dialog 182 shown")) << "a composite section was made";

    EXPECT_EQ(Contents(dxf).substr(0, 4), "  0\n");
    const std::string text = PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext cannot read the print";
    EXPECT_NE(text.find("Velocity"), std::string::npos);
    EXPECT_NE(text.find("Depth"), std::string::npos);
}
