// The example project damaged in every way disks, copies and old versions damage files:
// cut at and inside every block, every block's byte count, every count word and every
// frame word changed. Each variant is opened as File > Open opens it, on a loaded survey,
// and drawn: it loads, or it is refused in one box naming the file and the survey loaded
// before stays; nothing crashes, hangs or reads outside an array (the sanitizers watch).
#include "shell/file_commands.h"

#include "kit/kit_testing.h"
#include "shell/main_display.h"
#include "shell/project_steps.h"

#include "main_window_fixture.h"
#include "shown_messages.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

struct Block {
    std::string tag; // without trailing blanks
    std::size_t at;  // offset of the 20-byte header
    std::int32_t index;
    std::int32_t nbytes;
};

std::vector<Block> Blocks(const Bytes& bytes)
{
    std::vector<Block> blocks;
    std::size_t at = 8;
    while (at + 20 <= bytes.size()) {
        Block b{bytes.substr(at, 8), at, 0, 0};
        b.tag.erase(b.tag.find_last_not_of(' ') + 1);
        std::memcpy(&b.index, bytes.data() + at + 12, 4);
        std::memcpy(&b.nbytes, bytes.data() + at + 16, 4);
        blocks.push_back(b);
        at += 20 + static_cast<std::size_t>(b.nbytes);
    }
    return blocks;
}

Bytes Patched(Bytes bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

struct Variant {
    std::string what;
    Bytes bytes;
};

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

// The variants of one project file.
std::vector<Variant> Variants(const Bytes& good)
{
    std::vector<Variant> out;
    const std::vector<Block> blocks = Blocks(good);
    for (const Block& b : blocks) {
        if (b.index > 1)
            continue; // the later shots' blocks are read as the first shot's are
        const std::string name = b.tag + " at " + std::to_string(b.at);
        // Cut at the block, inside its header and inside its payload.
        out.push_back({"cut before " + name, good.substr(0, b.at)});
        out.push_back({"cut in the header of " + name, good.substr(0, b.at + 13)});
        if (b.nbytes > 1)
            out.push_back({"cut in the payload of " + name, good.substr(0, b.at + 20 + b.nbytes / 2)});
        // The byte count, and the version and index words.
        for (const std::int32_t n : {-1, 0, b.nbytes - 1, b.nbytes + 1, b.nbytes + 4, kLargest, kSmallest})
            out.push_back({"byte count " + std::to_string(n) + " of " + name, Patched(good, b.at + 16, n)});
        for (const std::int32_t v : {0, 2, -1})
            out.push_back({"version " + std::to_string(v) + " of " + name, Patched(good, b.at + 8, v)});
        for (const std::int32_t i : {0, -1, 1000000})
            out.push_back({"index " + std::to_string(i) + " of " + name, Patched(good, b.at + 12, i)});
    }
    // The count words: every word of the headers and count blocks.
    const std::int32_t counts[] = {-1, 0, 1, 2, 1000, 1000000, kLargest, kSmallest};
    for (const Block& b : blocks) {
        const bool countWords = b.tag == "MAINHEAD" || b.tag == "SHOTHEAD" || b.tag == "NTOPO" ||
                                b.tag == "NBOD" || b.tag == "NFAULTS" || b.tag == "NBH" || b.tag == "NXGRM" ||
                                b.tag == "NLGRM";
        if (!countWords || b.index > 1)
            continue;
        const std::size_t words = b.tag == "SHOTHEAD" ? 1 : std::min<std::size_t>(b.nbytes / 4, 30);
        for (std::size_t w = 0; w < words; ++w) {
            if (b.tag == "MAINHEAD" && w < 8)
                continue; // the project name
            for (const std::int32_t v : counts)
                out.push_back({b.tag + " word " + std::to_string(w) + " = " + std::to_string(v),
                               Patched(good, b.at + 20 + 4 * w, v)});
        }
    }
    // Every word of every frame: huge, smallest, zero, -1 and a NaN's bits.
    const std::int32_t frameWords[] = {kLargest, kSmallest, 0, -1, 0x7FC00000};
    for (const Block& b : blocks) {
        if (b.nbytes != 144 || b.tag.find("AXES") == std::string::npos)
            continue;
        for (std::size_t w = 0; w < 36; ++w)
            for (const std::int32_t v : frameWords)
                out.push_back({b.tag + " word " + std::to_string(w) + " = " + std::to_string(v),
                               Patched(good, b.at + 20 + 4 * w, v)});
    }
    return out;
}

class DamagedProject : public LoadedSurveyTest {
  protected:
    // The survey the damaged files are opened on; its state must survive every refusal.
    void Reload()
    {
        state.project = ProjectData{};
        MakeSyntheticSurvey(state.project.spread, "LINE1");
        RescaleMainFrames(state);
        state.project.spread.saved = true;
        state.app.DataLoaded = true;
        state.ProjectPath = "/before/LINE1.KVQ";
        SetMainTitle(state);
    }

    // What the main window shows after a load, in every data and model display.
    void DrawEveryDisplay()
    {
        for (const auto& [data, model] :
             {std::pair{2, 3}, std::pair{4, 5}, std::pair{6, 6}, std::pair{5, 4}}) {
            state.settings.view.IDataDisplay = data;
            state.settings.view.IModelDisplay = model;
            DrawMainDisplay(state);
        }
    }
};

} // namespace

TEST_F(DamagedProject, EveryVariantOfTheExampleLoadsOrIsRefusedCleanly)
{
    std::ifstream in(std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq", std::ios::binary);
    const Bytes good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(good.size(), 1000u);
    const std::vector<Variant> variants = Variants(good);
    ASSERT_GT(variants.size(), 1000u);
    const std::string path = (dir / "VARIANT.KVQ").string();
    int loaded = 0;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        Reload();
        const std::string title = KitWindowTitle(0);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << v.bytes;
        KitTranscriptClear();
        KitQueueAnswer("file", path);
        OpenProject(state);
        if (state.ProjectPath == path) {
            ++loaded;
            EXPECT_EQ(state.project.spread.projectName, "VARIANT");
            EXPECT_TRUE(state.project.spread.saved);
            DrawEveryDisplay();
        } else {
            // One box tells the refusal, and it names the file.
            const std::vector<std::string> shown = ShownMessages();
            EXPECT_EQ(shown.size(), 1u);
            if (!shown.empty()) {
                EXPECT_NE(shown.back().find(path), std::string::npos) << shown.back();
            }
            EXPECT_EQ(state.ProjectPath, "/before/LINE1.KVQ");
            EXPECT_EQ(state.project.spread.projectName, "LINE1");
            EXPECT_EQ(state.project.spread.shotCount, 5);
            EXPECT_TRUE(state.app.DataLoaded);
            EXPECT_EQ(KitWindowTitle(0), title);
        }
        KitTranscriptClear();
    }
    EXPECT_GT(loaded, 0) << "damage that leaves a readable project loads";
}

// The checks that refuse damage leave a sound project as it was: the example loads and
// saves byte for byte (before any drawing writes its layout into the frames).
TEST_F(DamagedProject, TheExampleLoadsAndSavesUnchanged)
{
    const std::string bundled = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string copy = (dir / "example.kvq").string();
    std::filesystem::copy_file(bundled, copy);
    state.ProjectPath = copy;
    ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    EXPECT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);
    EXPECT_EQ(Contents(copy), Contents(bundled));
}
