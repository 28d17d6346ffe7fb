// The settings file: its layout, the round trip, and how the reader copes with files it
// did not write itself.
#include "shell/settings_file.h"
#include "shell/window_registry.h"

#include "settings_fixture.h"

#include "kit/kit_testing.h"

#include <filesystem>
#include <vector>

namespace {

// Fits text to exactly width characters, so the expected file can hold fixed-width fields. Shorter
// text is filled out with blanks, so Pad("LINE1", 32) is "LINE1" and 27 blanks. Longer text is cut
// off at width.
std::string Pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Holds the four things that ReadSettings and WriteSettings share. One instance writes, and a
// fresh one reads the same file back, so every value a test checks must have passed through the
// file.
struct Records {
    // Starts as "untouched" so a test can tell whether the reader set it. A missing file leaves
    // this value, while an empty or keyless file sets it to "".
    std::string lastFile = "untouched";
    TRPARMS trparms;
    GRMParameters grm;
    ProgramSettings settings;

    // Gives the screen-based placements for a 1920 x 1080 screen, so the written defaults are
    // fixed numbers. Window X is 96 (5% of 1920), Window W is 1152 (60%) and Window H is 648 (60%
    // of 1080).
    Records() { SetScreenPlacements(settings.windows, 1920, 1080); }
    // Takes no path: the reader finds the fixture's settings file itself and puts its Last File
    // entry into lastFile.
    void Read() { ReadSettings(lastFile, trparms, grm, settings); }
    // The name given here is written as the [Files] Last File entry. It is not where the file
    // goes.
    void Write(const std::string& name) const { WriteSettings(trparms, grm, settings, name); }
};

// Searches the whole kit transcript for the reader's error text. A test that expects the error in
// one case clears the transcript first, so an earlier message cannot count.
bool ShowedReadError()
{
    for (const std::string& line : KitTranscriptLines())
        if (line.find("Read error IN Kestrail.INI") != std::string::npos)
            return true;
    return false;
}

} // namespace

