// The example survey under examples/, which the README's run command opens: the
// synthetic survey with its stations and frames fitted to it and the earth it was made
// from as the model (one body, 2000 m/s below elevation 92 under 500 m/s), written by the
// program's own project writer.
// Run with KESTRAIL_WRITE_EXAMPLE=1 to write it anew after a change of the survey or the format.
#include "settings_fixture.h"
#include "synthetic_survey.h"

#include "model/model_fixture.h"
#include "model/station_table.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"

#include <cstdlib>
#include <filesystem>

using ExampleSurvey = SettingsFileTest;

TEST_F(ExampleSurvey, BundledFileIsTheSyntheticSurvey)
{
    MainState state;
    MakeSyntheticSurvey(state.project.spread, "example");
    // As a new spread gets them: stations and frames fitted to the picks.
    int status = 0;
    LayeredModel& model = state.project.model;
    BuildStationTable(state.project.spread, model, true, status);
    std::vector<float> stations;
    for (int i = 1; i <= model.NTOPO; ++i)
        stations.push_back(model.XTOPO(i));
    LayeredModel earth = MakeLayeredModel(stations, {Flat(stations, 92)}, 500, {2000});
    earth.NTOPO = model.NTOPO;
    earth.XTOPO = std::move(model.XTOPO);
    earth.ZTOPO = std::move(model.ZTOPO);
    earth.XEAST = std::move(model.XEAST);
    earth.YNORTH = std::move(model.YNORTH);
    model = std::move(earth);
    RescaleMainFrames(state);
    state.ProjectPath = (dir / "example.kvq").string();
    ASSERT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);
    const std::filesystem::path bundled =
        std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq";
    if (const char* write = std::getenv("KESTRAIL_WRITE_EXAMPLE"); write && std::string(write) == "1")
        std::filesystem::copy_file(dir / "example.kvq", bundled,
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Contents(bundled.string()), Contents(state.ProjectPath));
}
