/*
 * Keeps answers by key in separately locked shards, so that calls for keys in different shards do
 * not wait on each other. The caller passes the time in, and a lifetime of zero or less turns both
 * calls off.
 */
#include "BoardCache.h"

#include <functional>

BoardCache::Shard& BoardCache::ShardOf(const std::string& key) {
    return _shards[std::hash<std::string>{}(key) % kShards];
}

std::optional<std::string> BoardCache::Find(const std::string& key, int64_t nowMicros) {
    if (_lifetime <= 0) {
        return std::nullopt;
    }
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    const auto it = shard.entries.find(key);
    // An expired entry is a miss but stays in the map until Store overwrites or sweeps it.
    if (it == shard.entries.end() || it->second.expires <= nowMicros) {
        return std::nullopt;
    }
    return it->second.answer;
}

void BoardCache::Store(const std::string& key, std::string answer, int64_t nowMicros) {
    if (_lifetime <= 0) {
        return;
    }
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    if (shard.entries.size() >= _capacity) {
        std::erase_if(shard.entries, [&](const auto& e) { return e.second.expires <= nowMicros; });
        if (shard.entries.size() >= _capacity) {
            shard.entries.clear();
        }
    }
    shard.entries[key] = {std::move(answer), nowMicros + _lifetime};
}