// The file the built-in defaults give, line by line as the tables lay it out (a 1920 x
// 1080 screen for the screen-based placements).
TEST_F(SettingsFileTest, DefaultsWriteTheDocumentedLayout)
{
    // A default Records, with LINE1 as the last project. Each line below is what the writer puts
    // out.
    Records().Write("LINE1");
    // Sections are set apart by a line holding one blank, except before [Data Input]. Numbers are
    // right-aligned in fixed widths, such as "Dialog X=  343" with five places. Logicals are T or
    // F, Last File is padded to 32 and captions to 40. A Y of -1, as in Window Y, comes from the
    // screen-based placements.
    const std::vector<std::string> lines = {"[Directories]",
                                            "LastDir=" + dir.string(),
                                            " ",
                                            "[Windows]",
                                            "Dialog X=  343",
                                            "Dialog Y=  189",
                                            "Window X=   96",
                                            "Window Y=   -1",
                                            "Window W= 1152",
                                            "Window H=  648",
                                            "Window State=    1",
                                            "Ref Window X=   96",
                                            "Ref Window Y=   -1",
                                            "Ref Window W=  768",
                                            "Ref Window H=  432",
                                            "Ref Window State=    1",
                                            "Shot Window X=   96",
                                            "Shot Window Y=   -1",
                                            "Shot Window W=  768",
                                            "Shot Window H=  432",
                                            "Shot Window State=    1",
                                            "WSpect X=  342",
                                            "WSpect Y=  369",
                                            "WSpect W=  326",
                                            "WSpect H=  289",
                                            "WSpect State=    1",
                                            "WOutpt X=  677",
                                            "WOutpt Y=   14",
                                            "WOutpt W=  328",
                                            "WOutpt H=  649",
                                            "WOutpt State=    1",
                                            "WImpls X=  340",
                                            "WImpls Y=   13",
                                            "WImpls W=  323",
                                            "WImpls H=  147",
                                            "WImpls State=    1",
                                            "WInput X=    2",
                                            "WInput Y=   14",
                                            "WInput W=  329",
                                            "WInput H=  601",
                                            "WInput State=    1",
                                            "Pair Window X=   -1",
                                            "Pair Window Y=   -1",
                                            "Pair Window W=  300",
                                            "Pair Window H=  300",
                                            "Pair Window State=    1",
                                            "Port Window X=   -1",
                                            "Port Window Y=   -1",
                                            "Port Window W=  300",
                                            "Port Window H=  300",
                                            "Port Window State=    1",
                                            "Grid X=   -1",
                                            "Grid Y=   -1",
                                            "XY Window X=   -1",
                                            "XY Window Y=   -1",
                                            "XY Window W=  300",
                                            "XY Window H=  300",
                                            "XY Window State=    1",
                                            "XY Dialog X=  343",
                                            "XY Dialog Y=  189",
                                            "Split Window X=   96",
                                            "Split Window Y=   -1",
                                            "Split Window W=  768",
                                            "Split Window H=  432",
                                            "Split Window State=    1",
                                            "Diff Window X=   -1",
                                            "Diff Window Y=   -1",
                                            "Diff Window W=  300",
                                            "Diff Window H=  300",
                                            "Diff Window State=    1",
                                            "Diff Dialog X=  343",
                                            "Diff Dialog Y=  189",
                                            " ",
                                            "[Files]",
                                            "Last File=" + Pad("LINE1", 32),
                                            " ",
                                            "[Flags]",
                                            "LZOOM=F",
                                            "LRAYS=F",
                                            "LSTATS=T",
                                            "LARCS=F",
                                            "BOREH=F",
                                            "LEBars=F",
                                            "LFeet=F",
                                            "IAngle=    1",
                                            "LVLabels=F",
                                            "LViewMask=F",
                                            "LSplitWindow=F",
                                            "IMERGE= 1",
                                            "IDataDisplay= 4",
                                            "IModelDisplay= 3",
                                            "IDiffDisplay= 1",
                                            "Debug= 0",
                                            "LCFill=T",
                                            "LAYERS=F",
                                            "LPickWin=F",
                                            "Remove Delay=    0",
                                            "Window Gain=   1.000",
                                            "NWindowBy2=       50",
                                            " ",
                                            "[Properties]",
                                            "Trace Clip=  2.0",
                                            "Trace Overlap=  2.0",
                                            "AGC Length= 0.30",
                                            "Gain Method=    2",
                                            "Time Lines=    2",
                                            "Vertical Display=T",
                                            "Variable Area=T",
                                            "Plot Picks=T",
                                            "Trace Position=F",
                                            "Pixel Size=1.000",
                                            " ",
                                            "[Graphs]",
                                            "KGRID=    2",
                                            "KFAULT=   12",
                                            "KTRAC=    4",
                                            "KFBRK=    8",
                                            "KBACK=   15",
                                            "KELEV=    7",
                                            "KLABL=    7",
                                            "KSPEC=   11",
                                            "KBORE=    4",
                                            "KTVLT=    2    3    4    5    6    7    8    9   10   11",
                                            "CLTIME=" + Pad("Travel Time (ms)", 40),
                                            "CLDIST=" + Pad("Distance (m)", 40),
                                            "CLDEPTH=" + Pad("Depth (m)", 40),
                                            "CLTDEPTH=" + Pad("Time Depth (ms)", 40),
                                            "CLVELO=" + Pad("Velocity (m/sec)", 40),
                                            "CLELEV=" + Pad("Elevation (m)", 40),
                                            "CLTNUM=" + Pad("Trace Number", 40),
                                            "CLTDIFF=" + Pad("Time Difference (ms)", 40),
                                            " ",
                                            "[Filters]",
                                            "Freq1=  0.005000",
                                            "Freq2=  0.010000",
                                            "Freq3=  0.080000",
                                            "Freq4=  0.110000",
                                            "Freq5=  0.200000",
                                            "Freq6=  0.230000",
                                            "Freq7=  0.300000",
                                            "Freq8=  0.420000",
                                            "FSmooth=  0.100000",
                                            "LBlueToRed=F",
                                            "Velocity=    2000.0,     2000.0",
                                            "Widths=      0.25,       0.25",
                                            "Enhance=  0.000000,   0.000000",
                                            "VSmooth=  0.100000",
                                            "ArcAng=  90.0",
                                            "FillThick=  10.0",
                                            "ILight=  50",
                                            "ISatur= 100",
                                            " ",
                                            "[GRM Parameters]",
                                            "DAFIT=  4.500000",
                                            "TIFIT=  0.000000",
                                            "VAFIT=  4.500000",
                                            "VELMAX=       0.0",
                                            "PLOTTIME=250.000000",
                                            "MINDA= 3",
                                            "MINTI= 0",
                                            "MINVA= 8",
                                            "LPLOT=T",
                                            "LIGNV=F",
                                            "LWAIT=F",
                                            "ISHIFT= 0",
                                            "LAUTOCALC=F",
                                            "[Data Input]",
                                            "XTopo Column= 0",
                                            "ZTopo Column= 0",
                                            "NTopo Column= 0",
                                            "ETopo Column= 0",
                                            "Format Column= 1",
                                            "Shot Column= 1",
                                            "Pos Column= 2",
                                            "GP Column= 3",
                                            "Time Column= 4",
                                            "LExclude=F",
                                            "TBefore=  0.100000",
                                            "TAfter=  0.100000",
                                            "IGuidePick= 0",
                                            "LClearBreaks=F",
                                            "LOtherTT=F",
                                            "IGSPACE=     0"};
    // Every line ends in a single "\n", including the last, so the comparison also checks that no
    // CR is written.
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\n";
    // Compares the whole file byte for byte, so any change to a key, width, order or blank line
    // fails here.
    EXPECT_EQ(Contents(iniPath), expected);
    // No .INW file is left after the write. The writer's temporary file has been moved over the
    // settings file and not copied.
    EXPECT_FALSE(std::filesystem::exists(dir / "Kestrail.INW")) << "the temporary file took the file's place";
}

