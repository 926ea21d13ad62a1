// The seed of each game. A game's random streams (the play manager's draws, the camera's
// shake, the interstitial draw at its end) are seeded from it when the game starts (a new
// game, a restart, a continue), so that a game is its seed, its frames and its inputs,
// whatever was played before it in the same launch. The first game of a launch takes its seed
// from the launch seed and each following game from the one before, so a launch with a given
// seed plays the same games; a seed handed in (a replay's, a server's ticket) takes the place
// of the next one.
#pragma once

#include <cstdint>
#include <optional>

class GameSeed {
public:
    // The seed of the game starting now, which becomes the current one.
    static uint64_t Begin();
    // The seed the next game to begin takes instead of the derived one; used once.
    static void Set_Next(uint64_t seed);
    // The seed of the game begun last; none before the first game of the launch.
    static std::optional<uint64_t> _Current();
    // The seed the game after one of `seed` plays with.
    static uint64_t Following(uint64_t seed);
    // The seed of a launch's first game.
    static uint64_t First(uint64_t launchSeed);
};
