/*
 * Turns a 64-bit seed and a name into a repeatable sequence of draws. The name's hash is folded
 * into the seed, SplitMix expands the result into two state words, and NextUInt steps those words
 * for the integer, float and disc draws. The launch seed sits in two process-wide optionals, where
 * a given seed wins over a drawn one. A stream copies its state when made, so a later change of
 * launch seed leaves it alone.
 */
#include "engine/random.h"

#include <unistd.h>

#include <chrono>

#include "engine/log.h"
#include "engine/startstate.h"

namespace {
std::optional<uint64_t>& Global() {
    static std::optional<uint64_t> seed;
    return seed;
}

// The seed drawn for a launch that was given none.
std::optional<uint64_t>& Drawn() {
    static std::optional<uint64_t> seed;
    return seed;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t HashName(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return h;
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
[[maybe_unused]] const bool g_startStateRegistered = StartState::Register(
    StartState::Stage::Values,
    [] {
        Global().reset();
        Drawn().reset();
    },
    [] { return Global().has_value(); }, "the launch seed (Random::SetGlobalSeed)");
}  // namespace

Random::Random(uint64_t seed) {
    // SplitMix advances its argument, so the two calls give successive outputs. Distinct inputs
    // give distinct outputs, so the words can't both be zero, a state NextUInt would never leave.
    _state[0] = SplitMix(seed);
    _state[1] = SplitMix(seed);
}

uint64_t Random::Mix(uint64_t seed, std::string_view name) {
    uint64_t x = seed ^ HashName(name);
    return SplitMix(x);
}

Random Random::ForSeed(uint64_t seed, std::string_view streamName) {
    return Random(seed ^ HashName(streamName));
}

Random Random::ForStream(std::string_view streamName) {
    return ForSeed(LaunchSeed(), streamName);
}

void Random::SetGlobalSeed(std::optional<uint64_t> seed) {
    Global() = seed;
    Drawn().reset();
}

std::optional<uint64_t> Random::GlobalSeed() {
    return Global();
}

uint64_t Random::LaunchSeed() {
    if (Global()) {
        return *Global();
    }
    if (!Drawn()) {
        Drawn() = SecureSeed();
    }
    return *Drawn();
}

uint64_t Random::SecureSeed() {
    // getentropy is getrandom natively and crypto.getRandomValues under Emscripten.
    uint64_t seed = 0;
    if (getentropy(&seed, sizeof seed) == 0) {
        return seed;
    }
    Log::Warning("The system has no secure random source; the clocks seed the game.");
    uint64_t x =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return SplitMix(x);
}

uint32_t Random::NextUInt() {
    // xoroshiro128+: small, fast and identical on every build.
    const uint64_t s0 = _state[0];
    uint64_t s1 = _state[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    _state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    _state[1] = Rotl(s1, 37);
    // The low bits of this generator are its weakest, so the upper half is returned.
    return static_cast<uint32_t>(result >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, as the span of two ints can overflow an int. For Range(-2, 3)
    // the span is 5, and a draw of 0x80000000 picks 2, giving 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and
    // never rounds to 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Divides by 2^24 - 1 so that the largest draw brings t to 1.
    const float t = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

// Rejects points of the enclosing square outside the disc, which keeps the density even; about 79%
// pass, so the number of draws varies by call.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        // Two draws in one argument list come in an order each compiler picks (gcc's last
        // argument first, clang's first); spelt out, every build draws y, then x.
        const float y = Value() * 2.0f - 1.0f;
        const float x = Value() * 2.0f - 1.0f;
        const Vector2 p(x, y);
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}
