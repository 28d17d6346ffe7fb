// Runs the benchmarks of one program with the kit started headless, for code that draws
// or shows dialogs. setUp runs once the kit is up, before the first benchmark.
#pragma once
#include "kit/kit_app.h"
#include "kit/kit_windows.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// The main window, 1000 x 800, for the benchmarks that paint into its image.
inline void OpenBenchWindow(const std::string& title = "Bench")
{
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.width = 1000;
    spec.height = 800;
    spec.title = title;
    WindowOpenMain(spec);
}

inline int RunBenchmarksHeadless(int argc, char** argv, const std::function<void()>& setUp = {},
                                 const std::function<void()>& tearDown = {})
{
    return KitRunHeadless(argc, argv, [&] {
        if (setUp)
            setUp();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (tearDown)
            tearDown();
        return 0;
    });
}
