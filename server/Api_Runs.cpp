// Submitting a run and reading its status and replay.
#include <nlohmann/json.hpp>

#include "Api.h"
#include "Crypto.h"
#include "ScoreText.h"

namespace {
// A missing header arrives as empty text and fails the length test, so the lookup in SubmitRun
// runs only for well-formed ids.
bool IsTicketId(std::string_view text) {
    if (text.size() != 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Shared by the first post and a repeated one, so a client that lost the first answer gets an
// identical one.
ApiResponse Queued(int64_t run) {
    return ApiResponse::Json(202, nlohmann::json{{"run", run}, {"status", "queued"}}.dump());
}
}  // namespace

// Checks that need only the request come first, then the token, then the ticket under a row lock.
// Commit is reached on the one path where the hash, the run and the ticket have all been written.
ApiResponse Api::SubmitRun(const ApiRequest& request) {
    // An absent content type is accepted, but a present one must match exactly, without
    // parameters.
    if (!request.contentType.empty() && request.contentType != "application/octet-stream") {
        return ApiResponse::Error(415, "replay must be application/octet-stream");
    }
    if (request.body.size() > _options.maxReplayBytes) {
        return ApiResponse::Error(413, "replay too large");
    }
    if (request.body.empty()) {
        return ApiResponse::Error(400, "replay is empty");
    }
    if (!IsTicketId(request.ticket)) {
        return ApiResponse::Error(400, "ticket is missing");
    }
    // Hashed before a connection is asked for, so a large replay does not hold one while it is
    // digested.
    const std::string hash = Crypto::Sha256(request.body);
    const int64_t now = _clock._Now();
    return WithConnection(_pool, [&](PgConnection& conn) {
        const std::optional<Player> player = Authenticate(conn, request);
        if (!player) {
            return ApiResponse::Error(401, "bad token");
        }
        PgTransaction tx(conn);
        // FOR UPDATE makes two posts with one ticket take turns: the second waits for the first
        // transaction to end and then sees the run it set. The columns are read by position below,
        // 4 being the expiry in microseconds and 5 the run.
        const PgResult t = conn.Exec(
            "SELECT player, seed, rules, issued_at, (extract(epoch FROM expires_at) * "
            "1000000)::bigint,"
            " run FROM tickets WHERE id = $1 FOR UPDATE",
            {request.ticket});
        if (t._Rows() == 0) {
            return ApiResponse::Error(404, "unknown ticket");
        }
        if (t._Int(0, 0) != player->id) {
            return ApiResponse::Error(403, "ticket belongs to another player");
        }
        // Tested before the expiry, so a repeated post still gets its run after the ticket has run
        // out.
        if (!t._IsNull(0, 5)) {
            // The same post sent again (its answer was lost) is the same run.
            const PgResult same =
                conn.Exec("SELECT run FROM run_hashes WHERE hash = $1 AND ticket = $2",
                          {PgParam::Bytes(hash), request.ticket});
            if (same._Rows() == 1) {
                return Queued(same._Int(0, 0));
            }
            return ApiResponse::Error(409, "ticket already used");
        }
        // A ticket is still accepted at the exact microsecond of its expiry.
        if (now > t._Int(0, 4)) {
            return ApiResponse::Error(410, "ticket expired");
        }
        // Claims the replay's hash and draws the run id in one statement. A known hash returns no
        // row and raises no error, so the duplicate can be answered plainly. The sequence does not
        // step back, so run ids may have gaps.
        const PgResult claimed = conn.Exec(
            "INSERT INTO run_hashes (hash, run, ticket) VALUES ($1, nextval('runs_id_seq'), $2)"
            " ON CONFLICT (hash) DO NOTHING RETURNING run",
            {PgParam::Bytes(hash), request.ticket});
        if (claimed._Rows() == 0) {
            return ApiResponse::Error(409, "replay already submitted");
        }
        const int64_t run = claimed._Int(0, 0);
        // Seed, rules and issue time are handed over as the text read from the ticket, with no
        // conversion that could alter them.
        conn.Exec(
            "INSERT INTO runs (id, submitted_at, player, ticket, seed, rules, issued_at,"
            " replay_hash, replay) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
            {run, Clock::SqlTime(now), player->id, request.ticket, std::string(t._Text(0, 1)),
             std::string(t._Text(0, 2)), std::string(t._Text(0, 3)), PgParam::Bytes(hash),
             PgParam::Bytes(request.body)});
        // Marks the ticket as used in the same transaction as the run, so neither becomes visible
        // without the other.
        conn.Exec("UPDATE tickets SET run = $2 WHERE id = $1", {request.ticket, run});
        tx.Commit();
        return Queued(run);
    });
}

// Reads from the main database, so a run just submitted is found even if a replica lags behind.
ApiResponse Api::RunStatus(int64_t run) {
    return WithConnection(_pool, [&](PgConnection& conn) {
        const PgResult r = conn.Exec(
            "SELECT status, reason, score, level, player,"
            " (extract(epoch FROM submitted_at) * 1000000)::bigint FROM runs WHERE id = $1",
            {run});
        if (r._Rows() == 0) {
            return ApiResponse::Error(404, "no such run");
        }
        // The nullable fields start as null, so the answer has the same keys whatever the run's
        // status.
        nlohmann::json answer = {{"run", run},
                                 {"status", r._Text(0, 0)},
                                 {"reason", nullptr},
                                 {"score", nullptr},
                                 {"level", nullptr},
                                 {"player", r._Int(0, 4)},
                                 {"submitted", Clock::IsoTime(r._Int(0, 5))}};
        if (!r._IsNull(0, 1)) {
            answer["reason"] = r._Text(0, 1);
        }
        // A null score stands for a missing level too; level is not tested by itself.
        if (!r._IsNull(0, 2)) {
            answer["score"] = ScoreText(static_cast<float>(r._Double(0, 2)));
            answer["level"] = r._Int(0, 3);
        }
        return ApiResponse::Json(200, answer.dump());
    });
}

ApiResponse Api::RunReplay(int64_t run) {
    return WithConnection(_pool, [&](PgConnection& conn) {
        const PgResult r =
            conn.Exec("SELECT replay FROM runs WHERE id = $1 AND status <> 'refused'", {run}, true);
        // A refused run and an unknown id look the same here, though RunStatus still reports the
        // refused one.
        if (r._Rows() == 0) {
            return ApiResponse::Error(404, "no such run");
        }
        return ApiResponse{200, "application/octet-stream", std::string(r._Text(0, 0))};
    });
}
