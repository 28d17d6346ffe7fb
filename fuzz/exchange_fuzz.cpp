// Fuzz target of the exchange-file readers: the GRM reader, the borehole reader, the
// XYZ results reader, the topography import and the flat travel-time import, chosen by the input's first byte,
// with the column choices taken from the next bytes (the input stays whole in the file,
// as a user's file would). No input may
// crash a reader, touch memory outside its arrays, or make it allocate beyond the file's
// size.
//
// Seed with GRM files and flat travel-time files written by the program, borehole files,
// and the topography and coordinates files of tests/data/refrapy/field_example_02 (and .sgt position lists);
// run e.g.
//   fuzz_exchange -max_total_time=300 -rss_limit_mb=2048 corpus/exchange
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_file_main.h"

#include "exchange/borehole_file_io.h"
#include "exchange/flat_times.h"
#include "exchange/grm_file_io.h"
#include "exchange/topography_import.h"
#include "exchange/xyz_results_file_io.h"

namespace {

void ReadOne(const std::string& path, std::size_t size)
{
    std::vector<unsigned char> head(8, 0);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(head.data()), 8);
    const auto column = [&](int i) { return static_cast<int>(head[static_cast<std::size_t>(i)] % 8); };
    if (size == 0)
        return;
    switch (head[0] % 5) {
    case 0: {
        Spread spread;
        LayeredModel model;
        SurveyPlan plan;
        ReadGrmFile(path, spread, model, plan);
        break;
    }
    case 1: {
        Spread spread;
        ReadBoreholeFile(path, BoreholeColumns{column(1), column(2), column(3)}, spread);
        break;
    }
    case 2: {
        GrmSectionGrid grid;
        ReadXyzResultsFile(path, grid);
        break;
    }
    case 3: {
        FlatImportChoices c;
        c.shotColumn = column(1) - 1;
        c.posColumn = column(2);
        c.gpColumn = column(3);
        c.timeColumn = column(4);
        c.exclude = head[5] & 1;
        c.seconds = head[5] & 2;
        c.startRow = column(6) - 2;
        c.stopRow = head[7] % 64 - 8;
        Spread spread;
        LayeredModel model;
        ImportFlatTimesFile(path, c, spread, model);
        break;
    }
    default: {
        ImportColumns c;
        c.xTopoColumn = column(1);
        c.zTopoColumn = column(2);
        c.eTopoColumn = column(3);
        c.nTopoColumn = column(4);
        std::vector<StationPoint> points;
        LayeredModel model;
        if (ReadTopographyPoints(path, c, column(5) - 2, 0, points) == 0)
            StoreTopography(model, head[5] % 2 == 0, c, points);
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunFileFuzzer(argc, argv, "exchange", ".txt", ReadOne);
}
