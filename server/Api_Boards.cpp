// The leaderboards: the top with a keyset cursor, and a player with their neighbours. Read from
// the replica when one is configured.
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "Api.h"
#include "Board.h"
#include "ScoreText.h"

namespace {
constexpr int kDefaultLimit = 25;
// The 400 texts in the handlers spell out this bound and kMaxAround as literal numbers, so they
// have to change together.
constexpr int kMaxLimit = 100;
constexpr int kDefaultAround = 5;
constexpr int kMaxAround = 50;

// Values are taken as sent, with no percent-decoding. "limit=10&after" gives limit "10" and after
// "", and a repeated name keeps its last value. Reading stops once eight different names are held,
// and the rest is ignored.
std::map<std::string, std::string> QueryFields(const std::string& query) {
    std::map<std::string, std::string> fields;
    size_t at = 0;
    while (at < query.size() && fields.size() < 8) {
        // For the last pair find returns npos; min turns that into the end of the query, and the
        // step past it ends the loop.
        const size_t amp = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, amp - at);
        const size_t eq = pair.find('=');
        fields[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        at = amp + 1;
    }
    return fields;
}

// The field as a number in [low, high]; `fallback` when absent; nothing when malformed.
std::optional<int> BoundedNumber(const std::map<std::string, std::string>& fields,
                                 const std::string& name, int fallback, int low, int high) {
    const auto it = fields.find(name);
    if (it == fields.end()) {
        return fallback;
    }
    int value = 0;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text refuses trailing characters: "25x" parses as 25 but
    // stops before the x. Empty text and numbers too large for an int show up in ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string Listing(const char* board, const std::vector<Board::Entry>& entries, bool more) {
    nlohmann::json list = nlohmann::json::array();
    for (const Board::Entry& e : entries) {
        list.push_back({{"rank", e.rank},
                        {"player", e.player},
                        {"name", e.name},
                        {"score", ScoreText(e.score)},
                        {"level", e.level},
                        {"at", Clock::IsoTime(e.reachedUs)},
                        {"run", e.run}});
    }
    nlohmann::json answer = {{"board", board}, {"entries", list}, {"next", nullptr}};
    // The cursor is the position of the last entry listed, and Board::Top continues strictly after
    // it. Otherwise next stays null, which tells the client to stop.
    if (more && !entries.empty()) {
        answer["next"] = Board::CursorText(entries.back().position);
    }
    return answer.dump();
}
}  // namespace

// Board, limit and cursor are all checked before a connection is asked for, so a bad request does
// not occupy one.
ApiResponse Api::Leaderboard(const std::string& board, const std::string& query,
                             const std::string& key) {
    const std::optional<Board::Kind> kind = Board::Parse(board);
    if (!kind) {
        return ApiResponse::Error(404, "no such leaderboard");
    }
    const auto fields = QueryFields(query);
    const std::optional<int> limit = BoundedNumber(fields, "limit", kDefaultLimit, 1, kMaxLimit);
    if (!limit) {
        return ApiResponse::Error(400, "limit must be 1 to 100");
    }
    std::optional<Board::Position> after;
    // No cursor means the first page, but a malformed one is an error; treating it as absent would
    // send a paging client back to the top.
    if (const auto it = fields.find("after"); it != fields.end()) {
        after = Board::ParseCursor(it->second);
        if (!after) {
            return ApiResponse::Error(400, "bad cursor");
        }
    }
    const int64_t now = _clock._Now();
    const int64_t period = Board::PeriodOf(*kind, now);
    return WithConnection(_readPool ? *_readPool : _pool, [&](PgConnection& conn) {
        // One more than asked tells whether a next page exists.
        std::vector<Board::Entry> entries = Board::Top(conn, *kind, period, *limit + 1, after);
        // With a limit of 25 the query asks for 26 rows: 26 back means more is true, 25 or fewer
        // means this is the last page.
        const bool more = entries.size() > static_cast<size_t>(*limit);
        // The extra row must go before Listing runs, since the cursor is taken from the last
        // entry; left in, it would push the cursor one row too far.
        entries.resize(std::min(entries.size(), static_cast<size_t>(*limit)));
        std::string answer = Listing(board.c_str(), entries, more);
        // Stored before the string is moved into the response, because its content is unspecified
        // afterwards.
        _boardCache.Store(key, answer, now);
        return ApiResponse::Json(200, std::move(answer));
    });
}

ApiResponse Api::AroundPlayer(const std::string& board, const std::string& player,
                              const std::string& query, const std::string& key) {
    const std::optional<Board::Kind> kind = Board::Parse(board);
    if (!kind) {
        return ApiResponse::Error(404, "no such leaderboard");
    }
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(player.data(), player.data() + player.size(), id);
    // from_chars accepts a minus sign, so the range test is what refuses "-5" as well as "0".
    if (ec != std::errc() || end != player.data() + player.size() || id <= 0) {
        return ApiResponse::Error(404, "no such player");
    }
    const std::optional<int> n =
        BoundedNumber(QueryFields(query), "n", kDefaultAround, 0, kMaxAround);
    if (!n) {
        return ApiResponse::Error(400, "n must be 0 to 50");
    }
    const int64_t now = _clock._Now();
    const int64_t period = Board::PeriodOf(*kind, now);
    return WithConnection(_readPool ? *_readPool : _pool, [&](PgConnection& conn) {
        const std::vector<Board::Entry> entries = Board::Around(conn, *kind, period, id, *n);
        // A player on the board is in their own listing even with n = 0, so an empty list means
        // they have no entry in this period. This 404 is not cached.
        if (entries.empty()) {
            return ApiResponse::Error(404, "player is not on this leaderboard");
        }
        // Passing true gives a cursor without checking for further rows. The leaderboard call
        // accepts it as "after" and continues below the last neighbour; at the very bottom that
        // page is empty.
        std::string answer = Listing(board.c_str(), entries, true);
        _boardCache.Store(key, answer, now);
        return ApiResponse::Json(200, std::move(answer));
    });
}
