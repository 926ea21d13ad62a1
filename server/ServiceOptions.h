// What an operator sets for the request side of the service (`plimbo-server serve`).
#pragma once

#include <cstdint>
#include <string>

struct RateLimit {
    double perSecond;
    double burst;
};

struct ServiceOptions {
    std::string database;      // libpq connection string of the primary
    std::string readDatabase;  // a streaming replica for leaderboard reads; empty: the primary
    std::string listen = "127.0.0.1";
    int port = 8090;
    int threads = 4;                 // for the HTTP connections
    int connections = 16;            // to the database, each with a blocking thread
    int64_t clockOffsetSeconds = 0;  // tests only: moves the service's "now"
    int64_t ticketLifetimeSeconds = 24 * 3600;
    size_t maxReplayBytes = 1 << 20;
    int defaultRules = 1;
    int64_t boardCacheMillis = 1000;  // how long a leaderboard answer is reused; 0: never
    bool trustProxy = false;          // take the address from X-Real-IP (behind the README's nginx)
    RateLimit addressReads{200, 400};
    RateLimit addressWrites{10, 40};
    RateLimit tokenWrites{2, 12};
};
