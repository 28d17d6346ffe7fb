// Fuzz target of the project file and of what the program does with a project it has
// opened: each input is opened as File > Open opens it, into a started main window; a
// project that loads is drawn in every data and model display, its model goes through
// the routines that trust the model's layout (body levels, crossing checks, the forward
// calculation), its station table is built again, its frames are fitted to it and it is
// drawn once more, and then it is saved, so that the writer meets whatever a damaged file
// can leave in memory. The input's bytes choose where: mostly beside the opened file, now
// and then into another folder or through a link to a file in another folder, so that the
// rewriting of the shots' relative record paths is fuzzed too. No input may crash, hang,
// touch memory outside an array, or allocate far beyond the file's size.
//
// Seed with the example project (examples/) and project files saved by the tests, run e.g.
//   fuzz_project_file -max_total_time=600 -rss_limit_mb=2048 corpus/project
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "fuzz_file_main.h"

#include "kit/kit_testing.h"
#include "model/forward_mrg.h"
#include "model/geometry_queries.h"
#include "model/station_table.h"
#include "model/vertex_crossing.h"
#include "shell/file_commands.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"

namespace {

// The main window and its state live for the whole run, as in the program.
std::unique_ptr<MainState> state;

// Larger models than this are only loaded, drawn and saved: the level and crossing checks
// grow with the square of the vertex count.
constexpr int kMostVertices = 2000;

void RunModelRoutines(ProjectData& p)
{
    LayeredModel& model = p.model;
    const int vertices = model.NBOD > 0 ? model.IV2(model.NBOD) : 0;
    if (vertices <= kMostVertices) {
        bool changed = false;
        SetBodyLevels(model, changed);
        for (int v = 0; v <= vertices + 1; ++v)
            CheckVertexCrossing(model, v, 0);
    }
    ForwardMRG(p.spread, model, p.modelFrame, false, false, false);
}

// Every data display and every model display of the View menu, each once.
void DrawEveryDisplay(MainState& s)
{
    const int displays[][2] = {{kDataWithoutModel, kModelNone},
                               {kDataMeasured, kModel2D},
                               {kDataForwardFit, kModelGrmTimeDepth},
                               {kDataSlopeInterceptFits, kModelGrmDepth},
                               {kDataVelocity, kModelGrmElevation}};
    for (const auto& [data, model] : displays) {
        s.settings.view.IDataDisplay = data;
        s.settings.view.IModelDisplay = model;
        DrawMainDisplay(s);
    }
}

// Where a loaded project is saved.
enum class SaveRoute { Beside, OtherFolder, ThroughLink };

// Chosen by the input's bytes, so that the same input always takes the same route: half
// the inputs save beside the opened file, a quarter each go the other ways.
SaveRoute RouteOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned sum = 0;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c)
        sum += static_cast<unsigned char>(*c);
    switch (sum % 4) {
    case 2:
        return SaveRoute::OtherFolder;
    case 3:
        return SaveRoute::ThroughLink;
    default:
        return SaveRoute::Beside;
    }
}

// The file a save into another folder writes (the folder made once).
std::string OtherFolderFile()
{
    static const std::string file = [] {
        const std::filesystem::path other = FuzzScratchName("other", "");
        std::error_code ignored;
        std::filesystem::create_directories(other, ignored);
        return (other / "saved.KVQ").string();
    }();
    return file;
}

// A link in a third folder that names another file of that folder by a relative path
// (made once): the save writes the file and rewrites the record paths for its folder.
std::string LinkToOtherFolder()
{
    static const std::string link = [] {
        const std::filesystem::path folder = FuzzScratchName("link", "");
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::filesystem::path link = folder / "linked.KVQ";
        std::filesystem::create_symlink("../other/linked.KVQ", link, ignored);
        OtherFolderFile();
        return link.string();
    }();
    return link;
}

void SaveLoaded(MainState& s, SaveRoute route)
{
    if (route == SaveRoute::Beside) {
        s.ProjectPath = FuzzScratchName("saved", ".KVQ");
        s.project.spread.projectName = "saved";
        RunProjectFile(s, "SAVE");
        return;
    }
    // As File > Save As does: the file dialog names the file.
    KitQueueAnswer("file", route == SaveRoute::OtherFolder ? OtherFolderFile() : LinkToOtherFolder());
    RunProjectFile(s, "SAVEAS");
}

void ReadOne(const std::string& path, std::size_t)
{
    if (!state) {
        // The settings go to the scratch folder, never into the user's own.
        ::setenv("KESTRAIL_INI", FuzzScratchName("settings", ".INI").c_str(), 1);
        state = std::make_unique<MainState>();
        StartUp(*state);
    }
    MainState& s = *state;
    s.project = ProjectData{};
    s.app.DataLoaded = false;
    s.project.spread.saved = true; // nothing to save first
    s.ProjectPath.clear();

    KitQueueAnswer("file", path);
    OpenProject(s);
    if (s.app.DataLoaded) {
        DrawEveryDisplay(s);
        RunModelRoutines(s.project);
        int status = 0;
        BuildStationTable(s.project.spread, s.project.model, true, status);
        RescaleMainFrames(s);
        DrawEveryDisplay(s);
        SaveLoaded(s, RouteOf(path));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunFileFuzzer(argc, argv, "project", ".KVQ", ReadOne);
}
