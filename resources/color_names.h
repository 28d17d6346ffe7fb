// The names of the sixteen palette colours, as the colour dialogs offer them: entry k
// (from 0) names palette colour k.
#pragma once
#include <string>
#include <vector>

const std::vector<std::string>& ColorNames();
