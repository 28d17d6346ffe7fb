// Runs a benchmark program with the kit started headless and, after the usual table,
// prints the ratios the program asks for: the median time of one benchmark over
// another's, both measured in this run.
#pragma once
#include "kit/kit_app.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The real and CPU times of every repetition, by benchmark name (with repetitions
// reported as aggregates only, their medians).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration) {
                real_[name].push_back(run.GetAdjustedRealTime());
                cpu_[name].push_back(run.GetAdjustedCPUTime());
            } else if (run.aggregate_name == "median") {
                medianReal_[name] = run.GetAdjustedRealTime();
                medianCpu_[name] = run.GetAdjustedCPUTime();
            }
        }
    }
    // The median real (or CPU) time of a benchmark, 0 when it did not run.
    double Median(const std::string& name, bool cpu) const
    {
        const auto& medians = cpu ? medianCpu_ : medianReal_;
        if (const auto found = medians.find(name); found != medians.end())
            return found->second;
        const auto& times = cpu ? cpu_ : real_;
        const auto found = times.find(name);
        if (found == times.end() || found->second.empty())
            return 0.0;
        std::vector<double> t = found->second;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2.0;
    }

  private:
    std::map<std::string, std::vector<double>> real_;
    std::map<std::string, std::vector<double>> cpu_;
    std::map<std::string, double> medianReal_;
    std::map<std::string, double> medianCpu_;
};

// A ratio to print: numerator over denominator (benchmark names), with its label.
struct BenchRatio {
    std::string label;
    std::string numerator;
    std::string denominator;
};

// phases, when given and the command line names no benchmarks, are filters (as
// --benchmark_filter) run one after the other, each with its rounds of its own: for
// benchmarks that must not run among the others.
inline int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios,
                                   const std::function<void()>& setUp = {},
                                   const std::vector<std::string>& phases = {})
{
    return KitRunHeadless(argc, argv, [&] {
        if (setUp)
            setUp();
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        if (phases.empty() || !benchmark::GetBenchmarkFilter().empty())
            benchmark::RunSpecifiedBenchmarks(&reporter);
        else
            for (const std::string& phase : phases)
                benchmark::RunSpecifiedBenchmarks(&reporter, phase);
        benchmark::Shutdown();
        // CPU time counts the reads' time in the kernel too, and is steadier than real
        // time on a machine that others load.
        std::printf("\nRatios of median times measured in this run:%*s real    CPU\n", 14, "");
        for (const BenchRatio& r : ratios) {
            const double real = reporter.Median(r.denominator, false);
            const double cpu = reporter.Median(r.denominator, true);
            if (real > 0.0 && cpu > 0.0)
                std::printf("  %-56s %6.2f %6.2f\n", r.label.c_str(),
                            reporter.Median(r.numerator, false) / real,
                            reporter.Median(r.numerator, true) / cpu);
        }
        return 0;
    });
}
