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
    std::string counter{}; // compare this counter of the two runs instead of their CPU time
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
            if (r.run_type == Run::RT_Aggregate || (r.run_type == Run::RT_Iteration && r.iterations > 0)) {
                seconds_[r.benchmark_name()] = r.GetAdjustedCPUTime();
                for (const auto& [name, counter] : r.counters)
                    counters_[r.benchmark_name() + "." + name] = counter.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const RatioPair& pair) const
    {
        const auto& values = pair.counter.empty() ? seconds_ : counters_;
        const std::string suffix = pair.counter.empty() ? std::string() : "." + pair.counter;
        const auto s = medianOrRun(values, pair.measured, suffix), p = medianOrRun(values, pair.reference, suffix);
        if (s == values.end() || p == values.end() || p->second <= 0)
            return;
        const double ratio = s->second / p->second;
        std::printf("%-46s %6.2fx of %s (aim: within %.1fx) %s\n", pair.label.c_str(), ratio, pair.against.c_str(),
                    pair.aim, ratio <= pair.aim ? "ok" : "ABOVE AIM");
    }

private:
    using Values = std::map<std::string, double>;
    static Values::const_iterator medianOrRun(const Values& values, const std::string& name, const std::string& suffix)
    {
        const auto median = values.find(name + "_median" + suffix);
        return median != values.end() ? median : values.find(name + suffix);
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;
};

// Unless the command line says otherwise, every benchmark runs five rounds
// in an order shuffled across the benchmarks, so that the two sides of a pair
// share the machine's quiet and busy moments; the ratios compare medians.
inline int runWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs)
{
    static char rounds[] = "--benchmark_repetitions=5";
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char mediansOnly[] = "--benchmark_display_aggregates_only=true";
    std::vector<char*> args{argv[0], rounds, interleaved, mediansOnly};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    argc = int(args.size()) - 1;
    argv = args.data();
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
