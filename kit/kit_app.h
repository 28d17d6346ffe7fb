// Application start and end of the kit: the Qt application lives on the caller's stack
// for exactly as long as body() runs.
#pragma once
#include <functional>

// Runs body with the kit started on the desktop's display; returns body's result.
int KitRun(int argc, char** argv, const std::function<int()>& body);

// The same without a screen (offscreen platform, private runtime folder): tests and
// scripted runs use it.
int KitRunHeadless(int argc, char** argv, const std::function<int()>& body);
