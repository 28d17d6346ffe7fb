/*
 * Checks that EbcdicToAscii converts a string in place, and that it changes only the first n
 * characters and leaves the rest as they were.
 */
#include "support/ebcdic.h"

#include <gtest/gtest.h>

TEST(Ebcdic, ConvertsTheHeaderCharactersAndBlanksTheRest)
{
    std::string text("\xC8\xC5\xD3\xD3\xD6\x40\x6C\xCA\xF0\xF9\x81\xA9\x79\x7D\x6A\x7C\x00", 17);
    EbcdicToAscii(text, static_cast<int>(text.size()));
    EXPECT_EQ(text, "HELLO % 09az''|@ ");

    std::string partial = "\xC1\xC1";
    EbcdicToAscii(partial, 1);
    EXPECT_EQ(partial, "A\xC1") << "only str(1:n) changes";
}
