// The benchmarks of plimbo-bench: each is a named function that returns a few measured
// figures. A source file adds its own with
//
//     namespace { const bool registered = BenchRegistry::Add({"name", "what it measures", Run}); }
//
// and the report runs them in name order.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct BenchOptions {
    int frames = 600;   // measured frames (or iterations) per round
    int warmup = 60;    // frames run before measuring
    int rounds = 2;     // alternating rounds, where a benchmark compares two modes
    int launches = 10;  // start-ups of each program, alternating
    std::string game;   // the game's executable; empty: beside this program in the build tree
    std::string bare;   // the bare SDL program's, likewise
};

struct BenchMetric {
    std::string name;
    double value = 0.0;
    std::string unit;
};

// A figure the release must meet: the metric at most `limit`.
struct BenchTarget {
    std::string metric;
    double limit = 0.0;
};

struct BenchResult {
    bool ok = true;
    std::string error;  // why it could not run, when !ok
    std::vector<BenchMetric> metrics;
    std::vector<std::pair<std::string, std::string>> notes;  // conditions worth reporting
    std::vector<BenchTarget> targets;
};

struct Benchmark {
    std::string name;
    std::string description;
    std::function<BenchResult(const BenchOptions&)> run;
};

class BenchRegistry {
public:
    static bool Add(Benchmark benchmark);
    // In name order.
    static const std::vector<Benchmark>& All();
};

// A program the benchmarks run: `given` when the options name it, otherwise `relative` to this
// program's folder in the build tree ("bare/plimbo-bare", "../../apps/desktop/plimbo").
std::string ProgramPath(const std::string& given, const std::string& relative);

// The cores this process may run on (its affinity mask, which taskset narrows), not the
// machine's.
int CoresAvailable();
// The machine's load average over the last minute; negative when unknown.
double LoadAverage();

inline double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Median and high percentile of a series of samples (milliseconds, counts, ...).
struct SampleStats {
    double median = 0.0;
    double p99 = 0.0;
    double mean = 0.0;
    static SampleStats Of(std::vector<double> samples);
};
