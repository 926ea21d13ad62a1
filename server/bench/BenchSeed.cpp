/*
 * Writes players, their board entries and the rank counts with a few large SQL statements, after
 * migrating the schema so that an empty database will do. Fill replaces the board inside one
 * transaction, so other connections do not see it half filled. PlayerAtRank opens a connection of
 * its own and reads back the order that Fill's sort keys set, so it is called after Fill.
 */
#include "BenchSeed.h"

#include <cstdio>

#include "PgConnection.h"
#include "Schema.h"

void BenchSeed::Fill(const std::string& database, int64_t players) {
    PgConnection conn(database);
    Schema::Migrate(conn);
    const PgResult have = conn.Exec("SELECT count(*) FROM board_entries WHERE board = 0");
    if (have._Int(0, 0) >= players) {
        std::printf("seed: the board already has %lld players\n",
                    static_cast<long long>(have._Int(0, 0)));
        return;
    }
    std::printf("seed: %lld players...\n", static_cast<long long>(players));
    std::fflush(stdout);
    PgTransaction tx(conn);
    conn.Exec("TRUNCATE board_entries, rank_counts");
    conn.Exec(
        "INSERT INTO players (token_hash, name, created_at)"
        " SELECT sha256(convert_to('bench-' || g, 'UTF8')), 'Bench' || g, now()"
        " FROM generate_series(1, $1) g",
        {players});
    // Scores in cents up to 20,000.00, so that ties happen; the key is the float's bits with
    // the sign bit set (every score here is positive), as the service computes it.
    conn.Exec(
        "INSERT INTO board_entries (board, period, player, sort_key, score, level, reached_us, run)"
        " SELECT 0, 0, id, -(('x' || encode(float4send(s), 'hex'))::bit(32)::bigint + 2147483648),"
        "   s, 1 + (id % 30)::integer, 1700000000000000 + id * 1000, id"
        " FROM (SELECT id, (floor(random() * 2000000) / 100)::real AS s FROM players"
        "       ORDER BY id DESC LIMIT $1) p",
        {players});
    // Counts the entries under each key prefix at four levels, dropping 8 more bits at each. A
    // score of 100 has the key C2C80000 in hex and counts under C2C80000, C2C800, C2C8 and C2. It
    // reads board_entries, so it must follow that insert.
    conn.Exec(
        "INSERT INTO rank_counts (board, period, level, prefix, n)"
        " SELECT 0, 0, l, (-sort_key) >> (l * 8), count(*)"
        " FROM board_entries, generate_series(0, 3) l WHERE board = 0 AND period = 0"
        " GROUP BY l, (-sort_key) >> (l * 8)");
    tx.Commit();
    // After a bulk load the planner's statistics are out of date; refreshing them keeps the bench
    // from timing badly planned queries.
    conn.Exec("ANALYZE players");
    conn.Exec("ANALYZE board_entries");
    conn.Exec("ANALYZE rank_counts");
    std::printf("seed: done\n");
}

// Keys are stored negated, so ascending order puts the highest score first; ties go to the earlier
// time, then the lower player id. Rank 1 skips no rows. A rank past the end of the board gives
// player 1.
int64_t BenchSeed::PlayerAtRank(const std::string& database, int64_t rank) {
    PgConnection conn(database);
    const PgResult r = conn.Exec(
        "SELECT player FROM board_entries WHERE board = 0 AND period = 0"
        " ORDER BY sort_key, reached_us, player OFFSET $1 LIMIT 1",
        {rank - 1});
    return r._Rows() ? r._Int(0, 0) : 1;
}
