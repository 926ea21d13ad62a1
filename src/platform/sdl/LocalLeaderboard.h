// The desktop's leaderboard: the ten best scores reported on this machine, each with the date
// it was reached, kept in one small text file in the data directory. The file is replaced
// atomically, so a crash mid-write leaves the old board; a file that does not parse is an
// empty board (logged once) and is replaced by the next report.
//
//     PLIMBO leaderboard 1
//     1234 2024-05-01
//     987 2024-04-30
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LeaderboardEntry {
    int64_t score = 0;
    std::string date;  // YYYY-MM-DD, local time
    bool operator==(const LeaderboardEntry&) const = default;
};

class LocalLeaderboard {
public:
    static constexpr size_t kKept = 10;
    static constexpr const char* kFileName = "leaderboard";
    static constexpr const char* kHeader = "PLIMBO leaderboard 1";

    // The board of the file at `path`, read at once.
    explicit LocalLeaderboard(std::string path);

    // Best first; among equal scores the earlier one first.
    const std::vector<LeaderboardEntry>& entries() const { return _entries; }
    // Adds the score and writes the board; false (logged) when the file cannot be written,
    // though the board in memory keeps the score.
    bool Report(int64_t score, const std::string& date);

    // Nothing when the text is not a board.
    static std::optional<std::vector<LeaderboardEntry>> Parse(std::string_view text);
    static std::string Format(const std::vector<LeaderboardEntry>& entries);
    // Today's local date as YYYY-MM-DD.
    static std::string Today();

private:
    void Load();

    std::string _path;
    std::vector<LeaderboardEntry> _entries;
};
