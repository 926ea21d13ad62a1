/*
 * Counts requests by route and status class, keeps a histogram of their durations, and prints both
 * in the Prometheus text format. Record only bumps atomic counters, so requests never wait on a
 * lock; Text does the summing when asked. The counters are read one by one, so a request recorded
 * meanwhile may show in some lines and not yet in others.
 */
#include "Metrics.h"

#include <cstdio>

namespace {
// Indexed by the numeric value of Route, so the order here has to follow the enum's.
constexpr const char* kRouteNames[] = {"register", "rename", "ticket", "submit",  "run",  "replay",
                                       "top",      "around", "health", "metrics", "other"};
}

void Metrics::Record(Route route, int status, double seconds) {
    PerRoute& r = _routes[static_cast<size_t>(route)];
    // 404 / 100 - 1 is 3, printed as "4xx". A status outside the classes is left out of these
    // counters but still timed below.
    const int statusClass = status / 100 - 1;
    if (statusClass >= 0 && statusClass < kStatusClasses) {
        r.byStatus[static_cast<size_t>(statusClass)].fetch_add(1, std::memory_order_relaxed);
    }
    size_t bucket = 0;
    // Finds the first bound that is not below the time; a time equal to a bound belongs to it, as
    // "le" requires. Past the last bound the index is kBounds.size(), the +Inf bucket.
    while (bucket < kBounds.size() && seconds > kBounds[bucket]) {
        ++bucket;
    }
    r.buckets[bucket].fetch_add(1, std::memory_order_relaxed);
    r.sumMicros.fetch_add(static_cast<uint64_t>(seconds * 1e6), std::memory_order_relaxed);
}

std::string Metrics::Text(const std::string& extra) const {
    std::string out;
    char line[256];
    out += "# HELP plimbo_requests_total Requests answered, by route and status class.\n";
    out += "# TYPE plimbo_requests_total counter\n";
    for (int i = 0; i < kRoutes; ++i) {
        for (int s = 0; s < kStatusClasses; ++s) {
            std::snprintf(line, sizeof line,
                          "plimbo_requests_total{route=\"%s\",code=\"%dxx\"} %llu\n",
                          kRouteNames[i], s + 1,
                          static_cast<unsigned long long>(
                              _routes[static_cast<size_t>(i)].byStatus[static_cast<size_t>(s)].load(
                                  std::memory_order_relaxed)));
            out += line;
        }
    }
    out += "# HELP plimbo_request_seconds Time from a request read to its answer.\n";
    out += "# TYPE plimbo_request_seconds histogram\n";
    for (int i = 0; i < kRoutes; ++i) {
        const PerRoute& r = _routes[static_cast<size_t>(i)];
        uint64_t cumulative = 0;
        for (size_t b = 0; b <= kBounds.size(); ++b) {
            // Each request sits in one bucket, while the format wants running totals: stored
            // counts of 3, 2 and 1 are printed as 3, 5 and 6.
            cumulative += r.buckets[b].load(std::memory_order_relaxed);
            if (b < kBounds.size()) {
                std::snprintf(line, sizeof line,
                              "plimbo_request_seconds_bucket{route=\"%s\",le=\"%g\"} %llu\n",
                              kRouteNames[i], kBounds[b],
                              static_cast<unsigned long long>(cumulative));
            } else {
                std::snprintf(line, sizeof line,
                              "plimbo_request_seconds_bucket{route=\"%s\",le=\"+Inf\"} %llu\n",
                              kRouteNames[i], static_cast<unsigned long long>(cumulative));
            }
            out += line;
        }
        std::snprintf(line, sizeof line, "plimbo_request_seconds_sum{route=\"%s\"} %.6f\n",
                      kRouteNames[i], static_cast<double>(r.sumMicros.load()) * 1e-6);
        out += line;
        // The count reuses the running total, so it always equals the +Inf line.
        std::snprintf(line, sizeof line, "plimbo_request_seconds_count{route=\"%s\"} %llu\n",
                      kRouteNames[i], static_cast<unsigned long long>(cumulative));
        out += line;
    }
    return out + extra;
}
