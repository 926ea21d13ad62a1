// The three leaderboards (all time, the UTC day, the week): each player's best on each, the
// rank counts kept beside them, and the listings with their ranks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PgConnection;

namespace Board {
enum Kind : int { All = 0, Day = 1, Week = 2 };

std::optional<Kind> Parse(std::string_view name);
int64_t PeriodOf(Kind kind, int64_t micros);

// A place in a board's order: best score first, then who reached it first.
struct Position {
    int64_t sortKey = 0;
    int64_t reachedUs = 0;
    int64_t player = 0;
};
std::string CursorText(const Position& p);
std::optional<Position> ParseCursor(std::string_view text);

struct Entry {
    int64_t rank = 0;
    int64_t player = 0;
    std::string name;
    float score = 0;
    int level = 0;
    int64_t reachedUs = 0;
    int64_t run = 0;
    Position position;
};

// Up to `limit` entries after `after` (from the top without it).
std::vector<Entry> Top(PgConnection& conn, Kind kind, int64_t period, int limit,
                       const std::optional<Position>& after);
// The player's entry with up to `n` either side; empty when they are not on the board.
std::vector<Entry> Around(PgConnection& conn, Kind kind, int64_t period, int64_t player, int n);

// Inside the caller's transaction, with the player's row locked: makes the run the player's
// entry on every board where it beats their best (an equal score keeps the earlier one).
void RecordBest(PgConnection& conn, int64_t player, int64_t run, float score, int level,
                int64_t reachedUs);
}  // namespace Board
