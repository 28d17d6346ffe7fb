// Only kit/ may include Qt: the rest of the program builds without Qt's headers.
#include "source_includes.h"
#include "test_paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Qt's headers: QWidget, QtCore/QString, qglobal.h.
bool IsQtHeader(const std::string& header)
{
    // Names shorter than two characters are refused first, which also keeps header[1] in range; a
    // line that is not an include yields a name this short or empty and stops here.
    if (header.size() < 2)
        return false;
    // A capital Q followed by a letter covers both QWidget and QtCore/QString, while "Q" followed
    // by a digit or an underscore does not match.
    if (header[0] == 'Q' && std::isalpha(static_cast<unsigned char>(header[1])))
        return true;
    // Lower-case q names must be flat .h files without an underscore, so qglobal.h passes but
    // queue (no .h) and any name with a folder in it do not.
    return header[0] == 'q' && header.find('/') == std::string::npos && header.ends_with(".h") &&
           header.find('_') == std::string::npos;
}

} // namespace

TEST(QtConfinement, HeaderNamesAreRecognised)
{
    EXPECT_TRUE(IsQtHeader(IncludedHeader("#include <QWidget>")));
    EXPECT_TRUE(IsQtHeader(IncludedHeader("  #  include <QtCore/QString>")));
    EXPECT_TRUE(IsQtHeader(IncludedHeader("#include <qglobal.h>")));
    EXPECT_FALSE(IsQtHeader(IncludedHeader("#include <queue>")));
    EXPECT_FALSE(IsQtHeader(IncludedHeader("#include \"kit/kit.h\"")));
}

TEST(QtConfinement, NoQtHeaderOutsideKit)
{
    std::vector<std::string> offenders;
    fs::path root = SourcePath("");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        // The first component of the path relative to the source root decides which top-level area
        // an entry belongs to.
        std::string top = fs::relative(path, root).begin()->string();
        // kit itself, every top-level folder whose name starts with "build", and hidden ones such
        // as .git are not descended into.
        if (it->is_directory() && (top == "kit" || top.rfind("build", 0) == 0 || top.front() == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (!IsSourceFile(path))
            continue;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            if (IsQtHeader(IncludedHeader(line)))
                offenders.push_back(fs::relative(path, root).string() + ": " + line);
    }
    // The message is only evaluated when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}