TEST_F(SettingsFileTest, EveryKeptValueSurvivesTheRoundTrip)
{
    Records out;
    // "Diff Dialog Y" is the last placement in [Windows]. Getting it back shows the reader went
    // through the whole block.
    out.settings.windows.differenceDialog.y = 777; // the last of the placements
    // Fields go in x, y, width, height, state order, as the checks of main below show.
    out.settings.windows.main = {10, 20, 800, 600, 2};
    out.settings.view.windowGain = 3.25f;
    out.settings.view.LZOOM = true;
    out.settings.view.removeDelay = true;
    // This is read back as 5, which ties kDataSlopeInterceptFits to the number 5 in the file.
    out.settings.view.IDataDisplay = kDataSlopeInterceptFits;
    out.settings.view.NWindowBy2 = 77;
    // KTVLT is indexed from 1. This writes 14 down to 5, the reverse of the default 2 to 11, so
    // values that come back in default order would fail.
    for (int i = 1; i <= 10; ++i)
        out.settings.colors.KTVLT(i) = 15 - i;
    // The caption starts with a blank to show that leading blanks of a caption survive the 40-wide
    // field.
    out.settings.captions.CLTIME = " Laufzeit (ms)";
    // Only the second of the two velocities changes. The first must come back as its default 2000,
    // so the pair is read by position.
    out.settings.fkFilter.Velocity(2) = 1234.5f;
    out.settings.fkFilter.Widths(1) = 0.75f;
    out.settings.sectionFill.ILight = 33;
    out.settings.importColumns.LExclude = true;
    out.settings.guidedPick.TAfter = 0.125f;
    // A negative value is written so the sign is known to fit in the six-wide IGSPACE field.
    out.settings.modelEstimation.IGSPACE = -1;
    out.trparms.clip = 3.5f;
    // The writer shows variableArea 0 as F. vertical is left at its default T, which comes back as
    // -1 in trparms.
    out.trparms.variableArea = 0;
    out.trparms.pixelSize = 2.125f;
    out.grm.VELMAX = 4500.5f;
    out.grm.LIGNV = true;
    out.grm.MINTI = 5;
    out.Write("LINE7");

    Records in;
    // Moves the current folder away so the check below can see Read change it back to the saved
    // LastDir.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    in.Read();
    EXPECT_EQ(in.lastFile, "LINE7");
    // Reading the [Directories] entry makes the reader change the process's current folder to the
    // fixture's dir.
    EXPECT_EQ(std::filesystem::current_path(), dir) << "the saved current folder";
    EXPECT_EQ(in.settings.windows.differenceDialog.y, 777);
    EXPECT_EQ(in.settings.windows.main.x, 10);
    EXPECT_EQ(in.settings.windows.main.height, 600);
    EXPECT_EQ(in.settings.windows.main.state, 2);
    EXPECT_FLOAT_EQ(in.settings.view.windowGain, 3.25f);
    EXPECT_TRUE(in.settings.view.LZOOM);
    EXPECT_TRUE(in.settings.view.removeDelay);
    // The constant set above comes back as the plain number 5.
    EXPECT_EQ(in.settings.view.IDataDisplay, 5);
    EXPECT_EQ(in.settings.view.NWindowBy2, 77);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(in.settings.colors.KTVLT(i), 15 - i) << i;
    EXPECT_EQ(in.settings.captions.CLTIME, " Laufzeit (ms)");
    // This is the untouched first velocity, and it still holds the default.
    EXPECT_FLOAT_EQ(in.settings.fkFilter.Velocity(1), 2000.0f);
    EXPECT_FLOAT_EQ(in.settings.fkFilter.Velocity(2), 1234.5f);
    EXPECT_FLOAT_EQ(in.settings.fkFilter.Widths(1), 0.75f);
    EXPECT_EQ(in.settings.sectionFill.ILight, 33);
    EXPECT_TRUE(in.settings.importColumns.LExclude);
    EXPECT_FLOAT_EQ(in.settings.guidedPick.TAfter, 0.125f);
    EXPECT_EQ(in.settings.modelEstimation.IGSPACE, -1);
    EXPECT_FLOAT_EQ(in.trparms.clip, 3.5f);
    EXPECT_EQ(in.trparms.variableArea, 0);
    // vertical was never set. Its written default T comes back as -1, the value that stands for T
    // in trparms.
    EXPECT_EQ(in.trparms.vertical, -1);
    EXPECT_FLOAT_EQ(in.trparms.pixelSize, 2.125f);
    EXPECT_FLOAT_EQ(in.grm.VELMAX, 4500.5f);
    EXPECT_TRUE(in.grm.LIGNV);
    EXPECT_EQ(in.grm.MINTI, 5);
    // A full round trip of the writer's own file must raise no read error.
    EXPECT_FALSE(ShowedReadError());
}

