/*
 * Turns float scores into sortable integers and lists the larger sibling prefixes to count at each
 * level.
 */
#include "RankKey.h"

#include <bit>

int64_t RankKey::FromScore(float score) {
    const uint32_t bits = std::bit_cast<uint32_t>(score);
    // Inverting negatives reverses their bit order: 1.0f gives 0xBF800000, -1.0f gives 0x407FFFFF.
    const uint32_t ordered = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return static_cast<int64_t>(ordered);
}

std::array<RankKey::SiblingRange, RankKey::kLevels> RankKey::GreaterRanges(int64_t key) {
    std::array<SiblingRange, kLevels> ranges{};
    for (int level = 0; level < kLevels; ++level) {
        const int64_t prefix = PrefixOf(key, level);
        ranges[level] = {level, prefix, prefix | 0xFF};
    }
    return ranges;
}
