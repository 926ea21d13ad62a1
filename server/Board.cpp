#include "Board.h"

#include <charconv>
#include <map>
#include <tuple>

#include "Clock.h"
#include "PgConnection.h"
#include "RankKey.h"

namespace {
constexpr const char* kEntryColumns =
    "e.player, p.name, e.score, e.level, e.reached_us, e.run, e.sort_key";

Board::Entry ReadEntry(const PgResult& r, int row) {
    Board::Entry e;
    e.player = r._Int(row, 0);
    e.name = std::string(r._Text(row, 1));
    e.score = static_cast<float>(r._Double(row, 2));
    e.level = static_cast<int>(r._Int(row, 3));
    e.reachedUs = r._Int(row, 4);
    e.run = r._Int(row, 5);
    e.position = {r._Int(row, 6), e.reachedUs, e.player};
    return e;
}

// How many entries have a better key than `key`, and how many share it.
std::pair<int64_t, int64_t> CountBetterAndEqual(PgConnection& conn, int kind, int64_t period,
                                                int64_t key) {
    std::vector<PgParam> params = {kind, period};
    for (const RankKey::SiblingRange& range : RankKey::GreaterRanges(key)) {
        params.emplace_back(range.after);
        params.emplace_back(range.last);
    }
    params.emplace_back(key);
    const PgResult r = conn.Exec(
        "SELECT coalesce(sum(n) FILTER (WHERE NOT exact), 0),"
        "       coalesce(sum(n) FILTER (WHERE exact), 0) FROM ("
        " SELECT n, false AS exact FROM rank_counts WHERE board = $1 AND period = $2"
        "   AND level = 0 AND prefix > $3 AND prefix <= $4"
        " UNION ALL SELECT n, false FROM rank_counts WHERE board = $1 AND period = $2"
        "   AND level = 1 AND prefix > $5 AND prefix <= $6"
        " UNION ALL SELECT n, false FROM rank_counts WHERE board = $1 AND period = $2"
        "   AND level = 2 AND prefix > $7 AND prefix <= $8"
        " UNION ALL SELECT n, false FROM rank_counts WHERE board = $1 AND period = $2"
        "   AND level = 3 AND prefix > $9 AND prefix <= $10"
        " UNION ALL SELECT n, true FROM rank_counts WHERE board = $1 AND period = $2"
        "   AND level = 0 AND prefix = $11) c",
        params);
    return {r._Int(0, 0), r._Int(0, 1)};
}

// Ties share a rank (one more than the entries with a better score). The listing is contiguous,
// so only its first score needs the counts: a later score's rank follows from the sizes of the
// groups before it, the first group counted in full since part of it may lie above the listing.
void AssignRanks(PgConnection& conn, int kind, int64_t period, std::vector<Board::Entry>& list,
                 bool fromTheTop) {
    if (list.empty()) {
        return;
    }
    // From the top nothing is better and the first group starts in the listing: no counts.
    const auto [better, equal] =
        fromTheTop ? std::pair<int64_t, int64_t>{0, 0}
                   : CountBetterAndEqual(conn, kind, period, -list[0].position.sortKey);
    int64_t groupRank = better + 1;
    int64_t groupSize = equal;  // the first group, counted in full
    bool pastFirstGroup = fromTheTop;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && list[i].position.sortKey != list[i - 1].position.sortKey) {
            groupRank += groupSize;
            groupSize = 0;
            pastFirstGroup = true;
        }
        if (pastFirstGroup) {
            ++groupSize;
        }
        list[i].rank = groupRank;
    }
}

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

std::string Board::CursorText(const Position& p) {
    return std::to_string(p.sortKey) + "." + std::to_string(p.reachedUs) + "." +
           std::to_string(p.player);
}

