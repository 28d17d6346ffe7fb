/*
 * Tests the kit's file calls on a private folder under the system temp folder. They check that
 * opens fail for missing files, blank names, bad modes and folders, and that open, write, read,
 * seek and size report counts and positions. They also check that pipes, devices and folders are
 * refused with a stated reason instead of blocking. The fixture gives each process its own folder
 * and removes it after each test.
 */
#include "kit/kit_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class KitFiles : public ::testing::Test {
protected:
    // The process id in the name gives test runs in separate processes separate folders.
    fs::path dir = fs::temp_directory_path() / ("kit_files_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override
    {
        // Gives the owner full access to the folder first, so that remove_all can enter and empty
        // it whatever a test changed.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
};

TEST_F(KitFiles, OpenModesAndFailures)
{
    const std::string name = (dir / "a.bin").string();
    int h = 0;
    IFileOpen(name, 0, h);
    EXPECT_EQ(h, -1) << "missing file";
    IFileOpen(name, 2, h);
    EXPECT_EQ(h, -1) << "mode 2 needs an existing file";
    IFileOpen("   ", 1, h);
    EXPECT_EQ(h, -1) << "blank name";
    IFileOpen(name, 7, h);
    EXPECT_EQ(h, -1) << "bad mode";
    IFileOpen(dir.string(), 0, h);
    EXPECT_EQ(h, -1) << "a folder";

    IFileOpen(name + "   ", 1, h); // trailing blanks of a fixed-length name
    ASSERT_GE(h, 0);
    std::int64_t done = 0;
    IFileWrite(h, "abcdef", 6, done);
    EXPECT_EQ(done, 6);
    IFileCloseHandle(h);

    // Mode 1 replaces an existing file.
    IFileOpen(name, 1, h);
    IFileWriteChar(h, "xy", 1, 2, done);
    IFileCloseHandle(h);
    // The file held 6 bytes and 2 were written, so a size of 2 rather than 6 shows that mode 1
    // truncated the old file instead of writing over its start.
    EXPECT_EQ(fs::file_size(name), 2u);

    if (::geteuid() != 0) { // root may open read-only files for writing
        fs::permissions(name, fs::perms::owner_read);
        IFileOpen(name, 2, h);
        EXPECT_EQ(h, -1) << "read-only file with mode 2";
    }
}

TEST_F(KitFiles, ShortReadAtEndAndSeekReportsPosition)
{
    const std::string name = (dir / "b.bin").string();
    {
        std::ofstream(name, std::ios::binary) << "0123456789";
    }
    int h = -1;
    IFileOpen(name, 0, h);
    ASSERT_GE(h, 0);
    std::int64_t pos = -1;
    IFileSeek(h, 4, 0, pos);
    EXPECT_EQ(pos, 4);
    IFileSeek(h, 0, 1, pos);
    EXPECT_EQ(pos, 4) << "delta 0 reports the position";
    char buf[16] = {};
    std::int64_t done = 0;
    // The read starts at position 4 of a 10-byte file, so only 6 of the 16 bytes asked for exist;
    // a short count at the end is not a failure.
    IFileRead(h, buf, 16, done);
    EXPECT_EQ(done, 6);
    EXPECT_EQ(std::string(buf, 6), "456789");
    // From position 10, a delta of -100 would land at -90, before the start, so the reported
    // position is negative.
    IFileSeek(h, -100, 1, pos);
    EXPECT_LT(pos, 0);
    EXPECT_EQ(IFileSize(h), 10);
    IFileCloseHandle(h);
}

// Opening a named pipe for reading waits for a writer: a user who picks one as a file
// must get a refusal at once, not a program that never answers.
TEST_F(KitFiles, NamedPipesDevicesAndFoldersAreRefusedWithoutOpening)
{
    const std::string fifo = (dir / "pipe.DAT").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        int mode;
        const char* reason;
    } cases[] = {
        {fifo, 0, "Is a named pipe, not a file"},    {fifo, 1, "Is a named pipe, not a file"},
        {fifo, 2, "Is a named pipe, not a file"},    {"/dev/null", 0, "Is a device, not a file"},
        {"/dev/null", 1, "Is a device, not a file"}, {dir.string(), 0, "Is a directory"},
        {dir.string(), 1, "Is a directory"},
    };
    for (const Case& c : cases) {
        // The open runs on its own thread, so an open that blocks on a pipe shows up as a timeout
        // instead of hanging the whole test.
        auto open = std::async(std::launch::async, [&] {
            int h = 0;
            IFileOpen(c.path, c.mode, h);
            return h;
        });
        if (open.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Give the waiting open its writer so that the test can end.
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            // Once the writer has unblocked it, the late open's handle is collected and closed so
            // that it does not leak.
            const int h = open.get();
            IFileCloseHandle(h);
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << c.path << " mode " << c.mode << ": the open waited";
            continue;
        }
        EXPECT_EQ(open.get(), -1) << c.path << " mode " << c.mode;
        EXPECT_EQ(IFileLastError(), c.reason) << c.path << " mode " << c.mode;
    }
    EXPECT_TRUE(fs::is_fifo(fifo)) << "the pipe stays a pipe";
}
