// Seedable random numbers. A launch has one seed: the one given (the simulator's --seed) or
// one drawn from the system's secure source; every stream of the launch is seeded from it and
// the stream's name, so that one number reproduces a whole run. A game reseeds its own streams
// from its own seed when it starts (see GameSeed), so its draws never depend on the games
// played before it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math.h"

class Random {
public:
    explicit Random(uint64_t seed);
    // The stream `streamName` of `seed`: the streams of one seed are independent of each other.
    static Random ForSeed(uint64_t seed, std::string_view streamName);
    // The stream `streamName` of the launch seed.
    static Random ForStream(std::string_view streamName);
    // A seed derived from `seed` and a name, the same on every build.
    static uint64_t Mix(uint64_t seed, std::string_view name);

    // The seed given for the launch (none: the launch draws one from the secure source).
    static void SetGlobalSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> GlobalSeed();
    // The launch's seed: the given one, or one drawn once from the secure source.
    static uint64_t LaunchSeed();
    // A fresh seed from the system's secure source (getrandom; the browser's
    // crypto.getRandomValues), or from the clocks where the system has none.
    static uint64_t SecureSeed();

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Fraction in [0, 1).
    float Value();
    // Uniform point inside the unit disc.
    Vector2 InsideUnitCircle();
    uint32_t NextUInt();

    // The generator's whole state, for state hashes.
    std::array<uint64_t, 2> _State() const { return {_state[0], _state[1]}; }
    friend bool operator==(const Random& a, const Random& b) = default;

private:
    uint64_t _state[2];
};
