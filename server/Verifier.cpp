/*
 * Takes queued runs one at a time, has an external checker replay them and records the outcome. A
 * run is held by a lease in the database rather than by an open transaction, so a slow check
 * blocks no rows, and a run whose worker died becomes available once its lease expires. Control
 * goes from leasing to checking, deciding and recording, and the last step confirms the lease is
 * still held before it writes. Database errors climb to the main loop, which drops the connection
 * and starts again after a pause.
 */
#include "Verifier.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "Board.h"
#include "Crypto.h"
#include "Schema.h"
#include "ServiceLog.h"

namespace {
constexpr auto kIdlePause = std::chrono::milliseconds(200);
constexpr auto kDatabasePause = std::chrono::seconds(1);
constexpr int64_t kRetryDelayMicros = 5 * 1000000;
constexpr int64_t kPartitionCheckMicros = 3600LL * 1000000;

// Writes a PostgreSQL array literal: rules 1 and 2 become "{1,2}". An empty list gives "{}", which
// matches no run.
std::string RulesArray(const std::vector<int>& rules) {
    std::string text = "{";
    for (size_t i = 0; i < rules.size(); ++i) {
        text += (i ? "," : "") + std::to_string(rules[i]);
    }
    return text + "}";
}
}  // namespace

Verifier::Verifier(const VerifierOptions& options, const std::atomic<bool>& stop)
    : _options(options), _stop(stop), _clock(options.clockOffsetSeconds * 1000000) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The name marks this worker's leases. The random part keeps a restarted process that gets the
    // same process id from passing for its predecessor.
    _name = std::string(host) + ":" + std::to_string(getpid()) + ":" +
            Crypto::Hex(Crypto::RandomBytes(4));
}

// Connects on first use and again after Run has dropped a failed connection, so a database that is
// down at start surfaces as an error inside the loop.
PgConnection& Verifier::Connection() {
    if (!_conn) {
        _conn.emplace(_options.database);
    }
    return *_conn;
}

void Verifier::Run() {
    ServiceLog::Info("verifier " + _name + " checking with " + _options.checker);
    // Zero makes the upkeep run on the first pass rather than an hour later.
    int64_t nextPartitionCheck = 0;
    bool databaseDown = false;
    while (!_stop.load()) {
        try {
            if (_clock._Now() >= nextPartitionCheck) {
                Schema::EnsurePartitions(Connection(), _clock._Now());
                // Tickets never used and a day past their expiry can only be refused.
                Connection().Exec("DELETE FROM tickets WHERE run IS NULL AND expires_at < $1",
                                  {Clock::SqlTime(_clock._Now() - 86400LL * 1000000)});
                // Moved forward only after the cleanup has succeeded, so an upkeep cut short by a
                // database error is repeated on the next pass.
                nextPartitionCheck = _clock._Now() + kPartitionCheckMicros;
            }
            if (databaseDown) {
                // A run taken just before the database went away would otherwise wait for its
                // lease to run out: whatever this worker still holds, it is not checking.
                Connection().Exec(
                    "UPDATE runs SET lease_owner = NULL, lease_until = NULL, attempts = attempts - "
                    "1"
                    " WHERE lease_owner = $1 AND status = 'queued'",
                    {_name});
                ServiceLog::Info("verifier: database back");
                databaseDown = false;
            }
            // The pause comes only when nothing was found, so a backlog is worked through without
            // waiting.
            if (!CheckOne()) {
                std::this_thread::sleep_for(kIdlePause);
            }
        } catch (const DatabaseError& e) {
            if (!databaseDown) {
                ServiceLog::Warn(std::string("verifier: database: ") + e.what());
            }
            databaseDown = true;
            // References from Connection() are dead after this; the transactions that used them
            // have already been unwound.
            _conn.reset();
            std::this_thread::sleep_for(kDatabasePause);
        }
    }
}

