/*
 * Brings the database up to the newest schema version and prepares monthly partitions for incoming
 * runs. Both jobs take the same transaction-scoped advisory lock, so servers working at the same
 * time take turns, and the lock goes away with the commit or rollback. Migrations share one
 * transaction, whereas each partition gets its own, so one month's failure leaves the others
 * alone. The migrations must have run first, since the partitions attach to a table they create.
 */
#include "Schema.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "Clock.h"
#include "PgConnection.h"
#include "ServiceLog.h"

namespace {
// Any copy of the server takes this lock around migrating and partitioning.
constexpr int64_t kSchemaLock = 0x504C494D424F;  // "PLIMBO"

// Versions must rise through the list: the loop in Migrate skips whatever is not above the last
// version applied, so a lower number placed later would never run.
struct Migration {
    int version;
    // May hold several statements, because it is executed without parameters. It runs inside a
    // transaction, so it cannot use commands that PostgreSQL refuses there, such as CREATE INDEX
    // CONCURRENTLY.
    const char* sql;
};

// Append only: a released migration never changes; a change is a new one.
constexpr std::array kMigrations = {
    Migration{1, R"SQL(
CREATE TABLE players (
    id          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    token_hash  bytea NOT NULL UNIQUE,
    name        text NOT NULL,
    created_at  timestamptz NOT NULL
);

CREATE TABLE tickets (
    id          text PRIMARY KEY,
    player      bigint NOT NULL REFERENCES players(id),
    seed        bigint NOT NULL,
    rules       integer NOT NULL,
    issued_at   timestamptz NOT NULL,
    expires_at  timestamptz NOT NULL,
    run         bigint
);
CREATE INDEX tickets_expiry ON tickets (expires_at) WHERE run IS NULL;

CREATE SEQUENCE runs_id_seq;
CREATE TABLE runs (
    id            bigint NOT NULL DEFAULT nextval('runs_id_seq'),
    submitted_at  timestamptz NOT NULL,
    player        bigint NOT NULL,
    ticket        text NOT NULL,
    seed          bigint NOT NULL,
    rules         integer NOT NULL,
    issued_at     timestamptz NOT NULL,
    replay_hash   bytea NOT NULL,
    replay        bytea NOT NULL,
    status        text NOT NULL DEFAULT 'queued'
                  CHECK (status IN ('queued', 'verified', 'refused')),
    reason        text,
    score         real,
    level         integer,
    frames        integer,
    game_seconds  real,
    attempts      integer NOT NULL DEFAULT 0,
    lease_owner   text,
    lease_until   timestamptz,
    checked_at    timestamptz,
    PRIMARY KEY (id, submitted_at)
) PARTITION BY RANGE (submitted_at);
CREATE TABLE runs_default PARTITION OF runs DEFAULT;
CREATE INDEX runs_queue ON runs (rules, id) WHERE status = 'queued';

-- One run per replay: a partitioned table cannot hold a unique key without the month in it.
CREATE TABLE run_hashes (
    hash    bytea PRIMARY KEY,
    run     bigint NOT NULL,
    ticket  text NOT NULL
);

-- Each player's best on each board: board 0 all time (period 0), 1 the UTC day (day number),
-- 2 the week (Monday-started week number). sort_key is the negated score key, so that the
-- best come first in ascending order, then who reached the score first.
CREATE TABLE board_entries (
    board       smallint NOT NULL,
    period      bigint NOT NULL,
    player      bigint NOT NULL REFERENCES players(id),
    sort_key    bigint NOT NULL,
    score       real NOT NULL,
    level       integer NOT NULL,
    reached_us  bigint NOT NULL,
    run         bigint NOT NULL,
    PRIMARY KEY (board, period, player)
);
CREATE INDEX board_order ON board_entries (board, period, sort_key, reached_us, player);

-- How many entries of a board share each prefix of the score key, at four levels.
CREATE TABLE rank_counts (
    board   smallint NOT NULL,
    period  bigint NOT NULL,
    level   smallint NOT NULL,
    prefix  bigint NOT NULL,
    n       bigint NOT NULL,
    PRIMARY KEY (board, period, level, prefix)
);
)SQL"},
};

// Takes the year from characters 0 to 3 and the month from 5 and 6, so a July partition's name
// ends in "m07". The name has to stay the same for a given month, as IF NOT EXISTS recognises an
// existing partition by it alone.
std::string PartitionName(int64_t monthStart) {
    const std::string day = Clock::SqlTime(monthStart);  // "YYYY-MM-01 ..."
    return "runs_y" + day.substr(0, 4) + "m" + day.substr(5, 2);
}
}  // namespace

int Schema::Migrate(PgConnection& conn) {
    PgTransaction tx(conn);
    // Must come before the version is read: a server that waited here then finds the other's
    // migrations recorded and skips them.
    conn.Exec("SELECT pg_advisory_xact_lock($1)", {kSchemaLock});
    conn.Exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " version integer PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())");
    // On a new database max() is NULL and coalesce makes it 0, so version 1 is the first to apply.
    const PgResult current = conn.Exec("SELECT coalesce(max(version), 0) FROM schema_migrations");
    int version = static_cast<int>(current._Int(0, 0));
    for (const Migration& m : kMigrations) {
        if (m.version <= version) {
            continue;
        }
        conn.Exec(m.sql);
        // Recorded in the same transaction as the change itself, so a failure undoes both and the
        // next start tries again.
        conn.Exec("INSERT INTO schema_migrations (version) VALUES ($1)", {m.version});
        ServiceLog::Info("schema: applied migration " + std::to_string(m.version));
        version = m.version;
    }
    tx.Commit();
    return version;
}

void Schema::EnsurePartitions(PgConnection& conn, int64_t nowMicros) {
    // With `ahead` at 0, 1 and 2 this covers the current month and the next two. The upper bound
    // of a range partition is exclusive, so one month's end can equal the next one's start without
    // overlap.
    for (int ahead = 0; ahead < 3; ++ahead) {
        const int64_t from = Clock::MonthStart(nowMicros, ahead);
        const int64_t to = Clock::MonthStart(nowMicros, ahead + 1);
        const std::string name = PartitionName(from);
        // Names and bounds are made here from numbers, never from a request.
        const std::string sql = "CREATE TABLE IF NOT EXISTS " + name + " PARTITION OF runs FOR " +
                                "VALUES FROM ('" + Clock::SqlTime(from) + "') TO ('" +
                                Clock::SqlTime(to) + "')";
        try {
            // Declared inside the try, so a failure rolls back before the handler runs and the
            // connection can serve the next month.
            PgTransaction tx(conn);
            conn.Exec("SELECT pg_advisory_xact_lock($1)", {kSchemaLock});
            conn.Exec(sql);
            tx.Commit();
        } catch (const DatabaseError& e) {
            // Runs of that month already in the default partition keep it there; nothing lost.
            ServiceLog::Warn("schema: partition " + name + " not made: " + e.what());
        }
    }
}