TEST_F(SettingsFileTest, ValuesComeBackRoundedToTheirFields)
{
    Records out;
    out.trparms.overlap = 1.26f;             // F5.1
    out.trparms.agcWindow = 0.333f;          // F5.2
    out.settings.view.windowGain = 1.23456f; // F8.3
    out.grm.DAFIT = 1.23456789f;             // F10.6
    out.Write("X");
    Records in;
    in.Read();
    EXPECT_FLOAT_EQ(in.trparms.overlap, 1.3f);
    EXPECT_FLOAT_EQ(in.trparms.agcWindow, 0.33f);
    EXPECT_FLOAT_EQ(in.settings.view.windowGain, 1.235f);
    EXPECT_FLOAT_EQ(in.grm.DAFIT, 1.234568f);
}

// Files written by hand or by older versions.
TEST_F(SettingsFileTest, ReadsFilesItDidNotWrite)
{
    {
        // Keys are found without their section header. Reading an existing file first sets
        // lastFile to "", and keys not in the file, such as LRAYS, keep their defaults.
        SCOPED_TRACE("a lone LZOOM line");
        WriteIni("LZOOM=T\n");
        Records r;
        r.Read();
        EXPECT_TRUE(r.settings.view.LZOOM);
        EXPECT_EQ(r.lastFile, "");
        EXPECT_FALSE(r.settings.view.LRAYS);
    }
    {
        SCOPED_TRACE("a [Windows] block cut short");
        // A key from another section ends [Windows] early without an error. Dialog X takes 100,
        // and Dialog Y keeps its default 189.
        WriteIni("[Windows]\nDialog X=  100\nLRAYS=T\n");
        Records r;
        r.Read();
        EXPECT_EQ(r.settings.windows.filterDialog.x, 100);
        EXPECT_EQ(r.settings.windows.filterDialog.y, 189);
        EXPECT_TRUE(r.settings.view.LRAYS);
    }
    {
        SCOPED_TRACE("two curve colours");
        // A shorter KTVLT list fills only the first entries. Entries 3 to 10 keep the defaults 4
        // to 11.
        WriteIni("KTVLT=    5    6\n");
        Records r;
        r.Read();
        EXPECT_EQ(r.settings.colors.KTVLT(1), 5);
        EXPECT_EQ(r.settings.colors.KTVLT(2), 6);
        EXPECT_EQ(r.settings.colors.KTVLT(3), 4);
        EXPECT_EQ(r.settings.colors.KTVLT(10), 11);
    }
    // The velocity pair is read whether or not it has padding, as long as a comma separates the
    // two.
    for (const char* velocities : {"Velocity=     300.0,      500.0\n", "Velocity=300.0,500.0\n"}) {
        SCOPED_TRACE(velocities);
        WriteIni(velocities);
        Records r;
        r.Read();
        EXPECT_FLOAT_EQ(r.settings.fkFilter.Velocity(1), 300.0f);
        EXPECT_FLOAT_EQ(r.settings.fkFilter.Velocity(2), 500.0f);
    }
    {
        SCOPED_TRACE("old forms: display 6, LAngle, rays and arcs colours, caption with a leading blank");
        // Older forms are still read. Display 6 comes back as 4, the written default, and LAngle=F
        // gives IAngle 2. KRAYS and KARCS, which the writer does not write, are taken. The
        // caption's leading blank is kept.
        WriteIni("IDataDisplay= 6\nLAngle=F\nKRAYS=    3\nKARCS=    9\nCLDIST= Abstand (m)\n");
        Records r;
        r.Read();
        EXPECT_EQ(r.settings.view.IDataDisplay, 4);
        EXPECT_EQ(r.settings.view.IAngle, 2);
        EXPECT_EQ(r.settings.colors.KRAYS, 3);
        EXPECT_EQ(r.settings.colors.KARCS, 9);
        EXPECT_EQ(r.settings.captions.CLDIST, " Abstand (m)");
    }
    {
        SCOPED_TRACE("a file copied from Windows, with CR LF ends");
        // The reader drops the CR at each line end. It also trims the blanks padding Last File, so
        // "LINE1" comes back without its 27 blanks.
        WriteIni("[Files]\r\nLast File=LINE1                           \r\nLFeet=T\r\n");
        Records r;
        r.Read();
        EXPECT_EQ(r.lastFile, "LINE1");
        EXPECT_TRUE(r.settings.view.LFeet);
    }
    {
        SCOPED_TRACE("an indented key");
        // Blanks before a key are skipped.
        WriteIni("   LSTATS=F\n");
        Records r;
        r.Read();
        EXPECT_FALSE(r.settings.view.LSTATS);
    }
    {
        SCOPED_TRACE("an empty file");
        // An empty file is no error. It still sets lastFile to "", unlike a missing file.
        WriteIni("");
        Records r;
        r.Read();
        EXPECT_EQ(r.lastFile, "");
        EXPECT_FALSE(ShowedReadError());
    }
}

