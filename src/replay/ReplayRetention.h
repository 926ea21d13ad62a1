// Which replays the replays/ folder keeps: the unfinished game's, the last 20 finished games
// and every game on the local leaderboard, at most 5 MB in all. Past the cap the oldest go
// first: first those kept only for being recent, then leaderboard games; the unfinished
// game's replay always stays (it is being written). Plain logic over what the folder holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ReplayFileInfo {
    std::string name;
    uint64_t bytes = 0;
    // When the game was played; a larger value is newer (ties go by name).
    int64_t playedAt = 0;
    // The replay of the game not yet finished (the one being recorded or to be continued).
    bool unfinished = false;
    // A game the local leaderboard names.
    bool onLeaderboard = false;
};

class ReplayRetention {
public:
    static constexpr size_t kKeepFinished = 20;
    static constexpr uint64_t kMaxTotalBytes = 5u << 20;

    // The names of the files to remove, oldest first.
    static std::vector<std::string> ToRemove(std::vector<ReplayFileInfo> files);
};
