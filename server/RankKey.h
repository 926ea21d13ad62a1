// Scores as ordered integers, and the counts that give a rank without reading the better rows.
//
// A float score maps to a 32-bit key that sorts as the score does. Every board keeps, for each
// of four levels, how many entries share each prefix of the key (its top 8, 16, 24 and all 32
// bits). The entries better than a key are then those under a larger sibling prefix at some
// level: at most 255 counts a level, four index range reads, whatever the board's size.
#pragma once

#include <array>
#include <cstdint>

namespace RankKey {
inline constexpr int kLevels = 4;
inline constexpr std::array<int, kLevels> kShift = {0, 8, 16, 24};

// Orders like the float (negative scores below positive ones); NaN never reaches here.
int64_t FromScore(float score);

// At one level: the counts of prefixes in (first, last] are of keys greater than `key`.
struct SiblingRange {
    int level;
    int64_t after;
    int64_t last;
};
std::array<SiblingRange, kLevels> GreaterRanges(int64_t key);
inline int64_t PrefixOf(int64_t key, int level) {
    return key >> kShift[level];
}
}  // namespace RankKey
