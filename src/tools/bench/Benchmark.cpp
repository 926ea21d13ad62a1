#include "Benchmark.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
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
    return true;
}

const std::vector<Benchmark>& BenchRegistry::All() {
    return Registry();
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
    s.p99 = samples[std::min(n, std::max<size_t>(rank, 1)) - 1];
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(n);
    return s;
}
