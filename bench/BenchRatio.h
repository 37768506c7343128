#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks and prints, for each pair (system, plain),
// how many times slower the system's code is than the plain loop.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const std::string& label, const std::string& system, const std::string& plain, double aim) const
    {
        const auto s = seconds_.find(system), p = seconds_.find(plain);
        if (s == seconds_.end() || p == seconds_.end() || p->second <= 0)
            return;
        const double ratio = s->second / p->second;
        std::printf("%-40s %6.2fx of the plain loop (aim: within %.1fx) %s\n", label.c_str(), ratio, aim,
                    ratio <= aim ? "ok" : "ABOVE AIM");
    }

private:
    std::map<std::string, double> seconds_;
};

inline int runWithRatios(int argc, char** argv,
                         const std::vector<std::tuple<std::string, std::string, std::string, double>>& pairs)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [label, system, plain, aim] : pairs)
        reporter.printRatio(label, system, plain, aim);
    benchmark::Shutdown();
    return 0;
}