// Each case has a good line, then a bad value or early end, then LARCS=T. The reader stops at the
// fault: LRAYS is set, LARCS is never reached, and a bad field keeps its default.
TEST_F(SettingsFileTest, BadValueStopsReadingWithTheMessage)
{
    struct Case {
        const char* text;
        const char* why;
    };
    // KGRID=16 is refused while 15, KBACK's default, is written. NWindowBy2 of 0 is refused. A
    // file that ends right after [Directories], or inside [Windows], is an error, though a
    // [Windows] block cut short by another key is not.
    for (const Case& c : {Case{"LRAYS=T\nLZOOM=X\nLARCS=T\n", "a letter that is no logical"},
                          Case{"LRAYS=T\nKGRID=   16\nLARCS=T\n", "a colour outside the palette"},
                          Case{"LRAYS=T\nNWindowBy2=        0\nLARCS=T\n", "a pick window without samples"},
                          Case{"LRAYS=T\nTrace Clip=abc\nLARCS=T\n", "a real that does not read"},
                          Case{"LRAYS=T\n[Windows]\nDialog X=  100\n", "the file ends inside [Windows]"},
                          Case{"LRAYS=T\n[Directories]\n", "the file ends after [Directories]"}}) {
        SCOPED_TRACE(c.why);
        // Clears the transcript so only this case's message is found.
        KitTranscriptClear();
        WriteIni(c.text);
        Records r;
        r.Read();
        EXPECT_TRUE(ShowedReadError());
        EXPECT_TRUE(r.settings.view.LRAYS) << "read before the error";
        EXPECT_FALSE(r.settings.view.LARCS) << "after the error";
        // The refused KGRID and NWindowBy2 keep their defaults of 2 and 50, so the bad value was
        // not stored.
        EXPECT_EQ(r.settings.colors.KGRID, 2);
        EXPECT_EQ(r.settings.view.NWindowBy2, 50);
    }
}

