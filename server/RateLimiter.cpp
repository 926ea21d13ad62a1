/*
 * Keeps token buckets in separately locked shards and refills a bucket from the time elapsed when
 * its key is next seen, so no timer is needed.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <functional>

bool RateLimiter::Allow(const std::string& key, int64_t nowMicros) {
    Shard& shard = _shards[std::hash<std::string>{}(key) % kShards];
    std::lock_guard lock(shard.mutex);
    if (shard.buckets.size() > 50000) {
        Prune(shard, nowMicros);
    }
    // A new key starts with a full bucket, so a burst passes at once.
    auto [it, fresh] = shard.buckets.try_emplace(key, Bucket{_limit.burst, nowMicros});
    Bucket& b = it->second;
    if (!fresh) {
        const double elapsed = static_cast<double>(std::max<int64_t>(0, nowMicros - b.updated));
        // With 2 tokens a second and a burst of 12, 3 tokens become 5 after one second, while 11
        // stop at 12.
        b.tokens = std::min(_limit.burst, b.tokens + elapsed * 1e-6 * _limit.perSecond);
        b.updated = nowMicros;
    }
    if (b.tokens < 1.0) {
        return false;
    }
    b.tokens -= 1.0;
    return true;
}

// A bucket that would be full again carries nothing worth keeping.
void RateLimiter::Prune(Shard& shard, int64_t nowMicros) {
    std::erase_if(shard.buckets, [&](const auto& entry) {
        const double elapsed = static_cast<double>(nowMicros - entry.second.updated) * 1e-6;
        return entry.second.tokens + elapsed * _limit.perSecond >= _limit.burst;
    });
}
