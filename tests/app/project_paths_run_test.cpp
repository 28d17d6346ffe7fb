// Where a project finds its files, in sessions of the real program on copies of the field
// example: a Save As into another folder keeps the survey's records, a "../" path under a
// linked folder is read where the system reads it, a project opened or saved through a link
// reads and names its records from the folder of the file the link names, records in a
// folder deeper than 256 bytes are read and a spread made from them is saved beside them,
// a name cut to 32 bytes on a blank still names the project's own file, a missing record
// is named with the path searched, and records stored by full paths that are gone are
// found beside the project file, also through a link.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/command_table.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "survey/project_file_io.h"
#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"
#include "trace_file_read.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Command(int id, int window = 0)
{
    return "command " + std::to_string(id) + (window > 0 ? " " + std::to_string(window) : "");
}

// The example's records (and, with project, its project file under that name) in a folder.
fs::path CopyExample(const fs::path& to, const std::string& project = kProject)
{
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat")
            fs::copy_file(entry.path(), to / entry.path().filename());
    if (!project.empty())
        fs::copy_file(kExample / kProject, to / project);
    return to / project;
}

// A folder below from so deep that the full path of a record in it passes 290 bytes.
fs::path DeepFolder(const fs::path& from)
{
    fs::path deep = from;
    while ((deep / "1.dat").string().size() <= 290)
        deep /= std::string(60, 'p');
    return deep;
}

// A project as its file holds it, read without the program around it.
ProjectData LoadProject(const fs::path& file)
{
    ProjectData project;
    std::string path = file.string(), last;
    EXPECT_EQ(ProjectFileIO(project, "LOAD", path, last, ProjectFileServices{}), ProjectFileOutcome::Ok)
        << path;
    return project;
}

std::string StoredPath(const SpreadShot& shot)
{
    return shot.tracePath.substr(0, shot.tracePath.find_last_not_of(' ') + 1);
}

// Shot 1 as Pick Breaks opens it in a session of its own started in folder work: its
// samples, trace by trace.
std::vector<float> ShotOneSamples(const fs::path& project, const fs::path& work, const std::string& ini)
{
    fs::create_directories(work);
    const fs::path previous = fs::current_path();
    fs::current_path(work);
    MainState state;
    const bool laidOut = LayOutProject(state, project.string(), ini);
    fs::current_path(work); // the settings reader moves it
    std::vector<float> samples;
    if (laidOut) {
        RunCommand(state, kCmdPickBreaks, 0);
        const TraceRecord& r = state.shot.CurrentShotTraces;
        EXPECT_EQ(r.NTRACE, 24);
        EXPECT_EQ(r.NSAMP, 4000);
        for (int t = 1; t <= r.NTRACE; ++t)
            for (int s = 1; s <= r.NSAMP; ++s)
                samples.push_back(r.TRACES(s, t));
    }
    fs::current_path(previous);
    EXPECT_FALSE(HasLineStarting(KitTranscriptLines(), "message ")) << project;
    KitTestReset();
    return samples;
}

// A session that opens shot 1 in the shot window and leaves it, then ends.
std::vector<std::string> OpeningShotOne(std::vector<std::string> before = {})
{
    for (const std::string& line : {Command(kCmdPickBreaks), Command(kCmdCancel, 1), Command(kCmdExit)})
        before.push_back(line);
    return before;
}

// Shot 1 was read: the shot window came up and nothing was reported missing.
void ExpectShotOneOpened(const ProgramOutcome& run)
{
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLineStarting(run.transcript, "title 1 ")) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
}

using ProjectPathsRun = TempFolderTest;

} // namespace

