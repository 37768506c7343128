#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// A ratio to print after the run: how many times the measured benchmark's
// time is the reference's, and the aim it should stay within.
struct RatioPair {
    std::string label;
    std::string measured;
    std::string reference;
    std::string against; // what the reference is, for the printed line
    double aim;
};

// Runs the registered benchmarks and prints, for each pair, how many times
// slower the measured code is than its reference, by CPU time (the time
// spent waiting for a shared machine or the disk says nothing of the code).
// A benchmark run with repetitions is compared by its median ("name_median").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate || (r.run_type == Run::RT_Iteration && r.iterations > 0))
                seconds_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const RatioPair& pair) const
    {
        const auto s = seconds_.find(pair.measured), p = seconds_.find(pair.reference);
        if (s == seconds_.end() || p == seconds_.end() || p->second <= 0)
            return;
        const double ratio = s->second / p->second;
        std::printf("%-46s %6.2fx of %s (aim: within %.1fx) %s\n", pair.label.c_str(), ratio, pair.against.c_str(),
                    pair.aim, ratio <= pair.aim ? "ok" : "ABOVE AIM");
    }

private:
    std::map<std::string, double> seconds_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const auto& pair : pairs)
        reporter.printRatio(pair);
    benchmark::Shutdown();
    return 0;
}

// The pair of one benchmark run on the state database and on the demo.
inline RatioPair stateOverDemo(const std::string& label, const std::string& benchmark, double aim)
{
    return {label, benchmark + "/state", benchmark + "/demo", "the demo", aim};
}
