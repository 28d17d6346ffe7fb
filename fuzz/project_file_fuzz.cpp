// Fuzz target of the project file reader: each input is written to a scratch file and
// loaded into fresh project objects; a load that completes is saved again, so that the
// writer meets whatever a damaged file can leave in memory, and its model goes through
// the routines that trust the model's layout (body levels, crossing checks, the forward
// calculation). No input may crash, touch memory outside an array, or allocate far
// beyond the file's size.
//
// Seed with project files saved by the tests (tests/survey), run e.g.
//   fuzz_project_file -max_total_time=300 -rss_limit_mb=2048 corpus/project
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "model/forward_mrg.h"
#include "model/geometry_queries.h"
#include "model/model_layout.h"
#include "model/vertex_crossing.h"
#include "survey/project_file_io.h"

namespace {

std::string scratch;
std::string saved;
std::string savedName;

// Larger models than this are only loaded and saved: the level and crossing checks grow
// with the square of the vertex count.
constexpr int kMostVertices = 2000;

void RunModelRoutines(Spread& spread, LayeredModel& model, GraphFrame& frame)
{
    const int vertices = model.NBOD > 0 ? model.IV2(model.NBOD) : 0;
    if (vertices <= kMostVertices) {
        bool changed = false;
        SetBodyLevels(model, changed);
        for (int v = 0; v <= vertices + 1; ++v)
            CheckVertexCrossing(model, v, 0);
    }
    ForwardMRG(spread, model, frame, false, false, false);
}

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;

    ProjectData project;
    ProjectFileServices services;
    services.checkModelLayout = ModelLayoutFault;
    std::string path = scratch, lastFile;
    const ProjectFileOutcome outcome = ProjectFileIO(project, "LOAD", path, lastFile, services);
    if (outcome == ProjectFileOutcome::Ok) {
        RunModelRoutines(project.spread, project.model, project.modelFrame);
        path = saved;
        project.spread.projectName = savedName; // so that SAVE writes to that path
        ProjectFileIO(project, "SAVE", path, lastFile, services);
    }
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = FuzzScratchName("project", ".KVQ");
    savedName = "FUZZ" + std::to_string(::getpid());
    saved = "/tmp/" + savedName + ".KVQ";
    const int result = RunFuzzerInKit(argc, argv, ReadOne, scratch);
    std::remove(saved.c_str());
    return result;
}