// Leases the lowest queued id in one statement. SKIP LOCKED lets workers pass over a row another
// is taking instead of waiting for it. The attempt is counted here, before the check, so a check
// that kills its worker still uses one up.
std::optional<Verifier::LeasedRun> Verifier::Take() {
    PgConnection& conn = Connection();
    const int64_t now = _clock._Now();
    const int64_t until = now + static_cast<int64_t>(_options.leaseSeconds * 1e6);
    const PgResult r = conn.Exec(
        "UPDATE runs SET lease_owner = $1, lease_until = $2, attempts = attempts + 1"
        " WHERE (id, submitted_at) = (SELECT id, submitted_at FROM runs"
        "   WHERE status = 'queued' AND rules = ANY($4::integer[])"
        "     AND (lease_until IS NULL OR lease_until < $3)"
        "   ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED)"
        " RETURNING id, submitted_at, (extract(epoch FROM submitted_at) * 1000000)::bigint,"
        "   player, seed, rules, (extract(epoch FROM issued_at) * 1000000)::bigint, attempts",
        {_name, Clock::SqlTime(until), Clock::SqlTime(now), RulesArray(_options.rules)});
    if (r._Rows() == 0) {
        return std::nullopt;
    }
    // The submission time is read twice: as text to find the same row again, and in microseconds
    // for arithmetic. The seed is stored as a signed bigint, and the cast restores its unsigned
    // value, -1 becoming 2^64 - 1.
    LeasedRun run{r._Int(0, 0), std::string(r._Text(0, 1)),          r._Int(0, 2),
                  r._Int(0, 3), static_cast<uint64_t>(r._Int(0, 4)), r._Int(0, 5),
                  r._Int(0, 6), static_cast<int>(r._Int(0, 7)),      {}};
    // Fetched separately because the binary format applies to a whole result, and the columns
    // above are parsed as text.
    const PgResult replay = conn.Exec("SELECT replay FROM runs WHERE id = $1 AND submitted_at = $2",
                                      {run.id, run.submittedAt}, true);
    if (replay._Rows() == 1) {
        run.replay = std::string(replay._Text(0, 0));
    }
    return run;
}

bool Verifier::CheckOne() {
    const std::optional<LeasedRun> run = Take();
    if (!run) {
        return false;
    }
    CheckerVerdict verdict;
    // Reached when earlier leases ended without a recorded verdict. With a limit of 3, the fourth
    // lease skips the checker, and the Failed verdict becomes a refusal below.
    if (run->attempts > _options.maxAttempts) {
        verdict.kind = CheckerVerdict::Kind::Failed;
        verdict.reason = "checked too many times without a verdict";
    } else {
        verdict = CheckerRun::Check(_options.checker, run->replay, _options.timeoutSeconds, &_stop);
    }
    if (_stop.load() && verdict.kind == CheckerVerdict::Kind::Failed) {
        // Stopping mid-check is not the replay's fault: hand it back as it was.
        Connection().Exec(
            "UPDATE runs SET lease_owner = NULL, lease_until = NULL, attempts = attempts - 1"
            " WHERE id = $1 AND submitted_at = $2 AND lease_owner = $3",
            {run->id, run->submittedAt, _name});
        return true;
    }
    Decision decision = Decide(*run, verdict);
    // A failing checker is retried only while attempts remain: with a limit of 3, a failure on the
    // third is a refusal.
    if (decision.kind == Decision::Kind::Retry && run->attempts >= _options.maxAttempts) {
        decision = {Decision::Kind::Refuse, "checker failed: " + verdict.reason};
    }
    Record(*run, verdict, decision);
    return true;
}

