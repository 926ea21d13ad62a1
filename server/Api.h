// The /v1 calls, /healthz and /metrics: routes a bounded request to its handler and answers
// with JSON. Holds no state of its own besides the rate buckets and the counters, so any
// number of copies serve one database.
#pragma once

#include <optional>
#include <string>

#include "ApiTypes.h"
#include "BoardCache.h"
#include "Clock.h"
#include "Metrics.h"
#include "PgPool.h"
#include "RateLimiter.h"
#include "ServiceOptions.h"

class Api {
public:
    explicit Api(const ServiceOptions& options);
    ApiResponse Handle(const ApiRequest& request);
    // The answer when it is a leaderboard read still held in the cache, without touching the
    // database (the HTTP threads answer these themselves); nothing otherwise.
    std::optional<ApiResponse> HandleCached(const ApiRequest& request);
    const ServiceOptions& _Options() const { return _options; }

private:
    struct Player {
        int64_t id;
        std::string name;
    };
    ApiResponse Dispatch(const ApiRequest& request, Route& route);
    // The player of a well-formed Bearer token, or nothing; a token is never logged.
    std::optional<Player> Authenticate(PgConnection& conn, const ApiRequest& request);
    bool AllowWrite(const ApiRequest& request);

    ApiResponse Register(const ApiRequest& request);
    ApiResponse Rename(const ApiRequest& request);
    ApiResponse IssueTicket(const ApiRequest& request);
    ApiResponse SubmitRun(const ApiRequest& request);
    ApiResponse RunStatus(int64_t run);
    ApiResponse RunReplay(int64_t run);
    // A cached answer is filed under its day and the request's own target.
    std::string CacheKey(const ApiRequest& request, int64_t now) const;
    ApiResponse Leaderboard(const std::string& board, const std::string& query,
                            const std::string& cacheKey);
    ApiResponse AroundPlayer(const std::string& board, const std::string& player,
                             const std::string& query, const std::string& cacheKey);
    ApiResponse Health();
    ApiResponse MetricsText();

    ServiceOptions _options;
    Clock _clock;
    PgPool _pool;
    std::optional<PgPool> _readPool;
    RateLimiter _addressReads;
    RateLimiter _addressWrites;
    RateLimiter _tokenWrites;
    BoardCache _boardCache;
    Metrics _metrics;
};
