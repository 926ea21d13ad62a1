// The platform's game services: sign-in of the local player, one leaderboard, achievements, and
// their system screens. Backends install a GameServicesBackend and deliver every result on the
// game's loop thread (a backend whose SDK answers elsewhere queues the answer for the loop).
// Without a backend the player is signed out and every request fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math.h"
#include "platform/font.h"

// How a backend that draws the services' screens itself (the desktop's stand-ins) makes them
// part of the game: the pop-up panel in the game's colors and font.
struct ServiceScreenLook {
    Color dimmer{0.0f, 0.0f, 0.0f, 0.7f};  // over the game, alpha included
    Color frame{1.0f, 1.0f, 1.0f, 1.0f};   // the panel's rim
    Color body{0.0f, 0.0f, 0.0f, 1.0f};    // the panel inside it
    Color title{1.0f, 1.0f, 1.0f, 1.0f};
    Color text{1.0f, 1.0f, 1.0f, 1.0f};    // the entries
    Color accent{1.0f, 1.0f, 1.0f, 1.0f};  // the best entry
    Color faint{0.5f, 0.5f, 0.5f, 1.0f};   // ranks, dates, the close hint
    Font* font = nullptr;                  // nullptr: the backend's own choice
};

class GameServicesBackend {
public:
    using ResultCallback = std::function<void(bool success)>;

    virtual ~GameServicesBackend() = default;
    // Starts the services client with its default configuration.
    virtual void InitializeClient() = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes the client the one the calls below reach.
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                             ResultCallback callback) = 0;
    // progress in percent: 100 unlocks.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                ResultCallback callback) = 0;
    // Backends whose screens are the system's own have no use for it.
    virtual void SetScreenLook(const ServiceScreenLook& /*look*/) {}
    // The score the player was shown for the game the next ReportScore ends, in the board's
    // units, rounded as the screen rounds it (the post itself truncates). A backend that keeps
    // its own board lists this one, so the board says what the player saw.
    virtual void SetShownScore(int64_t /*score*/) {}
    // Whether the last score posted ended the very game the stored snapshot holds: that game
    // reached its game over and is not to be continued. Only a backend that keeps its own
    // board can tell; the others say no.
    virtual bool PostedStoredGame() const { return false; }
};

struct GameServices {
    // nullptr goes back to the signed-out stand-in.
    static void Install(GameServicesBackend* backend);
    static GameServicesBackend& Backend();
};