// Paths "../data/N.dat" of a project in a linked folder are read where the link leads: the
// record found is the one the same project finds from its real folder, not one placed
// where the text of the path points.
TEST_F(ProjectPathsRun, DotDotUnderALinkedFolderFollowsTheLink)
{
    const fs::path real = dir / "real";
    CopyExample(real / "data", "");
    fs::create_directories(real / "project");
    ProjectData project = LoadProject(kExample / kProject);
    for (int s = 1; s <= project.spread.shotCount; ++s) {
        SpreadShot& shot = project.spread.shots(s);
        shot.tracePath = "../data/" + fs::path(StoredPath(shot)).filename().string();
    }
    project.spread.projectName = "line";
    std::string path = (real / "project" / "line.kvq").string(), last;
    ASSERT_EQ(ProjectFileIO(project, "SAVE", path, last, ProjectFileServices{}), ProjectFileOutcome::Ok);
    fs::create_directory_symlink(real / "project", dir / "link");
    // Where the text of the path points from the link: another shot's record.
    fs::create_directories(dir / "data");
    fs::copy_file(kExample / "8.dat", dir / "data" / "1.dat");

    std::vector<std::string> pictures;
    for (const fs::path& opened : {real / "project" / "line.kvq", dir / "link" / "line.kvq"}) {
        const fs::path work = dir / ("work" + std::to_string(pictures.size()));
        fs::create_directories(work);
        pictures.push_back((work / "shot.png").string());
        const ProgramOutcome run = RunProgram(work.string(),
                                              {Command(kCmdPickBreaks), "snapshot 1 " + pictures.back(),
                                               Command(kCmdCancel, 1), Command(kCmdExit)},
                                              {opened.string()}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
    }
    PngImage fromReal, throughLink;
    ASSERT_TRUE(ReadPng(pictures[0], fromReal));
    ASSERT_TRUE(ReadPng(pictures[1], throughLink));
    EXPECT_TRUE(fromReal.width == throughLink.width && fromReal.height == throughLink.height &&
                fromReal.pixels == throughLink.pixels)
        << "shot 1 through the link shows another record";
}

// Save As into a third folder from a session started in a second: the records stay where
// they are and the saved copy names them, in this session and the next; a save into the
// project's own folder keeps every path as it stands.
TEST_F(ProjectPathsRun, SaveAsIntoAnotherFolderKeepsTheShotRecords)
{
    const fs::path original = CopyExample(dir / "line");
    const fs::path same = dir / "line" / "same.kvq";
    const fs::path saved = dir / "kept" / "copy.kvq";
    fs::create_directories(saved.parent_path());
    fs::create_directories(dir / "work");
    const ProgramOutcome run = RunProgram((dir / "work").string(),
                                          {Command(kCmdSaveAs), "file " + same.string(), Command(kCmdSaveAs),
                                           "file " + saved.string(), Command(kCmdPickBreaks),
                                           Command(kCmdCancel, 1), Command(kCmdExit)},
                                          {original.string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLineStarting(run.transcript, "title 1 ")) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
    EXPECT_EQ(Bytes(original), Bytes(kExample / kProject)) << "the original is not written";
    EXPECT_FALSE(fs::exists(dir / "kept" / "1.dat")) << "the records are not copied";

    const ProjectData inPlace = LoadProject(same);
    const ProjectData copy = LoadProject(saved);
    ASSERT_EQ(inPlace.spread.shotCount, 9);
    ASSERT_EQ(copy.spread.shotCount, 9);
    for (int s = 1; s <= 9; ++s) {
        const std::string stored = StoredPath(inPlace.spread.shots(s));
        EXPECT_EQ(stored.rfind("./", 0), 0u) << stored << ": the same folder keeps the path as it stands";
        EXPECT_EQ(StoredPath(copy.spread.shots(s)), (dir / "line" / stored.substr(2)).string());
    }

    // The next session opens the saved copy's shots.
    const ProgramOutcome next = RunProgram(
        (dir / "work").string(), {Command(kCmdPickBreaks), Command(kCmdCancel, 1), Command(kCmdExit)},
        {saved.string()}, true);
    ASSERT_EQ(next.code, 0) << next.raw;
    EXPECT_TRUE(HasLineStarting(next.transcript, "title 1 ")) << next.raw;
    EXPECT_FALSE(HasLineStarting(next.transcript, "message ")) << next.raw;
}

// A copy opened from another working folder and saved as another name in a third: a new
// session opens shot 1 of the saved copy with the original's 24 traces of 4000 samples.
TEST_F(ProjectPathsRun, ASavedCopyOpensTheSameShotInANewSession)
{
    const fs::path original = CopyExample(dir / "copied line");
    const fs::path saved = dir / "third" / "renamed line.kvq";
    fs::create_directories(saved.parent_path());
    fs::create_directories(dir / "second");
    const ProgramOutcome run = RunProgram((dir / "second").string(),
                                          {Command(kCmdSaveAs), "file " + saved.string(), Command(kCmdExit)},
                                          {original.string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    ASSERT_TRUE(fs::exists(saved)) << run.raw;

    const std::vector<float> expected = ShotOneSamples(original, dir / "fourth", PathOf("first.INI"));
    const std::vector<float> opened = ShotOneSamples(saved, dir / "fifth", PathOf("second.INI"));
    ASSERT_EQ(expected.size(), 24u * 4000u);
    EXPECT_TRUE(opened == expected) << "the saved copy's shot 1 is the original's record";
}

// "Seismic refraction line 4 - day 2" cut to 32 bytes ends on a blank. Save writes the
// opened file: no file of the cut name is made in the working folder, and one already
// there (another project) is neither written nor a reason to ask for a file.
TEST_F(ProjectPathsRun, SaveWritesTheOpenedFileWhoseCutNameEndsOnABlank)
{
    const fs::path own = CopyExample(dir / "line", "Seismic refraction line 4 - day 2.kvq");
    const fs::path work = dir / "work";
    const fs::path cut = work / "Seismic refraction line 4 - day.KVQ";
    fs::create_directories(work);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "another project under the cut name" : "no file under the cut name");
        if (beside)
            fs::copy_file(kExample / kProject, cut, fs::copy_options::overwrite_existing);
        fs::last_write_time(own, longAgo);
        const ProgramOutcome run =
            RunProgram(work.string(), {Command(kCmdSave), Command(kCmdExit)}, {own.string()}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "file-dialog ")) << run.raw;
        EXPECT_GT(fs::last_write_time(own), longAgo) << "the opened file is saved";
        EXPECT_EQ(fs::exists(cut), beside);
        if (beside) {
            EXPECT_EQ(Bytes(cut), Bytes(kExample / kProject));
        }
    }
}

// A record missing from the project's folder is named as stored and with the full path
// that was searched.
TEST_F(ProjectPathsRun, AMissingRecordIsNamedWithThePathSearched)
{
    const fs::path line = dir / "line";
    fs::create_directories(line);
    fs::copy_file(kExample / kProject, line / kProject);
    fs::create_directories(dir / "work");
    const ProgramOutcome run =
        RunProgram((dir / "work").string(), {Command(kCmdPickBreaks), Command(kCmdExit)},
                   {(line / kProject).string()}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(
        HasLineContaining(run.transcript, "File \"./1.dat\" not found at \"" + (line / "1.dat").string() +
                                              "\". It may have been deleted or moved.\\n\\nUse File/Find "
                                              "Shot Records to redirect input"))
        << run.raw;
}

// A project named through a link (a chain of two, relative, into another folder) is read
// from the folder of the file the link names, the folder its records lie in, whichever way
// it is opened: on the command line, with File > Open, at start-up from the full path the
// settings remember, and at start-up from a bare name in the remembered folder.
TEST_F(ProjectPathsRun, AProjectOpenedThroughALinkReadsTheRecordsBesideTheFileItNames)
{
    const fs::path project = CopyExample(dir / "line");
    const fs::path links = dir / "lnk";
    const fs::path work = dir / "work";
    fs::create_directories(links);
    fs::create_directories(work);
    fs::create_symlink("../line/" + std::string(kProject), links / "p.kvq");
    fs::create_symlink("p.kvq", links / "chain.kvq");
    fs::create_symlink("chain.kvq", links / "LINE.KVQ");
    const fs::path settings = work / "Kestrail.INI";

    {
        SCOPED_TRACE("command line");
        fs::remove(settings);
        ExpectShotOneOpened(RunProgram(work.string(), OpeningShotOne(), {(links / "chain.kvq").string()}, true));
    }
    {
        SCOPED_TRACE("start-up from the remembered full path");
        ASSERT_NE(Bytes(settings).find("Last File=" + (links / "chain.kvq").string()), std::string::npos)
            << "the link's name is remembered";
        ExpectShotOneOpened(RunProgram(work.string(), OpeningShotOne(), {}, true));
    }
    {
        SCOPED_TRACE("File > Open");
        fs::remove(settings);
        ExpectShotOneOpened(RunProgram(
            work.string(), OpeningShotOne({Command(kCmdOpen), "file " + (links / "p.kvq").string()}), {}, true));
    }
    {
        SCOPED_TRACE("start-up from a bare name in the remembered folder");
        std::ofstream(settings) << "[Directories]\nLastDir=" << links.string() << "\n \n[Files]\nLast File=LINE\n";
        ExpectShotOneOpened(RunProgram(work.string(), OpeningShotOne(), {}, true));
    }
    EXPECT_EQ(Bytes(project), Bytes(kExample / kProject)) << "no session writes the project";
}

// A project whose records were stored by full paths that are gone (its folder was moved)
// finds them by their bare names beside the project file. Opened through a link from
// another folder, the current folder is the link's: the records beside the file the link
// names are still found, as when that file is opened itself.
TEST_F(ProjectPathsRun, StaleFullPathsAreFoundBesideTheFileALinkNames)
{
    const fs::path project = CopyExample(dir / "line");
    {
        ProjectData moved = LoadProject(project);
        ASSERT_EQ(moved.spread.shotCount, 9);
        for (int s = 1; s <= 9; ++s) {
            std::string& trace = moved.spread.shots(s).tracePath;
            trace = (dir / "gone" / "C1" / fs::path(StoredPath(moved.spread.shots(s))).filename()).string();
        }
        std::string path = project.string(), last;
        ASSERT_EQ(ProjectFileIO(moved, "SAVE", path, last, ProjectFileServices{}), ProjectFileOutcome::Ok);
        ASSERT_EQ(StoredPath(LoadProject(project).spread.shots(1)), (dir / "gone" / "C1" / "1.dat").string());
    }
    const fs::path links = dir / "lnk";
    const fs::path work = dir / "work";
    fs::create_directories(links);
    fs::create_directories(work);
    fs::create_symlink("../line/" + std::string(kProject), links / "p.kvq");
    const std::string link = (links / "p.kvq").string();
    const struct Case {
        const char* what;
        std::vector<std::string> script;
        std::vector<std::string> args;
    } cases[] = {
        {"File > Open of the file itself",
         OpeningShotOne({Command(kCmdOpen), "file " + project.string()}),
         {}},
        {"File > Open through the link", OpeningShotOne({Command(kCmdOpen), "file " + link}), {}},
        {"the link on the command line", OpeningShotOne(), {link}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(work / "Kestrail.INI");
        ExpectShotOneOpened(RunProgram(work.string(), c.script, c.args, true));
    }
}

// Save As onto a link writes the file the link names, with the paths of the records
// rewritten for that file's folder: a link beside the project naming a file in a folder
// without records gets full paths; a link elsewhere naming a file beside the records keeps
// "./N.dat" as it stands. A new session opens shot 1 of the saved file, by its own name and
// through the link.
TEST_F(ProjectPathsRun, SaveAsOntoALinkNamesTheRecordsFromTheFolderOfTheFileItNames)
{
    struct Case {
        const char* name;
        const char* link;   // made below dir, naming target
        const char* target; // below dir, a project there before the save
        bool keepsPaths;    // the target lies beside the records
    };
    const Case cases[] = {
        {"link beside the records, file elsewhere", "line/onto.kvq", "other/saved.kvq", false},
        {"link elsewhere, file beside the records", "lnk/onto.kvq", "line/saved.kvq", true},
    };
    const fs::path original = CopyExample(dir / "line");
    const ProjectData examples = LoadProject(original);
    const fs::path work = dir / "work";
    fs::create_directories(work);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = dir / c.link;
        const fs::path target = dir / c.target;
        fs::create_directories(link.parent_path());
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq", target,
                      fs::copy_options::overwrite_existing);
        fs::create_symlink(fs::relative(target, link.parent_path()), link);

        const ProgramOutcome run =
            RunProgram(work.string(), {Command(kCmdSaveAs), "file " + link.string(), Command(kCmdExit)},
                       {original.string()}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        EXPECT_EQ(Bytes(original), Bytes(kExample / kProject)) << "the original is not written";

        const ProjectData saved = LoadProject(target);
        ASSERT_EQ(saved.spread.shotCount, 9);
        for (int s = 1; s <= 9; ++s) {
            const std::string stored = StoredPath(examples.spread.shots(s)); // "./N.dat"
            EXPECT_EQ(StoredPath(saved.spread.shots(s)),
                      c.keepsPaths ? stored : (dir / "line" / stored.substr(2)).string());
        }
        for (const fs::path& opened : {target, link})
            ExpectShotOneOpened(RunProgram(work.string(), OpeningShotOne(), {opened.string()}, true));
    }
}

// The example in a folder so deep that the full path of each record passes 256 bytes (the
// stored paths stay "./N.dat"): shot 1 opens under its own name and is saved back into its
// file, and after the records move to a subfolder Find Shot Records with "./moved" finds
// them again.
TEST_F(ProjectPathsRun, RecordsInAFolderDeeperThan256BytesAreRead)
{
    const fs::path deep = DeepFolder(dir);
    const fs::path project = CopyExample(deep);
    ASSERT_GT((deep / "1.dat").string().size(), 290u);
    const fs::path work = dir / "work";
    fs::create_directories(work);
    const std::string before = Bytes(deep / "1.dat");

    const ProgramOutcome run = RunProgram(
        work.string(), {Command(kCmdPickBreaks), Command(kCmdSaveTraces, 1), Command(kCmdCancel, 1), Command(kCmdExit)},
        {project.string()}, true);
    ExpectShotOneOpened(run);
    EXPECT_TRUE(HasLine(run.transcript, "title 1 Soldanet Seismic Refraction Interpretation [1.dat]")) << run.raw;
    EXPECT_NE(Bytes(deep / "1.dat"), before) << "the shot is saved into its own file";
    EXPECT_EQ(ReadWholeTraceFile((deep / "1.dat").string()).NTRACE, 24);
    EXPECT_FALSE(fs::exists(work / "1.dat"));

    fs::create_directories(deep / "moved");
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat")
            fs::rename(deep / entry.path().filename(), deep / "moved" / entry.path().filename());
    const ProgramOutcome found = RunProgram(
        work.string(),
        OpeningShotOne({Command(kCmdFindShotRecords), "field " + std::to_string(PromptField::kIntegerValue) + " 1",
                        "button " + std::to_string(kButtonOk),
                        "field " + std::to_string(FindShotRecordsField::kNewPath) + " ./moved",
                        "radio " + std::to_string(FindShotRecordsField::kUseThisPathForAllFiles),
                        "button " + std::to_string(kButtonOk), Command(kCmdSave)}),
        {project.string()}, true);
    ExpectShotOneOpened(found);
    EXPECT_EQ(StoredPath(LoadProject(project).spread.shots(9)), "./moved/10.dat");
}

// Create Spread from records in a folder so deep that their full paths pass 256 bytes:
// Pick Breaks opens shot 1 by its whole path; Save As into a folder the records do not lie
// under is refused and writes no file; Save As beside them stores their paths relative to
// the project's folder, by which this session and the next open shot 1.
TEST_F(ProjectPathsRun, ASpreadOfRecordsDeeperThan256BytesIsSavedBesideThem)
{
    const fs::path deep = DeepFolder(dir);
    const fs::path records = deep / "records";
    CopyExample(records, "");
    const fs::path saved = deep / "line.kvq";
    const fs::path refused = dir / "elsewhere" / "line.kvq";
    fs::create_directories(refused.parent_path());
    const fs::path work = dir / "work";
    fs::create_directories(work);

    const std::vector<std::string> script = {Command(kCmdCreateSpread),
                                             "radio " + std::to_string(ImportExportField::kTraceDataFormats),
                                             "radio " + std::to_string(ImportExportField::kMeters),
                                             "button " + std::to_string(kButtonOk),
                                             "file " + (records / "1.dat").string() + "|" +
                                                 (records / "10.dat").string(),
                                             Command(kCmdPickBreaks),
                                             Command(kCmdCancel, 1),
                                             Command(kCmdSaveAs),
                                             "file " + refused.string(),
                                             Command(kCmdSaveAs),
                                             "file " + saved.string()};
    const ProgramOutcome run = RunProgram(work.string(), OpeningShotOne(script), {}, true);
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::string shotOne = "title 1 Soldanet Seismic Refraction Interpretation [1.dat]";
    EXPECT_EQ(LinesStarting(run.transcript, shotOne).size(), 2u) << "before the saves and after" << run.raw;
    const std::string refusal =
        "CANNOT SAVE PROJECT: THE TRACE FILE PATH OF SHOT 1 IS LONGER THAN 256 CHARACTERS: ";
    EXPECT_EQ(LinesStarting(run.transcript, "message ").size(), 1u) << run.raw;
    EXPECT_TRUE(HasLineContaining(run.transcript, refusal + (records / "1.dat").string())) << run.raw;
    EXPECT_TRUE(fs::is_empty(refused.parent_path())) << "the refused save writes no file";

    const ProjectData project = LoadProject(saved);
    ASSERT_EQ(project.spread.shotCount, 2);
    EXPECT_EQ(StoredPath(project.spread.shots(1)), "records/1.dat");
    EXPECT_EQ(StoredPath(project.spread.shots(2)), "records/10.dat");

    ExpectShotOneOpened(RunProgram(work.string(), OpeningShotOne(), {saved.string()}, true));
}
