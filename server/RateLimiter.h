// Token buckets by key (an address or a token's hash), kept in this process: each copy of the
// server limits on its own, so behind a balancer of N copies a client gets at most N times the
// rate, which still bounds a burst. Idle buckets are dropped so the table stays small.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "ServiceOptions.h"

class RateLimiter {
public:
    explicit RateLimiter(RateLimit limit) : _limit(limit) {}
    // Takes one token from `key`'s bucket at `nowMicros`; false when it is empty.
    bool Allow(const std::string& key, int64_t nowMicros);

private:
    struct Bucket {
        double tokens;
        int64_t updated;
    };
    static constexpr int kShards = 16;
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    void Prune(Shard& shard, int64_t nowMicros);

    RateLimit _limit;
    Shard _shards[kShards];
};
