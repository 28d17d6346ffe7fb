// The whole road to an inverted model on published field picks, through the built program:
// the picks imported as a flat travel-time file, the stations' elevations as topography,
// Estimate Model with two layers, layer assignment, reciprocal times and Invert Model.
// These earths are not two flat layers, so the figures are printed, not pinned: the run
// ends normally, the fit improves on the starting model and the refractor is the faster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/sgt_to_flat.h"
#include "program_run.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace {

class RealDataInversionRun : public TempFolderTest {};

constexpr char kRms[] = "status 0 3 RMS:";

double RmsOf(const std::string& line)
{
    return std::stod(line.substr(std::strlen(kRms)));
}

} // namespace

TEST_F(RealDataInversionRun, PublishedPicksFromEstimateToInvertedModel)
{
    const char* files[] = {"pygimli/koenigsee.sgt", "pygimli/jmulda-a0.sgt",
                           "refrapy/field_example_02/field_example_02.sgt"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string sgt = TestDataPath(file);
        const std::string flat = PathOf("picks.txt");
        {
            std::ofstream out(flat);
            out << SgtToFlat(sgt);
        }
        const std::string saved = PathOf("inverted.kvq");
        std::vector<std::string> script = {
            // Flat travel times: columns 1 to 4, times in seconds.
            "command 40055", "radio 1212", "button 1", "file " + flat, "field 1194 1", "field 1195 2",
            "field 1198 3", "field 1199 4", "radio 1315", "button 1",
            // The position list's elevations: position in column 1, elevation in column 2.
            "command 40093", "file " + sgt, "field 1240 1", "field 1239 2", "field 1334 0", "field 1335 0",
            "button 1",
            // Estimate Model: 2 layers, the proposed layers, both passes 10 iterations to 0.99.
            "command 40073", "field 1002 2", "button 1", "button 1"};
        for (int pass = 1; pass <= 2; ++pass)
            script.insert(script.end(), {"field 1021 10", "field 1022 0.99", "field 1024 0.01", "button 1"});
        script.insert(script.end(), {"command 40076", "command 40098", "command 40082", "command 40003",
                                     "file " + saved, "command 40007"});
        const ProgramOutcome outcome = RunProgram(dir.string(), script);
        ASSERT_EQ(outcome.code, 0) << outcome.raw.substr(outcome.raw.size() > 3000 ? outcome.raw.size() - 3000 : 0);
        const std::vector<std::string>& t = outcome.transcript;
        for (const std::string& line : t)
            if (line.rfind("message ", 0) == 0)
                EXPECT_EQ(line, "message Soldanet Library Message | ready to make layers again");

        // The starting model's fit: the first RMS shown once the estimate's layers are made.
        const auto made = std::find(t.begin(), t.end(), "dialog 157 hidden");
        ASSERT_NE(made, t.end());
        const auto first = std::find_if(made, t.end(), [](const std::string& l) { return l.rfind(kRms, 0) == 0; });
        ASSERT_NE(first, t.end());
        const double start = RmsOf(*first);

        MainState state;
        state.ProjectPath = saved;
        ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
        const LayeredModel& m = state.project.model;
        const Spread& spread = state.project.spread;
        ASSERT_EQ(m.NBOD, 1);
        int picks = 0;
        for (int s = 1; s <= spread.shotCount; ++s)
            picks += spread.shots(s).pickCount;
        std::printf("%s: %d shots, %d picks, %d stations; RMS %.2f -> %.2f ms; V %.0f over %.0f m/s; "
                    "boundary elevation",
                    file, spread.shotCount, picks, m.NTOPO, start, spread.rmsError, m.VBKG, m.VBOD(1));
        for (int v = m.IV1(1); v <= m.IV2(1) - 4; v += 4)
            std::printf(" %.1f@%.1f", m.ZVRT(v), m.XVRT(v));
        std::printf("\n");
        EXPECT_LT(spread.rmsError, start);
        EXPECT_LT(m.VBKG, m.VBOD(1));
        EXPECT_TRUE(spread.layersMade);
        EXPECT_TRUE(spread.recipCubesInUse);
        int estimated = 0;
        for (int i = 1; i <= spread.KOLOR.Extent(1); ++i)
            for (int j = i + 1; j <= spread.KOLOR.Extent(2); ++j)
                estimated += spread.KOLOR(i, j, 1) != 0 ? 1 : 0;
        EXPECT_GT(estimated, 0) << "reciprocal times between the shot positions";
    }
}
