// Registering, renaming and asking for a ticket.
#include <nlohmann/json.hpp>

#include "Api.h"
#include "Crypto.h"
#include "PlayerName.h"

namespace {
// Small enough for an int, so the conversion in IssueTicket loses nothing.
constexpr int kMaxRules = 1000000;

// A JSON object body, or nothing when it is not one (an empty body reads as {}).
std::optional<nlohmann::json> ObjectBody(const std::string& body) {
    // Lets a ticket be asked for with no body at all; Rename then ends at its "name is missing"
    // answer.
    if (body.empty()) {
        return nlohmann::json::object();
    }
    // The false turns exceptions off: bad text comes back as a discarded value and leads to a 400,
    // where a thrown parse error would end as a 500 in Handle.
    nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

ApiResponse Api::Register(const ApiRequest&) {
    // The token goes out in this answer, and the row keeps just its hash, so it cannot be read
    // back from the database later.
    const std::string token = Crypto::Hex(Crypto::RandomBytes(32));
    const std::string name = PlayerName::Generate();
    const int64_t now = _clock._Now();
    return WithConnection(_pool, [&](PgConnection& conn) {
        const PgResult r = conn.Exec(
            "INSERT INTO players (token_hash, name, created_at) VALUES ($1, $2, $3) RETURNING id",
            {PgParam::Bytes(Crypto::Sha256(token)), name, Clock::SqlTime(now)});
        return ApiResponse::Json(
            201, nlohmann::json{{"player", r._Int(0, 0)}, {"token", token}, {"name", name}}.dump());
    });
}

// The body is checked before the token, so a bad name gets its 400 even when the token is bad too.
ApiResponse Api::Rename(const ApiRequest& request) {
    const std::optional<nlohmann::json> body = ObjectBody(request.body);
    if (!body) {
        return ApiResponse::Error(400, "malformed JSON");
    }
    const auto name = body->find("name");
    if (name == body->end() || !name->is_string()) {
        return ApiResponse::Error(400, "name is missing");
    }
    const std::string wanted = name->get<std::string>();
    if (const std::optional<std::string> problem = PlayerName::Problem(wanted)) {
        return ApiResponse::Error(400, *problem);
    }
    return WithConnection(_pool, [&](PgConnection& conn) {
        const std::optional<Player> player = Authenticate(conn, request);
        if (!player) {
            return ApiResponse::Error(401, "bad token");
        }
        // Board listings join the name from players when they are read, so no board row has to
        // change.
        conn.Exec("UPDATE players SET name = $2 WHERE id = $1", {player->id, wanted});
        return ApiResponse::Json(200, nlohmann::json{{"name", wanted}}.dump());
    });
}

// The ticket row ties a player to a seed and a rules version. SubmitRun copies both from that row
// and does not take them from the client.
ApiResponse Api::IssueTicket(const ApiRequest& request) {
    const std::optional<nlohmann::json> body = ObjectBody(request.body);
    if (!body) {
        return ApiResponse::Error(400, "malformed JSON");
    }
    int rules = _options.defaultRules;
    if (const auto r = body->find("rules"); r != body->end()) {
        // Checked as int64_t before narrowing, so 5000000000 is refused by the range and not cut
        // down to some int. A fraction such as 3.0 or a quoted "3" is not an integer and is
        // refused as well.
        if (!r->is_number_integer() || r->get<int64_t>() < 1 || r->get<int64_t>() > kMaxRules) {
            return ApiResponse::Error(400, "bad rules version");
        }
        rules = r->get<int>();
    }
    // 16 bytes in hex make the 32 characters that IsTicketId asks for.
    const std::string ticket = Crypto::Hex(Crypto::RandomBytes(16));
    // 53 bits, so that a browser's numbers carry the seed exactly.
    const int64_t seed = static_cast<int64_t>(Crypto::RandomU64() >> 11);
    const int64_t now = _clock._Now();
    // Kept in microseconds like now; SubmitRun compares the two in the same unit.
    const int64_t expires = now + _options.ticketLifetimeSeconds * 1000000;
    return WithConnection(_pool, [&](PgConnection& conn) {
        const std::optional<Player> player = Authenticate(conn, request);
        if (!player) {
            return ApiResponse::Error(401, "bad token");
        }
        // The run column is left out: SubmitRun reads a null there as a ticket not yet used.
        conn.Exec(
            "INSERT INTO tickets (id, player, seed, rules, issued_at, expires_at)"
            " VALUES ($1, $2, $3, $4, $5, $6)",
            {ticket, player->id, seed, rules, Clock::SqlTime(now), Clock::SqlTime(expires)});
        return ApiResponse::Json(201, nlohmann::json{{"ticket", ticket},
                                                     {"seed", seed},
                                                     {"rules", rules},
                                                     {"expires", Clock::IsoTime(expires)}}
                                          .dump());
    });
}
