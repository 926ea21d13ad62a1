/*
 * Turns a request into an answer: the path is cut into segments, matched against the known calls
 * and passed to a handler, whose database work runs on a pooled connection. Handle is the full
 * route, where exceptions derived from std::exception end as a 503 or 500 answer. HandleCached is
 * a shortcut over the board cache that the leaderboard handlers fill; it returns nothing on a
 * miss, and Handle then has to do the work. Both use the same read limiter and the same metrics,
 * so a leaderboard read is limited and counted whichever of them answers it.
 */
#include "Api.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "Crypto.h"
#include "ServiceLog.h"

namespace {
// Upper-case A to F is refused, so a token has a single accepted spelling.
bool IsHex(std::string_view text, size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Starts at 1 to skip the leading slash. "/v1/runs/7" gives "v1", "runs", "7"; an empty path gives
// no segments at all.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> parts;
    size_t at = 1;
    // The test includes at == size, so a trailing slash yields an empty last segment: "/v1/runs/"
    // has three segments and is not taken for "/v1/runs".
    while (at <= path.size()) {
        const size_t slash = path.find('/', at);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.emplace_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

bool ParseId(std::string_view text, int64_t& id) {
    // At most 18 digits keeps the value below 10^18, which fits int64_t, so the multiplication
    // below cannot overflow.
    if (text.empty() || text.size() > 18) {
        return false;
    }
    id = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        id = id * 10 + (c - '0');
    }
    // Zero is refused, while leading zeros pass ("042" is 42). After a false return id may hold a
    // partial value: "12x" leaves 12.
    return id > 0;
}
}  // namespace

// The JSON library escapes quotes and control characters in the reason, so any valid UTF-8 text
// can be passed.
ApiResponse ApiResponse::Error(int status, std::string_view reason) {
    return Json(status, nlohmann::json{{"error", reason}}.dump());
}

// Seconds and milliseconds from the options become microseconds here, the unit of _clock._Now(): a
// boardCacheMillis of 1500 is handed on as 1500000.
Api::Api(const ServiceOptions& options)
    : _options(options),
      _clock(options.clockOffsetSeconds * 1000000),
      _pool(options.database, options.connections + 1),
      _addressReads(options.addressReads),
      _addressWrites(options.addressWrites),
      _tokenWrites(options.tokenWrites),
      _boardCache(options.boardCacheMillis * 1000, 4096) {
    // Without a read database _readPool stays empty, and the leaderboard handlers fall back to
    // _pool.
    if (!options.readDatabase.empty()) {
        _readPool.emplace(options.readDatabase, options.connections + 1);
    }
}

ApiResponse Api::Handle(const ApiRequest& request) {
    // The steady clock does not jump when the system time is set, so a duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    // Dispatch writes the route through a reference as soon as it knows the call, so the value
    // survives an exception and the failure is counted under the right call. Requests limited
    // early or matching no call stay Other.
    Route route = Route::Other;
    ApiResponse response;
    try {
        response = Dispatch(request, route);
    } catch (const DatabaseError& e) {
        // The details go to the log only; the client gets a fixed text.
        ServiceLog::Warn("database: " + std::string(e.what()));
        response = ApiResponse::Error(503, "service unavailable");
    } catch (const std::exception& e) {
        ServiceLog::Warn(std::string("request failed: ") + e.what());
        response = ApiResponse::Error(500, "internal error");
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    _metrics.Record(route, response.status, took.count());
    return response;
}

// The day in front keeps an answer for the day board from being found once the next day begins,
// however fresh it still is. The query is part of the key as sent, so the same fields in another
// order are a separate entry.
std::string Api::CacheKey(const ApiRequest& request, int64_t now) const {
    return std::to_string(Clock::DayOf(now)) + " " + request.target;
}

std::optional<ApiResponse> Api::HandleCached(const ApiRequest& request) {
    constexpr std::string_view kBoards = "/v1/leaderboards/";
    if (request.method != "GET" || request.target.compare(0, kBoards.size(), kBoards) != 0) {
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    const int64_t now = _clock._Now();
    // Looked up before the limiter is asked: a miss leaves without touching it, so the request is
    // not charged here and again in Dispatch.
    std::optional<std::string> cached = _boardCache.Find(CacheKey(request, now), now);
    if (!cached) {
        return std::nullopt;
    }
    // The handlers store successful answers only, so a hit can be sent as 200 without a stored
    // status. It still has to pass the read limit.
    ApiResponse response = _addressReads.Allow(request.address, now)
                               ? ApiResponse::Json(200, std::move(*cached))
                               : ApiResponse::Error(429, "too many requests");
    const Route route =
        request.target.find("/around/") != std::string::npos ? Route::Around : Route::Top;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    _metrics.Record(route, response.status, took.count());
    return response;
}

// The limiters are asked before the path is examined, so unknown paths and wrong methods count
// against them too.
ApiResponse Api::Dispatch(const ApiRequest& request, Route& route) {
    const size_t question = request.target.find('?');
    const std::string path = request.target.substr(0, question);
    // Without a question mark, question is npos and question + 1 wraps to 0, which would make the
    // whole target the query; hence the test.
    const std::string query =
        question == std::string::npos ? "" : request.target.substr(question + 1);
    const std::vector<std::string> s = Segments(path);
    const std::string& m = request.method;
    const int64_t now = _clock._Now();
    if (m == "GET" && !_addressReads.Allow(request.address, now)) {
        return ApiResponse::Error(429, "too many requests");
    }
    // Whatever is not a GET counts as a write, HEAD and OPTIONS included.
    if (m != "GET" && !AllowWrite(request)) {
        return ApiResponse::Error(429, "too many requests");
    }
    // Sets the route before comparing, so a 405 is recorded under the call it was aimed at.
    const auto methodIs = [&](const char* wanted, Route r) {
        route = r;
        return m == wanted;
    };
    if (s.size() == 1 && s[0] == "healthz") {
        return methodIs("GET", Route::Health) ? Health()
                                              : ApiResponse::Error(405, "method not allowed");
    }
    if (s.size() == 1 && s[0] == "metrics") {
        return methodIs("GET", Route::Metrics) ? MetricsText()
                                               : ApiResponse::Error(405, "method not allowed");
    }
    // From here on s[0] is "v1" and s[1] exists, so the tests below may index it once past this
    // check.
    if (s.size() < 2 || s[0] != "v1") {
        return ApiResponse::Error(404, "no such call");
    }
    if (s.size() == 2 && s[1] == "players") {
        return methodIs("POST", Route::Register) ? Register(request)
                                                 : ApiResponse::Error(405, "method not allowed");
    }
    if (s.size() == 4 && s[1] == "players" && s[2] == "me" && s[3] == "name") {
        return methodIs("PUT", Route::Rename) ? Rename(request)
                                              : ApiResponse::Error(405, "method not allowed");
    }
    if (s.size() == 2 && s[1] == "tickets") {
        return methodIs("POST", Route::Ticket) ? IssueTicket(request)
                                               : ApiResponse::Error(405, "method not allowed");
    }
    if (s.size() == 2 && s[1] == "runs") {
        return methodIs("POST", Route::Submit) ? SubmitRun(request)
                                               : ApiResponse::Error(405, "method not allowed");
    }
    int64_t run = 0;
    if ((s.size() == 3 || (s.size() == 4 && s[3] == "replay")) && s[1] == "runs") {
        const bool replay = s.size() == 4;
        if (!methodIs("GET", replay ? Route::Replay : Route::Run)) {
            return ApiResponse::Error(405, "method not allowed");
        }
        // A malformed id gets the same 404 as an id without a row, but costs no query.
        if (!ParseId(s[2], run)) {
            return ApiResponse::Error(404, "no such run");
        }
        return replay ? RunReplay(run) : RunStatus(run);
    }
    if (s.size() == 3 && s[1] == "leaderboards") {
        return methodIs("GET", Route::Top) ? Leaderboard(s[2], query, CacheKey(request, now))
                                           : ApiResponse::Error(405, "method not allowed");
    }
    if (s.size() == 5 && s[1] == "leaderboards" && s[3] == "around") {
        return methodIs("GET", Route::Around)
                   ? AroundPlayer(s[2], s[4], query, CacheKey(request, now))
                   : ApiResponse::Error(405, "method not allowed");
    }
    return ApiResponse::Error(404, "no such call");
}

// The address is asked first, and a refusal there leaves the token's limiter untouched. A request
// without an authorization header is held to the address limit alone.
bool Api::AllowWrite(const ApiRequest& request) {
    const int64_t now = _clock._Now();
    if (!_addressWrites.Allow(request.address, now)) {
        return false;
    }
    // Keyed by the token's digest, so that not even the limiter's memory holds a token.
    return request.authorization.empty() ||
           _tokenWrites.Allow(Crypto::Sha256(request.authorization), now);
}

// Malformed headers are turned away before any query. The scheme is compared exactly, so "bearer"
// in lower case finds no player; callers answer 401 when nothing comes back.
std::optional<Api::Player> Api::Authenticate(PgConnection& conn, const ApiRequest& request) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string_view header = request.authorization;
    if (header.substr(0, kBearer.size()) != kBearer) {
        return std::nullopt;
    }
    const std::string_view token = header.substr(kBearer.size());
    if (!IsHex(token, 64)) {
        return std::nullopt;
    }
    // The hash is taken over the 64 hex characters, not the 32 bytes they stand for. Register
    // hashes the same text, and the two must stay alike or no token would match.
    const PgResult r = conn.Exec("SELECT id, name FROM players WHERE token_hash = $1",
                                 {PgParam::Bytes(Crypto::Sha256(token))});
    if (r._Rows() == 0) {
        return std::nullopt;
    }
    return Player{r._Int(0, 0), std::string(r._Text(0, 1))};
}

// The ok is reached only after a round trip to the main database; a DatabaseError on the way
// becomes a 503 in Handle. The read pool is not probed.
ApiResponse Api::Health() {
    return WithConnection(_pool, [](PgConnection& conn) {
        conn.Exec("SELECT 1");
        return ApiResponse::Json(200, R"({"status":"ok"})");
    });
}

ApiResponse Api::MetricsText() {
    const std::string gauges = WithConnection(_pool, [](PgConnection& conn) {
        // With nothing queued min() is null, and coalesce turns the age into 0, so the gauge still
        // has a number to print.
        const PgResult r = conn.Exec(
            "SELECT count(*), coalesce(extract(epoch FROM now() - min(submitted_at)), 0)"
            " FROM runs WHERE status = 'queued'");
        return "# HELP plimbo_runs_queued Runs waiting for a verifier.\n"
               "# TYPE plimbo_runs_queued gauge\nplimbo_runs_queued " +
               std::string(r._Text(0, 0)) +
               "\n# HELP plimbo_runs_queued_oldest_seconds Age of the oldest queued run.\n"
               "# TYPE plimbo_runs_queued_oldest_seconds gauge\n"
               "plimbo_runs_queued_oldest_seconds " +
               std::string(r._Text(0, 1)) + "\n";
    });
    return {200, "text/plain; version=0.0.4", _metrics.Text(gauges)};
}
