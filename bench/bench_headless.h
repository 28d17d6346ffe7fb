// Runs the benchmarks of one program with the kit started headless, for code that draws
// or shows dialogs. setUp runs once the kit is up, before the first benchmark.
#pragma once
#include "kit/kit_app.h"

#include <benchmark/benchmark.h>
#include <functional>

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
