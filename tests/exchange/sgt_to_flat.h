// Published pick files (.sgt: a list of shot and geophone points, then one line per pick
// with the two points' numbers and the time in seconds) turned into the flat travel-time
// layout: shot number, shot position, geophone position and time in seconds per line.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The flat text of an .sgt file; the shots are numbered by their point. Empty when the
// file cannot be read.
inline std::string SgtToFlat(const std::string& sgtPath)
{
    std::ifstream in(sgtPath);
    std::string line;
    int points = 0;
    if (!std::getline(in, line) || !(std::istringstream(line) >> points) || points < 1)
        return {};
    std::getline(in, line); // "#x y"
    std::vector<double> x;
    for (int i = 0; i < points && std::getline(in, line); ++i) {
        double value = 0;
        std::istringstream(line) >> value;
        x.push_back(value);
    }
    std::getline(in, line); // the pick count
    std::getline(in, line); // "#s g t"
    std::ostringstream flat;
    int s = 0, g = 0;
    double t = 0;
    while (in >> s >> g >> t)
        if (s >= 1 && g >= 1 && s <= static_cast<int>(x.size()) && g <= static_cast<int>(x.size()))
            flat << s << ' ' << x[static_cast<std::size_t>(s) - 1] << ' ' << x[static_cast<std::size_t>(g) - 1] << ' '
                 << t << '\n';
    return flat.str();
}
