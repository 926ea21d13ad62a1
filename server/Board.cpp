/*
 * Keeps the leaderboards in board_entries and, beside them, counts in rank_counts from which a
 * rank is found without counting rows. Entries are ordered by sort_key, reached_us and player;
 * sort_key is the negated rank key, so ascending order puts better scores first and the earlier of
 * two equal ones ahead. Top and Around differ in the rows they select, and both go through
 * RankedListing for the SQL and ReadRanked for the ranks. RecordBest writes both tables and starts
 * no transaction itself, so they change together only if its caller has one open.
 */
#include "Board.h"

#include <charconv>
#include <map>
#include <tuple>

#include "Clock.h"
#include "PgConnection.h"
#include "RankKey.h"

namespace {
// The ranks ride along with the listing in one statement: `listing` (a CTE over board $1,
// period $2) gives the rows; `counts` how many entries beat its first score and how many share
// it, from the rank counts (see RankKey.h) in four range reads and one point read.
std::string RankedListing(const std::string& listingCtes) {
    std::string sql =
        "WITH " + listingCtes +
        ", first AS (SELECT -sort_key AS k FROM listing"
        "   ORDER BY sort_key, reached_us, player LIMIT 1)"
        ", counts AS (SELECT coalesce(sum(c.n) FILTER (WHERE NOT c.exact), 0) AS better,"
        "   coalesce(sum(c.n) FILTER (WHERE c.exact), 0) AS equal"
        "   FROM first CROSS JOIN LATERAL (";
    // Each level sums the prefixes above the first key's own, up to the end of its block of 256:
    // for prefix 0x1203 that is 0x1204 to 0x12FF. The next level goes on from the following block.
    // The pieces meet without gap or overlap as long as each level shifts by 8 bits more than the
    // one before.
    for (int level = 0; level < RankKey::kLevels; ++level) {
        const std::string prefix = "(first.k >> " + std::to_string(RankKey::kShift[level]) + ")";
        sql +=
            "SELECT n, false AS exact FROM rank_counts WHERE board = $1 AND period = $2"
            " AND level = " +
            std::to_string(level) + " AND prefix > " + prefix + " AND prefix <= (" + prefix +
            " | 255) UNION ALL ";
    }
    // Closes the UNION ALL left open by the loop and counts the entries with exactly the first
    // key, which needs level 0 to hold unshifted keys. The final ORDER BY is required because
    // joins keep no order and ReadRanked relies on it. An empty listing gives no rows.
    sql +=
        "SELECT n, true FROM rank_counts WHERE board = $1 AND period = $2 AND level = 0"
        " AND prefix = first.k) c)"
        " SELECT l.player, p.name, l.score, l.level, l.reached_us, l.run, l.sort_key,"
        "   counts.better, counts.equal"
        " FROM listing l JOIN players p ON p.id = l.player CROSS JOIN counts"
        " ORDER BY l.sort_key, l.reached_us, l.player";
    return sql;
}

// RankedListing reads these columns from the listing by name, so both must change together; the
// query using them has to alias board_entries as e.
constexpr const char* kColumns = "e.player, e.score, e.level, e.reached_us, e.run, e.sort_key";

// Ties share a rank (one more than the entries with a better score). The listing is contiguous,
// so only its first score needs the counts: a later score's rank follows from the sizes of the
// groups before it, the first group counted in full since part of it may lie above the listing.
std::vector<Board::Entry> ReadRanked(const PgResult& r) {
    std::vector<Board::Entry> list;
    int64_t groupRank = 0;
    int64_t groupSize = 0;
    bool pastFirstGroup = false;
    for (int row = 0; row < r._Rows(); ++row) {
        Board::Entry e;
        e.player = r._Int(row, 0);
        e.name = std::string(r._Text(row, 1));
        e.score = static_cast<float>(r._Double(row, 2));
        e.level = static_cast<int>(r._Int(row, 3));
        e.reachedUs = r._Int(row, 4);
        e.run = r._Int(row, 5);
        e.position = {r._Int(row, 6), e.reachedUs, e.player};
        if (row == 0) {
            // With 4 better entries and 3 sharing the first score, the first rows get rank 5 and
            // the next score gets 5 + 3 = 8, even if only one of the three is in the listing.
            groupRank = r._Int(row, 7) + 1;
            groupSize = r._Int(row, 8);
        } else if (e.position.sortKey != list.back().position.sortKey) {
            groupRank += groupSize;
            // From the second group on, all rows of earlier groups are in the listing, so sizes
            // can be counted as rows go by. Two rows at rank 8 put the following score at 10.
            groupSize = 0;
            pastFirstGroup = true;
        }
        if (pastFirstGroup) {
            ++groupSize;
        }
        e.rank = groupRank;
        list.push_back(std::move(e));
    }
    return list;
}

// The whole text must be a number. A minus sign is allowed, which cursors need because sort keys
// are negated.
bool ParseInt(std::string_view text, int64_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

std::optional<Board::Kind> Board::Parse(std::string_view name) {
    if (name == "all") {
        return All;
    }
    if (name == "day") {
        return Day;
    }
    if (name == "week") {
        return Week;
    }
    return std::nullopt;
}

// A new day or week gets a new period number and so starts with an empty board, while All stays in
// period 0 for good.
int64_t Board::PeriodOf(Kind kind, int64_t micros) {
    switch (kind) {
        case Day:
            return Clock::DayOf(micros);
        case Week:
            return Clock::WeekOf(micros);
        case All:
            break;
    }
    return 0;
}

// The dot cannot occur in an integer, so it separates the parts even with minus signs, as in
// "-512.9000.42".
std::string Board::CursorText(const Position& p) {
    return std::to_string(p.sortKey) + "." + std::to_string(p.reachedUs) + "." +
           std::to_string(p.player);
}

std::optional<Board::Position> Board::ParseCursor(std::string_view text) {
    // An int64_t takes at most 20 characters, so a genuine cursor has at most 3 * 20 + 2 = 62.
    if (text.size() > 64) {
        return std::nullopt;
    }
    const size_t first = text.find('.');
    // With no dot at all, npos is carried over to second, so the one test below covers both
    // missing dots.
    const size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    Position p;
    if (!ParseInt(text.substr(0, first), p.sortKey) ||
        !ParseInt(text.substr(first + 1, second - first - 1), p.reachedUs) ||
        !ParseInt(text.substr(second + 1), p.player)) {
        return std::nullopt;
    }
    return p;
}

std::vector<Board::Entry> Board::Top(PgConnection& conn, Kind kind, int64_t period, int limit,
                                     const std::optional<Position>& after) {
    // Built once, on the first call, and shared by later ones; only the parameters vary.
    static const std::string sql =
        RankedListing(std::string("listing AS (SELECT ") + kColumns +
                      " FROM board_entries e WHERE e.board = $1 AND e.period = $2"
                      "   AND (e.sort_key, e.reached_us, e.player) > ($3, $4, $5)"
                      " ORDER BY e.sort_key, e.reached_us, e.player LIMIT $6)");
    // Without a cursor the comparison starts from the lowest possible position, so one statement
    // serves the first page and the later ones. Paging by position and not by offset means entries
    // added above do not shift the next page.
    const Position from = after.value_or(Position{INT64_MIN, INT64_MIN, INT64_MIN});
    return ReadRanked(conn.Exec(
        sql, {static_cast<int>(kind), period, from.sortKey, from.reachedUs, from.player, limit}));
}

std::vector<Board::Entry> Board::Around(PgConnection& conn, Kind kind, int64_t period,
                                        int64_t player, int n) {
    // LATERAL keeps the player's row outside, so that each side is an index range read from it.
    static const std::string sql = RankedListing(
        std::string("me AS MATERIALIZED (SELECT sort_key, reached_us FROM board_entries"
                    " WHERE board = $1 AND period = $2 AND player = $3)"
                    ", above AS (SELECT a.* FROM me CROSS JOIN LATERAL (SELECT ") +
        kColumns +
        " FROM board_entries e WHERE e.board = $1 AND e.period = $2"
        "   AND (e.sort_key, e.reached_us, e.player) < (me.sort_key, me.reached_us, $3)"
        " ORDER BY e.sort_key DESC, e.reached_us DESC, e.player DESC LIMIT $4) a)"
        ", below AS (SELECT b.* FROM me CROSS JOIN LATERAL (SELECT " +
        kColumns +
        " FROM board_entries e WHERE e.board = $1 AND e.period = $2"
        "   AND (e.sort_key, e.reached_us, e.player) >= (me.sort_key, me.reached_us, $3)"
        " ORDER BY e.sort_key, e.reached_us, e.player LIMIT $4 + 1) b)"
        ", listing AS (SELECT * FROM above UNION ALL SELECT * FROM below)");
    // With n = 5 this gives up to 5 rows above, the player, and up to 5 below. The side above is
    // read nearest first, and RankedListing puts it back in order. A player without an entry
    // leaves both sides empty, and so the result.
    return ReadRanked(conn.Exec(sql, {static_cast<int>(kind), period, player, n}));
}

void Board::RecordBest(PgConnection& conn, int64_t player, int64_t run, float score, int level,
                       int64_t reachedUs) {
    // Higher is better for this key; it is stored negated in sort_key, while rank_counts uses it
    // as it is.
    const int64_t key = RankKey::FromScore(score);
    // Count changes merged and applied in one order, so that two verifiers never wait on each
    // other's counts the other way round.
    std::map<std::tuple<int, int64_t, int, int64_t>, int64_t> deltas;
    // An entry counts once at every level. Changes to the same count add up here, before anything
    // is written.
    const auto count = [&](int kind, int64_t period, int64_t k, int64_t by) {
        for (int l = 0; l < RankKey::kLevels; ++l) {
            deltas[{kind, period, l, RankKey::PrefixOf(k, l)}] += by;
        }
    };
    // Each board is judged by itself, so a run may improve the day's entry and leave the all-time
    // one alone. The period comes from reachedUs, not from the current time, so a run recorded
    // late still lands in its own day and week.
    for (const Kind kind : {All, Day, Week}) {
        const int64_t period = PeriodOf(kind, reachedUs);
        const PgResult old = conn.Exec(
            "SELECT sort_key FROM board_entries WHERE board = $1 AND period = $2 AND player = $3",
            {static_cast<int>(kind), period, player});
        if (old._Rows() == 0) {
            conn.Exec(
                "INSERT INTO board_entries"
                " (board, period, player, sort_key, score, level, reached_us, run)"
                " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
                {static_cast<int>(kind), period, player, -key, static_cast<double>(score), level,
                 reachedUs, run});
            count(kind, period, key, 1);
            continue;
        }
        const int64_t oldKey = -old._Int(0, 0);
        // An equal score changes nothing: the earlier entry keeps its time and run, and with them
        // its place among ties.
        if (key <= oldKey) {
            continue;
        }
        conn.Exec(
            "UPDATE board_entries SET sort_key = $4, score = $5, level = $6, reached_us = $7,"
            " run = $8 WHERE board = $1 AND period = $2 AND player = $3",
            {static_cast<int>(kind), period, player, -key, static_cast<double>(score), level,
             reachedUs, run});
        // The entry leaves its old key and joins the new one. Going from 300 to 310, a level that
        // shifts by 8 has prefix 1 for both, so -1 and +1 cancel there, while the unshifted level
        // changes two counts.
        count(kind, period, oldKey, -1);
        count(kind, period, key, 1);
    }
    for (const auto& [where, by] : deltas) {
        // Cancelled changes are skipped, which spares a write and a row lock on counts that many
        // entries share.
        if (by == 0) {
            continue;
        }
        const auto& [kind, period, countLevel, prefix] = where;
        // A missing count starts at the change itself. An existing one is added to inside the
        // database, so concurrent writers add up and do not overwrite each other.
        conn.Exec(
            "INSERT INTO rank_counts (board, period, level, prefix, n) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (board, period, level, prefix) DO UPDATE SET n = rank_counts.n + $5",
            {kind, period, countLevel, prefix, by});
    }
}
