// Fills a board with players straight in the database (as many verified runs would have), so
// the bench measures reads of a board the size of a popular game's.
#pragma once

#include <cstdint>
#include <string>

namespace BenchSeed {
// Makes `players` players, each with a best on the all-time board, and the board's rank
// counts; does nothing when the board already holds that many.
void Fill(const std::string& database, int64_t players);
// The player at `rank` on the all-time board (1 is the best).
int64_t PlayerAtRank(const std::string& database, int64_t rank);
}  // namespace BenchSeed
