// The database's schema as numbered migrations, applied at start under an advisory lock so
// that copies starting together apply each one once; and the monthly partitions of the runs.
#pragma once

#include <cstdint>

class PgConnection;

namespace Schema {
// Applies every migration not yet in schema_migrations; returns the version reached.
int Migrate(PgConnection& conn);
// Makes the runs' partitions for the month of `nowMicros` and the two after it.
void EnsurePartitions(PgConnection& conn, int64_t nowMicros);
}  // namespace Schema