// Only a failure of the checker itself leads to a retry; a timeout, an unreadable replay or a
// mismatch is final. An Ok verdict must still agree with what the server stored about the ticket.
Verifier::Decision Verifier::Decide(const LeasedRun& run, const CheckerVerdict& v) const {
    using K = CheckerVerdict::Kind;
    switch (v.kind) {
        case K::Failed:
            return {Decision::Kind::Retry, v.reason};
        case K::TimedOut:
            return {Decision::Kind::Refuse, v.reason};
        case K::Unreadable:
            return {Decision::Kind::Refuse,
                    "unreadable replay" + (v.reason.empty() ? "" : ": " + v.reason)};
        case K::Mismatch: {
            std::string reason = "replay does not reach its claim";
            if (v.frame >= 0) {
                reason += " (differs at frame " + std::to_string(v.frame) + ")";
            }
            if (!v.reason.empty()) {
                reason += ": " + v.reason;
            }
            return {Decision::Kind::Refuse, reason};
        }
        case K::Ok:
            break;
    }
    if (!v.finished) {
        return {Decision::Kind::Refuse, "replay stops before its game ends"};
    }
    if (v.seed != run.seed) {
        return {Decision::Kind::Refuse, "replay's seed is not its ticket's"};
    }
    if (v.rules != run.rules) {
        return {Decision::Kind::Refuse, "replay's rules version is not its ticket's"};
    }
    const double wallSeconds = static_cast<double>(run.submittedUs - run.issuedUs) * 1e-6;
    // A ticket issued 300 seconds before submission cannot cover 310 seconds of play.
    if (v.gameSeconds > wallSeconds) {
        return {Decision::Kind::Refuse, "game time exceeds the time since its ticket"};
    }
    return {Decision::Kind::Accept, ""};
}

void Verifier::Record(const LeasedRun& run, const CheckerVerdict& v, const Decision& decision) {
    PgConnection& conn = Connection();
    const int64_t now = _clock._Now();
    PgTransaction tx(conn);
    // The lease may have expired during the check and passed to another worker, so ownership is
    // checked again and the row locked until commit. Returning early lets the transaction roll
    // back.
    const PgResult mine = conn.Exec(
        "SELECT 1 FROM runs WHERE id = $1 AND submitted_at = $2 AND status = 'queued'"
        " AND lease_owner = $3 FOR UPDATE",
        {run.id, run.submittedAt, _name});
    if (mine._Rows() == 0) {
        ServiceLog::Warn("verifier: lease on run " + std::to_string(run.id) + " was lost");
        return;
    }
    if (decision.kind == Decision::Kind::Retry) {
        // A lease time without an owner acts as a delay: Take passes over the run until five
        // seconds have gone by.
        conn.Exec(
            "UPDATE runs SET lease_owner = NULL, lease_until = $3 WHERE id = $1 AND submitted_at = "
            "$2",
            {run.id, run.submittedAt, Clock::SqlTime(now + kRetryDelayMicros)});
        tx.Commit();
        ServiceLog::Warn("verifier: run " + std::to_string(run.id) +
                         " kept queued: " + decision.reason);
        return;
    }
    if (decision.kind == Decision::Kind::Accept) {
        // Locks the player's row until commit, so workers accepting two runs of one player update
        // the boards in turn.
        conn.Exec("SELECT 1 FROM players WHERE id = $1 FOR UPDATE", {run.player});
        // Shares the transaction with the status change, so a run cannot reach a board and still
        // be queued for another check.
        Board::RecordBest(conn, run.player, run.id, v.score, v.level, run.submittedUs);
        conn.Exec(
            "UPDATE runs SET status = 'verified', score = $3, level = $4, frames = $5,"
            " game_seconds = $6, checked_at = $7, lease_owner = NULL, lease_until = NULL"
            " WHERE id = $1 AND submitted_at = $2",
            {run.id, run.submittedAt, static_cast<double>(v.score), v.level, v.frames,
             v.gameSeconds, Clock::SqlTime(now)});
    } else {
        conn.Exec(
            "UPDATE runs SET status = 'refused', reason = $3, checked_at = $4, lease_owner = NULL,"
            " lease_until = NULL WHERE id = $1 AND submitted_at = $2",
            {run.id, run.submittedAt, decision.reason, Clock::SqlTime(now)});
    }
    tx.Commit();
}
