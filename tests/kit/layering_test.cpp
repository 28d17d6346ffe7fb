// The folders form layers: each includes and links only the folders declared before it in
// the root CMakeLists.txt, and only the kit's public headers (not kit/detail/). A test
// folder tests/<folder> keeps its folder's place.
#include "source_includes.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers bottom first: the root CMakeLists.txt's add_subdirectory lines that are not
// indented (tests, bench and fuzz are added inside conditions, indented).
std::vector<std::string> DeclaredLayers(const fs::path& root)
{
    // Only lines that start with add_subdirectory( in the first column and hold a ')' count; the
    // name is the text up to the first ')', so add_subdirectory(kit) gives kit, and a folder's
    // rank is its place in this list.
    std::vector<std::string> layers;
    std::ifstream in(root / "CMakeLists.txt");
    const std::string call = "add_subdirectory(";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(call, 0) == 0 && line.find(')') != std::string::npos)
            layers.push_back(line.substr(call.size(), line.find(')') - call.size()));
    return layers;
}

// The DEPS of a folder's kestrail_library() call.
std::vector<std::string> DeclaredDeps(const fs::path& cmake_file)
{
    std::ifstream in(cmake_file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Only the first kestrail_library( call is read, up to its first ')'; a file without one
    // declares no deps.
    const std::size_t call = all.find("kestrail_library(");
    if (call == std::string::npos)
        return {};
    // 17 is the length of kestrail_library(, so the words start right after the parenthesis: for
    // kestrail_library(low DEPS kit high) they are low, DEPS, kit, high.
    std::istringstream words(all.substr(call + 17, all.find(')', call) - call - 17));
    std::vector<std::string> deps;
    bool in_deps = false;
    for (std::string word; words >> word;) {
        if (in_deps)
            deps.push_back(word);
        // The flag is set after the push, so DEPS itself is not kept and every later word is: kit
        // and high in the example.
        in_deps = in_deps || word == "DEPS";
    }
    return deps;
}

// Every include or link that breaks the layering, as "file:line: what".
std::vector<std::string> LayeringFaults(const fs::path& root)
{
    const std::vector<std::string> layers = DeclaredLayers(root);
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < layers.size(); ++i)
        rank[layers[i]] = i;
    std::vector<std::string> faults;
    for (const std::string& folder : layers) {
        // Includes in tests/<folder> are judged by the folder's own rank; a base that is not a
        // directory yields no includes.
        for (const fs::path& base : {root / folder, root / "tests" / folder}) {
            ForEachInclude(base, [&](const fs::path& file, int line, const std::string& header) {
                const std::string where = fs::relative(file, root).string() + ":" + std::to_string(line) + ": ";
                // top is the text before the first '/'; a header without one, such as fixture.h,
                // has top equal to header and passes the rank check.
                const std::string top = header.substr(0, header.find('/'));
                // The checks run in this order and only the first that matches is reported for an
                // include; the rank check uses >, so a folder's own headers pass, and a top that
                // is no layer is never ranked.
                if (header.find("../") != std::string::npos)
                    faults.push_back(where + "includes " + header + " by a relative path");
                else if (top != header && rank.count(top) && rank[top] > rank[folder])
                    faults.push_back(where + folder + "/ includes " + header + ", which is not below it");
                else if (header.rfind("kit/detail/", 0) == 0 && folder != "kit")
                    faults.push_back(where + folder + "/ includes " + header + ", private to the kit");
            });
        }
        // A dep that is no declared layer, or is the folder itself or above it (>=), is a fault.
        for (const std::string& dep : DeclaredDeps(root / folder / "CMakeLists.txt"))
            if (!rank.count(dep) || rank[dep] >= rank[folder])
                faults.push_back(folder + "/CMakeLists.txt: " + folder + " links " + dep + ", which is not below it");
    }
    return faults;
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

// The real root declares at least three layers, kit lowest and app highest.
TEST(Layering, TheDeclaredOrderIsRead)
{
    const std::vector<std::string> layers = DeclaredLayers(SourcePath(""));
    ASSERT_GE(layers.size(), 3u);
    EXPECT_EQ(layers.front(), "kit");
    EXPECT_EQ(layers.back(), "app");
}

// A small tree with one fault of each kind, and the includes that are allowed beside them.
TEST(Layering, FaultsNameFileAndLine)
{
    // The process id keeps concurrent runs apart; the tree is removed first in case an earlier run
    // left it.
    const fs::path root = fs::temp_directory_path() / ("kestrail_layering_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // tests is indented inside if(), so the layers are kit, low and high, ranked 0, 1 and 2.
    WriteFile(root / "CMakeLists.txt", "add_subdirectory(kit)\nadd_subdirectory(low)\nadd_subdirectory(high)\n"
                                       "if(TESTS)\n  add_subdirectory(tests)\nendif()\n");
    WriteFile(root / "kit/detail/private.h", "#pragma once\n");
    WriteFile(root / "kit/kit.cpp", "#include \"kit/detail/private.h\"\n");
    // low linking high breaks the order; high linking low and kit, both below it, is allowed.
    WriteFile(root / "low/CMakeLists.txt", "kestrail_library(low DEPS kit high)\n");
    WriteFile(root / "low/a.h", "#pragma once\n#include <vector>\n#include \"kit/kit.h\"\n#include \"high/b.h\"\n");
    WriteFile(root / "low/sub/c.cpp", "// #include \"high/b.h\" in a comment\n  #  include \"kit/detail/private.h\"\n");
    WriteFile(root / "low/d.cpp", "#include \"../high/b.h\"\n#include \"low/a.h\"\n");
    WriteFile(root / "high/CMakeLists.txt", "kestrail_library(high DEPS low kit)\n");
    WriteFile(root / "high/b.h", "#include \"low/a.h\"\n#include \"high/e.h\"\n");
    // Angle brackets count like quotes and this test file is reported under low/; fixture.h has no
    // folder and passes.
    WriteFile(root / "tests/low/a_test.cpp", "#include \"low/a.h\"\n#include \"fixture.h\"\n#include <high/b.h>\n");
    // The kit's own test folder may include kit/detail/ and adds no fault.
    WriteFile(root / "tests/kit/kit_test.cpp", "#include \"kit/detail/private.h\"\n");

    // Within a base the files come sorted, so low/a.h, low/d.cpp and low/sub/c.cpp precede
    // tests/low, and a folder's link faults follow its include faults.
    const std::vector<std::string> expected = {
        "low/a.h:4: low/ includes high/b.h, which is not below it",
        "low/d.cpp:1: includes ../high/b.h by a relative path",
        "low/sub/c.cpp:2: low/ includes kit/detail/private.h, private to the kit",
        "tests/low/a_test.cpp:3: low/ includes high/b.h, which is not below it",
        "low/CMakeLists.txt: low links high, which is not below it",
    };
    EXPECT_EQ(LayeringFaults(root), expected);
    fs::remove_all(root);
}

TEST(Layering, EveryFolderIncludesOnlyTheFoldersBelowIt)
{
    const std::vector<std::string> faults = LayeringFaults(SourcePath(""));
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    // On failure every fault is printed, one per line.
    EXPECT_TRUE(faults.empty()) << all;
}
