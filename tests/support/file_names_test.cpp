/*
 * Tests FileNamePart and FileTitle, which replace a path in place with its last name, or with that
 * name cut at its first dot. Either slash counts as a separator, and the result is blank-padded to
 * the path's length. CleanFileName replaces each character that a file name cannot hold with the
 * given one.
 */
#include "support/file_names.h"

#include <gtest/gtest.h>

TEST(FileNames, NamePartAndTitleWithEitherSeparator)
{
    struct Case {
        const char* path;
        const char* name;
        const char* title;
    } cases[] = {
        {"C:\\DATA\\LINE1.KVQ", "LINE1.KVQ", "LINE1"},
        {"C:\\DATA\\LINE1", "LINE1", "LINE1"},
        {"/d/LINE1.OLD.KVQ", "LINE1.OLD.KVQ", "LINE1"},
        {"LINE1.OLD.KVQ", "LINE1.OLD.KVQ", "LINE1"},
        {"C:\\DATA\\", "", ""},
        {"/data/", "", ""},
        {"/mixed\\dir/f.sg2", "f.sg2", "f"},
    };
    for (const Case& c : cases) {
        std::string name = c.path;
        FileNamePart(name);
        // The comparison trims trailing blanks first, because the result keeps the full length of
        // the path.
        EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.name) << c.path;
        EXPECT_EQ(name.size(), std::string(c.path).size()) << "blank-padded to the path's length";
        std::string title = c.path;
        FileTitle(title);
        EXPECT_EQ(title.substr(0, title.find_last_not_of(' ') + 1), c.title) << c.path;
    }
}

TEST(FileNames, CleanFileName)
{
    std::string name = "a<b>c:d/e\\f|g?h*i\"j\tk.l";
    CleanFileName(name, static_cast<int>(name.size()), '_');
    EXPECT_EQ(name, "a_b_c_d_e_f_g_h_i_j_k.l");
}
