// Test support for the project file: a block writer of the tests' own (so reader and
// writer cannot share one misunderstanding of the layout), a block lister for written
// files, and the eleven project objects with the program-wide ones beside them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit_testing.h"
#include "survey/project_file_io.h"
#include "shown_messages.h"

using Bytes = std::vector<unsigned char>;

// Little-endian 4-byte values, as the file holds them.
template <typename T> Bytes Values(std::initializer_list<T> values)
{
    static_assert(sizeof(T) == 4);
    Bytes out(values.size() * 4);
    std::size_t at = 0;
    for (T v : values) {
        std::memcpy(out.data() + at, &v, 4);
        at += 4;
    }
    return out;
}

inline void PutInt(Bytes& b, std::size_t at, std::int32_t v)
{
    std::memcpy(b.data() + at, &v, 4);
}
inline void PutReal(Bytes& b, std::size_t at, float v)
{
    std::memcpy(b.data() + at, &v, 4);
}
inline void PutText(Bytes& b, std::size_t at, const std::string& s)
{
    std::memcpy(b.data() + at, s.data(), s.size());
}

// A "MAINHEAD" payload: name, shot count, pick capacity, layers, cubes flag, unit "(m)".
inline Bytes MainHead(const std::string& name, int shots, int capacity, int layers = 0, bool cubes = false)
{
    Bytes b(120, 0);
    std::memset(b.data(), ' ', 32);
    PutText(b, 0, name);
    PutInt(b, 32, shots);
    PutInt(b, 36, capacity);
    PutInt(b, 60, layers);
    PutInt(b, 84, cubes ? -1 : 0);
    std::memset(b.data() + 88, ' ', 8);
    PutText(b, 88, "(m)");
    return b;
}

// A "SHOTHEAD" payload: pick count, path, pick range and delay.
inline Bytes ShotHead(int picks, const std::string& path, float smallest, float largest, float delay = 0)
{
    Bytes b(352, 0);
    PutInt(b, 0, picks);
    std::memset(b.data() + 48, ' ', 256);
    PutText(b, 48, path);
    PutReal(b, 308, smallest);
    PutReal(b, 312, largest);
    PutReal(b, 332, delay);
    return b;
}

// A frame payload whose words all lie in the range the drawing can use: 20 reals of
// k / 8, then 16 integer words of k.
inline Bytes FrameBytes(int k)
{
    Bytes b(144, 0);
    for (int i = 0; i < 20; ++i)
        PutReal(b, 4 * static_cast<std::size_t>(i), static_cast<float>(k) / 8);
    for (int i = 20; i < 36; ++i)
        PutInt(b, 4 * static_cast<std::size_t>(i), k);
    return b;
}

class FixtureFile {
  public:
    explicit FixtureFile(const std::string& magic = "Kestrail") { bytes.assign(magic.begin(), magic.end()); }
    FixtureFile& Block(const std::string& tag, const Bytes& data, std::int32_t version = 1,
                       std::int32_t index = 0)
    {
        return Header(tag, version, index, static_cast<std::int32_t>(data.size())).Raw(data);
    }
    FixtureFile& Header(const std::string& tag, std::int32_t version, std::int32_t index, std::int32_t nbytes)
    {
        std::string t = tag;
        t.resize(8, ' ');
        bytes.insert(bytes.end(), t.begin(), t.end());
        return Raw(Values<std::int32_t>({version, index, nbytes}));
    }
    FixtureFile& Raw(const Bytes& data)
    {
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    FixtureFile& End() { return Header("ENDFILE", 1, 0, 0); }
    void Save(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Bytes bytes;
};

struct BlockInfo {
    std::string tag; // without trailing blanks
    std::int32_t version, index, nbytes;
    std::int64_t offset;
};

inline Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The blocks of a written file, header to header by the byte counts.
inline std::vector<BlockInfo> ListBlocks(const std::string& path)
{
    const Bytes b = FileBytes(path);
    std::vector<BlockInfo> out;
    std::size_t at = 8;
    while (at + 20 <= b.size()) {
        BlockInfo info;
        info.tag.assign(reinterpret_cast<const char*>(b.data() + at), 8);
        info.tag.erase(info.tag.find_last_not_of(' ') + 1);
        std::memcpy(&info.version, b.data() + at + 8, 4);
        std::memcpy(&info.index, b.data() + at + 12, 4);
        std::memcpy(&info.nbytes, b.data() + at + 16, 4);
        info.offset = static_cast<std::int64_t>(at);
        out.push_back(info);
        at += 20 + static_cast<std::size_t>(info.nbytes);
    }
    return out;
}

inline std::vector<std::string> Tags(const std::vector<BlockInfo>& blocks)
{
    std::vector<std::string> tags;
    for (const BlockInfo& b : blocks)
        tags.push_back(b.tag);
    return tags;
}

inline const BlockInfo* FindBlock(const std::vector<BlockInfo>& blocks, const std::string& tag)
{
    for (const BlockInfo& b : blocks)
        if (b.tag == tag)
            return &b;
    return nullptr;
}

// The project objects of one run, a temporary working folder as the current folder, and
// ProjectFileIO called on them.
class ProjectTest : public ::testing::Test {
  protected:
    ProjectData project;
    Spread& spread = project.spread;
    LayeredModel& model = project.model;
    TimeInterceptResults& intercepts = project.timeIntercepts;
    CompositeSection& composite = project.composite;
    CompositeSection& averaged = project.averaged;
    GraphFrame& timeDepth = project.timeDepthFrame;
    GraphFrame& depth = project.depthFrame;
    GraphFrame& elevation = project.elevationFrame;
    GraphFrame& travelTime = project.travelTimeFrame;
    GraphFrame& velocity = project.velocityFrame;
    GraphFrame& modelFrame = project.modelFrame;
    GrmSectionGrid& grid = project.grid;
    LabelTable& labels = project.labels;
    std::string projectPath, lastFile;
    int status = 99;
    int stationBuilds = 0;
    int velocityScalings = 0;
    ProjectFileServices services;
    std::filesystem::path dir, previous;

    void SetUp() override
    {
        KitTestReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kestrail_survey_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        services.buildStationTable = [this](Spread&, LayeredModel&) { ++stationBuilds; };
        services.scaleVelocityAxis = [this](GraphFrame&, const CompositeSection&) { ++velocityScalings; };
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
        KitTestReset();
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    ProjectFileOutcome Run(const std::string& mode)
    {
        const ProjectFileOutcome outcome = ProjectFileIO(project, mode, projectPath, lastFile, services);
        status = MainStatusAfter(outcome);
        return outcome;
    }
    ProjectFileOutcome LoadFile(const std::string& path)
    {
        projectPath = path;
        return Run("LOAD");
    }
    // Saves under a name in the working folder without a dialog, over that name's file
    // as over the project's own.
    ProjectFileOutcome SaveAs(const std::string& name)
    {
        spread.projectName = name;
        projectPath = name + ".KVQ";
        return Run("SAVE");
    }

    // Every message box shown since the last call, one transcript line each.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> shown = ShownMessages();
        KitTranscriptClear();
        return shown;
    }
};