TEST_F(SettingsFileTest, MissingFileKeepsEverything)
{
    // Nothing is written to the fixture's folder, so there is no settings file to read.
    Records r;
    r.settings.view.LZOOM = true;
    r.Read();
    // With no file, even lastFile stays as it was, and so does LZOOM, which was set before the
    // read.
    EXPECT_EQ(r.lastFile, "untouched");
    EXPECT_TRUE(r.settings.view.LZOOM);
    EXPECT_FALSE(ShowedReadError());
}

// A write that was cut off before the temporary file took the settings file's place.
TEST_F(SettingsFileTest, ReadsTheTemporaryFileWhenTheFileIsMissing)
{
    // Only the temporary file exists. The reader takes it in place of the settings file it was
    // meant to replace.
    std::ofstream(dir / "Kestrail.INW") << "LEBars=T\n";
    Records r;
    r.Read();
    EXPECT_TRUE(r.settings.view.LEBars);
}

// In a shared folder another user's temporary file would hand over their values and their
// last project as the user's own.
TEST_F(SettingsFileTest, AnotherUsersTemporaryFileIsNotRead)
{
    // Giving a file to another user takes root, so other users skip this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the temporary file to another user (uid 61002)";
    const std::filesystem::path temporary = dir / "Kestrail.INW";
    // The temporary file holds a last project and a flag. Neither may be taken once the file
    // belongs to another user.
    std::ofstream(temporary) << "[Files]\nLast File=/shared/theirs.kvq\nLEBars=T\n";
    // lchown changes the owner of the file itself and does not follow a link.
    ASSERT_EQ(::lchown(temporary.c_str(), 61002, 61002), 0);
    Records r;
    r.Read();
    // The refused file leaves lastFile as "untouched", the same as if no file were found.
    EXPECT_EQ(r.lastFile, "untouched");
    EXPECT_FALSE(r.settings.view.LEBars);
}

// A link at the temporary name is no file the writer made: it would remove it.
TEST_F(SettingsFileTest, TemporaryFileThatIsALinkIsNotRead)
{
    std::ofstream(dir / "elsewhere.txt") << "LEBars=T\n";
    // The temporary name is a link to a file that would set LEBars. The reader must not follow it.
    std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "Kestrail.INW");
    Records r;
    r.Read();
    EXPECT_FALSE(r.settings.view.LEBars);
}

// A settings file that is a link the user may follow: the writer makes its temporary file
// beside the file the link names, and that is where a cut write left it.
TEST_F(SettingsFileTest, ReadsTheTemporaryFileBesideTheFileALinkNames)
{
    // The settings name is made a link to kept/Mine.INI, which does not exist, as after a cut
    // write.
    std::filesystem::create_directory(dir / "kept");
    std::filesystem::create_symlink(dir / "kept" / "Mine.INI", iniPath);
    // The temporary name comes from the link's target: Mine.INI becomes Mine.INW in the same
    // folder.
    std::ofstream(dir / "kept" / "Mine.INW") << "LEBars=T\n";
    // A temporary file at the link's own name is a decoy. It must not be read, which the LZOOM
    // check shows.
    std::ofstream(dir / "Kestrail.INW") << "LZOOM=T\n";
    Records r;
    r.Read();
    EXPECT_TRUE(r.settings.view.LEBars);
    EXPECT_FALSE(r.settings.view.LZOOM) << "the name beside the link is not the writer's";
}

