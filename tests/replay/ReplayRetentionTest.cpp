// The replays/ folder's rule: the unfinished game's, the last 20 finished and every
// leaderboard game stay; past 5 MB the oldest go, recent ones before leaderboard ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/ReplayRetention.h"

namespace {
constexpr uint64_t kSmall = 20 * 1024;

// n finished games g0 (oldest) .. g<n-1>, of `bytes` each.
std::vector<ReplayFileInfo> Finished(int n, uint64_t bytes = kSmall) {
    std::vector<ReplayFileInfo> files;
    for (int i = 0; i < n; ++i) {
        files.push_back({"g" + std::to_string(i), bytes, 1000 + i, false, false});
    }
    return files;
}

std::vector<std::string> Names(std::initializer_list<int> indices) {
    std::vector<std::string> names;
    for (const int i : indices) {
        names.push_back("g" + std::to_string(i));
    }
    return names;
}

TEST(ReplayRetention, TwentyFinishedGamesStayAndOlderOnesGoOldestFirst) {
    EXPECT_TRUE(ReplayRetention::ToRemove(Finished(20)).empty());
    EXPECT_EQ(ReplayRetention::ToRemove(Finished(23)), Names({0, 1, 2}));
}

TEST(ReplayRetention, LeaderboardGamesAndTheUnfinishedOneStayBeyondTheTwenty) {
    std::vector<ReplayFileInfo> files = Finished(25);
    files[1].onLeaderboard = true;
    files[3].unfinished = true;
    // In any order: the folder lists its files as it likes.
    std::swap(files[0], files[24]);
    EXPECT_EQ(ReplayRetention::ToRemove(files), Names({0, 2, 4}));
}

TEST(ReplayRetention, PastFiveMegabytesRecentGamesGoBeforeLeaderboardGames) {
    // 1 MB each: ten games are twice the cap.
    std::vector<ReplayFileInfo> files = Finished(10, 1u << 20);
    files[0].onLeaderboard = true;
    files[9].unfinished = true;
    // Five must go: four recent ones first (g1..g4), then still over? 6 MB: g5 goes too.
    EXPECT_EQ(ReplayRetention::ToRemove(files), Names({1, 2, 3, 4, 5}));
}

TEST(ReplayRetention, TheUnfinishedGameStaysEvenAloneOverTheCap) {
    std::vector<ReplayFileInfo> files = Finished(2, 6u << 20);
    files[1].unfinished = true;
    EXPECT_EQ(ReplayRetention::ToRemove(files), Names({0}));
}

TEST(ReplayRetention, LeaderboardGamesGoOldestFirstWhenTheyAloneAreOverTheCap) {
    std::vector<ReplayFileInfo> files = Finished(4, 2u << 20);
    for (ReplayFileInfo& file : files) {
        file.onLeaderboard = true;
    }
    EXPECT_EQ(ReplayRetention::ToRemove(files), Names({0, 1}));
}
}  // namespace
