// Where a shot's stored trace path points.
#include "survey/trace_file_path.h"

#include <gtest/gtest.h>

TEST(TraceFileAt, RelativePathsLieInTheProjectsFolderAndRootedOnesStand)
{
    const struct {
        const char* stored;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"1.dat", "/home/u/line1", "/home/u/line1/1.dat"},
        {"./1.dat", "/home/u/line1", "/home/u/line1/1.dat"},
        {"records/1.dat", "/home/u/line1/", "/home/u/line1/records/1.dat"},
        {"../records/1.dat", "/home/u/line1", "/home/u/records/1.dat"},
        {"1.dat  ", "/home/u/line1", "/home/u/line1/1.dat"},
        {"/data/1.dat", "/home/u/line1", "/data/1.dat"},
        {"C:\\FIELD\\1.DAT", "/home/u/line1", "C:\\FIELD\\1.DAT"},
        {"\\FIELD\\1.DAT", "/home/u/line1", "\\FIELD\\1.DAT"},
        {"1.dat", "", "1.dat"},    // never loaded or saved: the current folder's
        {"", "/home/u/line1", ""}, // a shot without a trace file
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraceFileAt(c.stored, c.folder), c.expected) << c.stored << " in " << c.folder;
}
