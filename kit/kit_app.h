// Application start and end of the kit: the Qt application lives on the caller's stack
// for exactly as long as body() runs.
#pragma once
#include <functional>

// Runs body with the kit started on the desktop's display; returns body's result.
// With KESTRAIL_SCRIPT naming an event script the user's input comes from it (an
// exhausted script ends the run with code 3, a question without a queued answer with 4,
// a script line that cannot be carried out with 2); with KESTRAIL_TRANSCRIPT naming a
// file every thing shown is written to it, one line each.
int KitRun(int argc, char** argv, const std::function<int()>& body);

// The same without a screen (offscreen platform, private runtime folder): tests and
// scripted runs use it.
int KitRunHeadless(int argc, char** argv, const std::function<int()>& body);
