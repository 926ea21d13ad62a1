// The desktop's leaderboard: the ten best scores reported on this machine, each with the date
// it was reached, kept in one small text file in the data directory. The file is replaced
// atomically, so a crash mid-write leaves the old board. What can be read of a damaged file is
// the board (a line it cannot read is logged and skipped; an entry whose date it cannot read
// keeps its score, undated); before the next report writes over such a file it is moved aside
// as any unreadable save file is, so no score is lost.
//
// A game is one entry. A game closed on its game-over screen continues from its last snapshot
// at the next launch and ends again, so the board keeps a fingerprint of the game it took the
// last entry from ("posted"), and a report from the same game adds nothing.
//
//     PLIMBO leaderboard 2
//     posted 9c3e1f0a5b7d2e48
//     1234 2024-05-01
//     987 2024-04-30
//
// Files of version 1 (no "posted" line) are read as well.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LeaderboardEntry {
    int64_t score = 0;
    std::string date;  // YYYY-MM-DD, local time; empty when a damaged file lost it
    bool operator==(const LeaderboardEntry&) const = default;
};

class LocalLeaderboard {
public:
    static constexpr size_t kKept = 10;
    static constexpr const char* kFileName = "leaderboard";
    static constexpr const char* kHeader = "PLIMBO leaderboard 2";
    static constexpr const char* kHeaderVersion1 = "PLIMBO leaderboard 1";

    // What a file holds.
    struct Board {
        std::vector<LeaderboardEntry> entries;
        std::optional<uint64_t> posted;  // the fingerprint of the game of the last entry
        int unreadableLines = 0;         // skipped, or read without their dates
    };

    // The board of the file at `path`, read at once.
    explicit LocalLeaderboard(std::string path);

    // Best first; among equal scores the earlier one first.
    const std::vector<LeaderboardEntry>& entries() const { return _entries; }
    const std::optional<uint64_t>& posted() const { return _posted; }
    // Adds the score and writes the board; false (logged) when the file cannot be written,
    // or when a damaged file cannot be moved aside first, though the board in memory keeps the
    // score. `game` fingerprints the game the score ends: the same fingerprint as the last
    // report's adds nothing (and is no failure); none (a game that cannot be told apart)
    // always adds.
    bool Report(int64_t score, const std::string& date, std::optional<uint64_t> game = {});

    // Nothing when the text is not a board at all (no board's first line).
    static std::optional<Board> Parse(std::string_view text);
    static std::string Format(const Board& board);
    // Today's local date as YYYY-MM-DD.
    static std::string Today();
    // The local date of `time`, clamped to the years the format holds (0000 to 9999).
    static std::string DateOf(std::time_t time);

private:
    void Load();
    bool MoveAsideDamaged();

    std::string _path;
    std::vector<LeaderboardEntry> _entries;
    std::optional<uint64_t> _posted;
    bool _damaged = false;  // the file holds what this board could not read
};