std::optional<Board::Position> Board::ParseCursor(std::string_view text) {
    if (text.size() > 64) {
        return std::nullopt;
    }
    const size_t first = text.find('.');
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
    const Position from = after.value_or(Position{INT64_MIN, INT64_MIN, INT64_MIN});
    const PgResult r = conn.Exec(
        std::string("SELECT ") + kEntryColumns +
            " FROM board_entries e JOIN players p ON p.id = e.player"
            " WHERE e.board = $1 AND e.period = $2"
            "   AND (e.sort_key, e.reached_us, e.player) > ($3, $4, $5)"
            " ORDER BY e.sort_key, e.reached_us, e.player LIMIT $6",
        {static_cast<int>(kind), period, from.sortKey, from.reachedUs, from.player, limit});
    std::vector<Entry> list;
    for (int i = 0; i < r._Rows(); ++i) {
        list.push_back(ReadEntry(r, i));
    }
    AssignRanks(conn, kind, period, list, !after);
    return list;
}

std::vector<Board::Entry> Board::Around(PgConnection& conn, Kind kind, int64_t period,
                                        int64_t player, int n) {
    const PgResult me = conn.Exec(
        "SELECT sort_key, reached_us FROM board_entries"
        " WHERE board = $1 AND period = $2 AND player = $3",
        {static_cast<int>(kind), period, player});
    if (me._Rows() == 0) {
        return {};
    }
    const int64_t sortKey = me._Int(0, 0);
    const int64_t reached = me._Int(0, 1);
    const PgResult above =
        conn.Exec(std::string("SELECT ") + kEntryColumns +
                      " FROM board_entries e JOIN players p ON p.id = e.player"
                      " WHERE e.board = $1 AND e.period = $2"
                      "   AND (e.sort_key, e.reached_us, e.player) < ($3, $4, $5)"
                      " ORDER BY e.sort_key DESC, e.reached_us DESC, e.player DESC LIMIT $6",
                  {static_cast<int>(kind), period, sortKey, reached, player, n});
    const PgResult rest =
        conn.Exec(std::string("SELECT ") + kEntryColumns +
                      " FROM board_entries e JOIN players p ON p.id = e.player"
                      " WHERE e.board = $1 AND e.period = $2"
                      "   AND (e.sort_key, e.reached_us, e.player) >= ($3, $4, $5)"
                      " ORDER BY e.sort_key, e.reached_us, e.player LIMIT $6",
                  {static_cast<int>(kind), period, sortKey, reached, player, n + 1});
    std::vector<Entry> list;
    for (int i = above._Rows() - 1; i >= 0; --i) {
        list.push_back(ReadEntry(above, i));
    }
    for (int i = 0; i < rest._Rows(); ++i) {
        list.push_back(ReadEntry(rest, i));
    }
    AssignRanks(conn, kind, period, list, above._Rows() < n);
    return list;
}

void Board::RecordBest(PgConnection& conn, int64_t player, int64_t run, float score, int level,
                       int64_t reachedUs) {
    const int64_t key = RankKey::FromScore(score);
    // Count changes merged and applied in one order, so that two verifiers never wait on each
    // other's counts the other way round.
    std::map<std::tuple<int, int64_t, int, int64_t>, int64_t> deltas;
    const auto count = [&](int kind, int64_t period, int64_t k, int64_t by) {
        for (int l = 0; l < RankKey::kLevels; ++l) {
            deltas[{kind, period, l, RankKey::PrefixOf(k, l)}] += by;
        }
    };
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
        if (key <= oldKey) {
            continue;
        }
        conn.Exec(
            "UPDATE board_entries SET sort_key = $4, score = $5, level = $6, reached_us = $7,"
            " run = $8 WHERE board = $1 AND period = $2 AND player = $3",
            {static_cast<int>(kind), period, player, -key, static_cast<double>(score), level,
             reachedUs, run});
        count(kind, period, oldKey, -1);
        count(kind, period, key, 1);
    }
    for (const auto& [where, by] : deltas) {
        if (by == 0) {
            continue;
        }
        const auto& [kind, period, countLevel, prefix] = where;
        conn.Exec(
            "INSERT INTO rank_counts (board, period, level, prefix, n) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (board, period, level, prefix) DO UPDATE SET n = rank_counts.n + $5",
            {kind, period, countLevel, prefix, by});
    }
}
