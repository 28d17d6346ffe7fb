// Inputs the fuzz targets found to crash a reader (tests/data/fuzz/<reader>/): each must
// now read, or fail with a message, and leave a record whose arrays match its counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/kit_testing.h"
#include "test_paths.h"
#include "tracefiles/seg2_reader.h"

namespace {

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataPath(folder + "/"), error))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    EXPECT_FALSE(error) << folder << ": " << error.message();
    return files;
}

void ExpectConsistent(const TraceRecord& rec, const std::string& file)
{
    EXPECT_GE(rec.NTRACE, 0) << file;
    if (rec.TRACES.Allocated()) {
        EXPECT_EQ(rec.TRACES.Extent(1), rec.NSAMP) << file;
        EXPECT_LE(rec.NTRACE + rec.NAUX, rec.TRACES.Extent(2)) << file;
    }
}

} // namespace

TEST(FuzzFinds, Seg2FilesReadOrFailCleanly)
{
    KitTestReset();
    const std::vector<std::string> files = FilesIn("fuzz/seg2");
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        TraceRecord rec;
        std::int32_t status = 99;
        SEG2IN(rec, file, status, false);
        EXPECT_TRUE(status == 0 || status == -1) << file;
        ExpectConsistent(rec, file);
    }
    KitTestReset();
}
