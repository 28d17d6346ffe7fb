/*
 * Asks which shot's trace file to look for and lets FindShotRecords re-home the paths. The spread
 * is marked unsaved only when some path actually changed.
 */
#include "shell/find_shot_records_command.h"

#include <string>
#include <vector>

#include "dialogs/ask_integer.h"

namespace {

std::vector<std::string> TracePaths(const Spread& spread)
{
    std::vector<std::string> paths;
    for (int k = 1; k <= spread.shotCount; ++k)
        paths.push_back(spread.shots(k).tracePath);
    return paths;
}

} // namespace

void FindShotRecordsCommand(MainState& state)
{
    Spread& spread = state.project.spread;
    // An out-of-range chosen shot, such as 0 or one past shotCount, proposes shot 1 instead.
    int shot = state.chosenShot >= 1 && state.chosenShot <= spread.shotCount ? state.chosenShot : 1;
    AskInteger("Enter index of shot to find:", shot, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    // All paths are copied beforehand, because FindShotRecords may change one of them or all of
    // them.
    const std::vector<std::string> before = TracePaths(spread);
    FindShotRecords(spread, shot, state.shotFolders, state.MainStatus);
    // The paths are stored in the project file.
    if (TracePaths(spread) != before)
        spread.saved = false;
}
