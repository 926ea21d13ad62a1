// Seedable random numbers. Every source of the game is created with a stream name; when the
// process has a global seed (the simulator's --seed) each stream is seeded from it and its
// name, so a run is reproducible; otherwise streams are seeded from the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math.h"

class Random {
public:
    explicit Random(uint64_t seed);
    // Seeded from the global seed and the stream name, or from the clock without one.
    static Random ForStream(std::string_view streamName);
    static void SetGlobalSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> GlobalSeed();

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Fraction in [0, 1).
    float Value();
    // Uniform point inside the unit disc.
    Vector2 InsideUnitCircle();
    uint32_t NextUInt();

private:
    uint64_t _state[2];
};
