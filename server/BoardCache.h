// The leaderboards' answers kept for a moment (a second by default): the top of a board is the
// same for every player, and a board may lag that much (a replica lags too), so the hottest
// reads skip the database. Each copy of the server keeps its own; nothing needs invalidating.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

class BoardCache {
public:
    BoardCache(int64_t lifetimeMicros, size_t capacity)
        : _lifetime(lifetimeMicros), _capacity(capacity) {}
    std::optional<std::string> Find(const std::string& key, int64_t nowMicros);
    void Store(const std::string& key, std::string answer, int64_t nowMicros);

private:
    struct Entry {
        std::string answer;
        int64_t expires;
    };
    static constexpr int kShards = 16;
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Entry> entries;
    };
    Shard& ShardOf(const std::string& key);

    int64_t _lifetime;
    size_t _capacity;  // a shard's entries, past which the expired ones go, or all
    Shard _shards[kShards];
};
