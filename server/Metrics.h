// Request counts and latencies by route, in Prometheus' text format.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

enum class Route {
    Register,
    Rename,
    Ticket,
    Submit,
    Run,
    Replay,
    Top,
    Around,
    Health,
    Metrics,
    Other,
    Count
};

class Metrics {
public:
    void Record(Route route, int status, double seconds);
    // The text of /metrics; `extra` is appended as is (the database's gauges).
    std::string Text(const std::string& extra) const;

private:
    static constexpr std::array<double, 10> kBounds = {0.0005, 0.001, 0.0025, 0.005, 0.01,
                                                       0.025,  0.05,  0.1,    0.25,  1.0};
    static constexpr int kRoutes = static_cast<int>(Route::Count);
    static constexpr int kStatusClasses = 5;  // 1xx..5xx
    struct PerRoute {
        std::array<std::atomic<uint64_t>, kStatusClasses> byStatus{};
        std::array<std::atomic<uint64_t>, kBounds.size() + 1> buckets{};
        std::atomic<uint64_t> sumMicros{0};
    };
    std::array<PerRoute, kRoutes> _routes;
};