// Another user's settings link in a folder everyone may write: the writer does not follow
// it, and no temporary file is read, neither beside the link nor where it points.
TEST_F(SettingsFileTest, NoTemporaryFileIsReadThroughALinkTheWriterRefuses)
{
    // Root is needed to give the link to another user. Others skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the settings link to another user (uid 61002)";
    // Makes dir writable by everyone with the sticky bit set, so another user's link there is not
    // followed.
    std::filesystem::permissions(dir, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::create_directory(dir / "kept");
    std::filesystem::create_symlink(dir / "kept" / "Mine.INI", iniPath);
    // lchown gives the link itself to the other user. Its target is left alone.
    ASSERT_EQ(::lchown(iniPath.c_str(), 61002, 61002), 0);
    std::ofstream(dir / "kept" / "Mine.INW") << "LEBars=T\n";
    std::ofstream(dir / "Kestrail.INW") << "LZOOM=T\n";
    Records r;
    r.Read();
    // Neither the temporary file beside the link's target nor the one at the link's own name may
    // be read.
    EXPECT_FALSE(r.settings.view.LEBars);
    EXPECT_FALSE(r.settings.view.LZOOM);
}

// The temporary file cannot be made (a folder stands in its way, which stops root as
// well): nothing is written and the old file stays.
TEST_F(SettingsFileTest, UnwritableTemporaryKeepsTheOldFile)
{
    // An old settings file that the failed write must leave as it is.
    WriteIni("LZOOM=T\n");
    // A folder at the temporary name makes the temporary file impossible to create, even for root.
    std::filesystem::create_directory(dir / "Kestrail.INW");
    Records().Write("LINE1");
    // The settings file is unchanged, so the writer did not fall back to writing over it directly.
    EXPECT_EQ(Contents(iniPath), "LZOOM=T\n");
}

TEST(SettingsTemporaryName, ReplacesOnlyTheExtension)
{
    // The extension is replaced with .INW.
    EXPECT_EQ(SettingsTemporaryName("/home/a/.config/Soldanet/Kestrail.INI"),
              "/home/a/.config/Soldanet/Kestrail.INW");
    // A lowercase .ini is also replaced with .INW. The dots in the folder name "my.INIs" are left
    // alone.
    EXPECT_EQ(SettingsTemporaryName("/tmp/my.INIs/test.ini"), "/tmp/my.INIs/test.INW");
    // A name with no extension gets .INW added.
    EXPECT_EQ(SettingsTemporaryName("/tmp/settings"), "/tmp/settings.INW");
}

TEST(SetScreenPlacements, SharesOfA1920By1080Screen)
{
    WindowRegistry w;
    // Placements are shares of the screen given. These are the numbers that Records' constructor
    // gives the written defaults.
    SetScreenPlacements(w, 1920, 1080);
    EXPECT_EQ(w.main.x, 96);
    EXPECT_EQ(w.main.y, -1);
    EXPECT_EQ(w.main.width, 1152);
    EXPECT_EQ(w.main.height, 648);
    // The shot, refraction and split windows share one placement: 96 across, 768 by 432 (40% of
    // each side), state 1.
    for (const WindowPlacement* child : {&w.shot, &w.refraction, &w.split}) {
        EXPECT_EQ(child->x, 96);
        EXPECT_EQ(child->width, 768);
        EXPECT_EQ(child->height, 432);
        EXPECT_EQ(child->state, 1);
    }
}

// The last project is kept as its full path, however long and in whatever language.
TEST_F(SettingsFileTest, LastProjectKeepsItsFullPath)
{
    // The path runs well past the 32 places Last File is padded to and has non-ASCII letters. The
    // whole path must come back.
    const std::string path = "/data/Überprüfung der Linie 7 am Nordhang, zweite Messung/linie 7.kvq";
    Records out;
    out.Write(path);
    Records in;
    in.Read();
    EXPECT_EQ(in.lastFile, path);
}

// A line far longer than any setting is skipped with one short message naming its key;
// the rest of the file is read.
TEST_F(SettingsFileTest, OverlongLinesAreSkippedWithOneShortMessage)
{
    // Each of the two lines is ten million characters, far beyond any setting.
    const std::string huge(10'000'000, 'x');
    // The two long lines sit between two good flags, so a single check shows reading goes on both
    // before and after them.
    WriteIni("LRAYS=T\nCLDIST=" + huge + "\nCLTIME=" + huge + "\nLARCS=T\n");
    KitTranscriptClear();
    Records r;
    r.Read();
    EXPECT_TRUE(r.settings.view.LRAYS);
    EXPECT_TRUE(r.settings.view.LARCS) << "read after the long lines";
    // Takes only the transcript lines the kit marks as shown messages.
    std::vector<std::string> messages;
    for (const std::string& line : KitTranscriptLines())
        if (line.rfind("message ", 0) == 0)
            messages.push_back(line);
    // One message covers both skipped lines: it counts "2 lines" and names the first key, CLDIST.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("2 lines"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("CLDIST"), std::string::npos) << messages[0];
    // The message stays short and does not carry the long values.
    EXPECT_LT(messages[0].size(), 200u);
}

// Placements from the settings file fit the screen: sizes are cut to it, nonsense sizes
// and windows wholly off the screen go back to their defaults.
TEST(WindowPlacements, FitTheScreen)
{
    WindowRegistry defaults;
    // The defaults that placements fall back to. Their main window is 96, -1, 1152 by 648.
    SetScreenPlacements(defaults, 1920, 1080);
    struct Case {
        const char* what;
        // stored is what the file held and fitted is what must be left after fitting.
        WindowPlacement stored, fitted;
    } cases[] = {
        {"on the screen", {50, 40, 700, 500, 1}, {50, 40, 700, 500, 1}},
        {"larger than the screen", {0, 0, 100000, 100000, 1}, {0, 0, 1920, 1080, 1}},
        {"negative size", {50, 40, -5, -7000, 1}, {50, 40, 1152, 648, 1}},
        {"right of the screen", {5000, 40, 700, 500, 1}, {96, -1, 700, 500, 1}},
        {"above the screen", {50, -900, 700, 500, 1}, {96, -1, 700, 500, 1}},
        {"partly off the screen", {1800, 1000, 700, 500, 1}, {1800, 1000, 700, 500, 1}},
        {"place left to the kit", {-1, -1, 700, 500, 1}, {-1, -1, 700, 500, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults, with only main and the filter dialog set from the
        // case.
        WindowRegistry w = defaults;
        w.main = c.stored;
        // The filter dialog holds only a position and gets main's stored one. It should be kept
        // exactly when main's position is kept.
        w.filterDialog = {c.stored.x, c.stored.y};
        // For example, a size of 100000 is cut to 1920 by 1080 and a negative size goes back to
        // 1152 by 648, keeping the position. An x of 5000 or a y of -900 puts the window wholly
        // off the screen, so it goes back to 96, -1 and keeps its size. A window only partly off,
        // or at -1, -1, is kept.
        FitPlacementsToScreen(w, defaults, 1920, 1080);
        EXPECT_EQ(w.main.x, c.fitted.x);
        EXPECT_EQ(w.main.y, c.fitted.y);
        EXPECT_EQ(w.main.width, c.fitted.width);
        EXPECT_EQ(w.main.height, c.fitted.height);
        // The dialog's position follows main's: kept when main's x and y are kept, otherwise back
        // to the default.
        const bool dialogKept = c.stored.x == c.fitted.x && c.stored.y == c.fitted.y;
        EXPECT_EQ(w.filterDialog.x, dialogKept ? c.stored.x : defaults.filterDialog.x);
    }
}
