#include "game/GameSeed.h"

#include "engine/random.h"
#include "engine/startstate.h"

namespace {
std::optional<uint64_t> g_current;
std::optional<uint64_t> g_next;

[[maybe_unused]] const bool g_currentKept = StartState::Keep(g_current);
[[maybe_unused]] const bool g_nextKept = StartState::Keep(g_next);
}  // namespace

uint64_t GameSeed::Begin() {
    if (g_next) {
        g_current = g_next;
        g_next.reset();
    } else {
        g_current = g_current ? Following(*g_current) : First(Random::LaunchSeed());
    }
    return *g_current;
}

void GameSeed::Set_Next(uint64_t seed) {
    g_next = seed;
}

std::optional<uint64_t> GameSeed::_Current() {
    return g_current;
}

uint64_t GameSeed::Following(uint64_t seed) {
    return Random::Mix(seed, "NextGame");
}

// The launch seed itself: the game's streams have names no launch stream uses, and a launch's
// one game draws as it always has from that seed.
uint64_t GameSeed::First(uint64_t launchSeed) {
    return launchSeed;
}
