// The texts of the message boxes the kit has shown since its transcript was last
// cleared, for tests that check what the user was told.
#pragma once
#include "kit/kit_testing.h"

#include <string>
#include <vector>

inline std::vector<std::string> ShownMessages()
{
    std::vector<std::string> shown;
    for (const std::string& line : KitTranscriptLines())
        if (line.rfind("message ", 0) == 0)
            shown.push_back(line.substr(line.find("| ") + 2));
    return shown;
}
