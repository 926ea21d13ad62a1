/*
 * Holds the sorted list of benchmarks and the helpers they share for finding programs, describing
 * the machine's load and summing up samples. Helpers that ask the system return a fallback value
 * on failure instead of throwing.
 */
#include "Benchmark.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>

namespace {
// Created on first use, so static initialisers in other source files can register in whatever
// order they run.
std::vector<Benchmark>& Registry() {
    static std::vector<Benchmark> all;
    return all;
}
}  // namespace

bool BenchRegistry::Add(Benchmark benchmark) {
    std::vector<Benchmark>& all = Registry();
    const auto at =
        std::lower_bound(all.begin(), all.end(), benchmark.name,
                         [](const Benchmark& b, const std::string& n) { return b.name < n; });
    all.insert(at, std::move(benchmark));
    // Gives the caller a value for initialising a static, which is what triggers the registration.
    return true;
}

const std::vector<Benchmark>& BenchRegistry::All() {
    return Registry();
}

std::string ProgramPath(const std::string& given, const std::string& relative) {
    if (!given.empty()) {
        return given;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link the path is taken relative to the current directory.
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    return (folder / relative).lexically_normal().string();
}

int CoresAvailable() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // 0 means that the mask could not be read.
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

double LoadAverage() {
    double load[1] = {-1.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

SampleStats SampleStats::Of(std::vector<double> samples) {
    SampleStats s;
    if (samples.empty()) {
        return s;
    }
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    s.median = n % 2 == 1 ? samples[n / 2] : 0.5 * (samples[n / 2 - 1] + samples[n / 2]);
    // Nearest rank.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(n)));
    // Rank counts from 1: 600 samples give rank 594, at index 593, while 50 give rank 50, the
    // largest.
    s.p99 = samples[std::min(n, std::max<size_t>(rank, 1)) - 1];
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(n);
    return s;
}
