// Game services on the online service: the player registers once (the token kept in the data
// folder), the next game's ticket is fetched ahead so that a game never waits for the network,
// and each game over posts the game's replay, which the service verifies before ranking it.
// Every score also goes to this device's leaderboard (LocalGameServices), which answers the
// game at once: the network's answers never reach the game, only the leaderboard screen.
// A post that fails is kept (the last PendingRuns::kKept) and sent again later with a growing
// pause, silently; a game played without a ticket (offline) stays on the local board only.
// OnlineGameServices_Board.cpp shows the online boards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/gameservices.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/OnlineText.h"
#include "platform/sdl/PendingRuns.h"
#include "platform/sdl/ServicePlayerFile.h"

struct ServiceTicket {
    std::string ticket;
    uint64_t seed = 0;
    std::string expires;  // as the service wrote it
};

class OnlineGameServices : public GameServicesBackend {
public:
    // The ended game's replay, as the service verifies it; none when there is none (the score
    // then stays on this device's leaderboard).
    using ReplayProvider = std::function<std::optional<std::vector<uint8_t>>()>;
    // Seconds on a steady clock: when to try again.
    using Clock = std::function<double()>;
    enum class Board { AllTime, Today, ThisWeek };
    static constexpr int kTopRows = 10;
    static constexpr int kNeighbours = 2;  // either side of the player

    // `serviceUrl`: the service's address without a trailing "/", as ServiceAddress gives it.
    OnlineGameServices(LocalGameServices& local, HttpClient& http, std::string serviceUrl,
                       const std::string& dataDirectory, SystemLanguage language,
                       Clock clock = SteadySeconds);

    void SetReplayProvider(ReplayProvider provider) { _replays = std::move(provider); }
    // The ticket of the game about to start, whose seed the game plays: the game is then posted
    // at its game over. None while no ticket is at hand (offline): that game stays local.
    std::optional<ServiceTicket> ClaimTicket();
    // Once a frame on the loop thread: the network's answers, then what is due again.
    void Poll();

    void InitializeClient() override {}
    void SetDebugLogEnabled(bool /*enabled*/) override {}
    void Activate() override {}
    void SignOut() override { _local.SignOut(); }
    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return _local.IsAuthenticated(); }
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override { _local.ShowAchievementsUI(); }
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     ResultCallback callback) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        ResultCallback callback) override {
        _local.ReportProgress(achievementId, progress, callback);
    }
    void SetScreenLook(const ServiceScreenLook& look) override { _local.SetScreenLook(look); }

    const std::optional<ServicePlayer>& player() const { return _player; }
    const std::optional<ServiceTicket>& nextTicket() const { return _nextTicket; }
    const PendingRuns& pending() const { return _pending; }
    // Runs posted and not yet verified or refused: their ids and the scores they claim.
    struct CheckingRun {
        std::string run;
        int64_t score = 0;
    };
    const std::vector<CheckingRun>& checking() const { return _checking; }

    static double SteadySeconds();
    // The path of a board's call ("all", "day", "week").
    static const char* BoardName(Board board);
    // A score from the service as the game-over screen shows it: two decimals. None when it
    // is not a plain decimal number.
    static std::optional<std::string> ScoreText(const std::string& number);

private:
    HttpRequest Request(const char* method, const std::string& path) const;
    void Register();
    void FetchTicket();
    void SendNextRun();
    bool DueAgain(double at) const { return _clock() >= at; }

    // OnlineGameServices_Board.cpp
    void ChooseBoard(size_t tab);
    void FetchBoard();
    void ShowBoard();
    void ShowLocalBoard(const char* why);

    LocalGameServices& _local;
    HttpClient& _http;
    std::string _url;
    SystemLanguage _language;
    const OnlineText& _text;
    Clock _clock;
    ReplayProvider _replays;
    ServicePlayerFile _playerFile;
    std::optional<ServicePlayer> _player;
    PendingRuns _pending;

    // Each request kind has at most one in flight, and a pause after a failure.
    bool _registering = false;
    int _registerFailures = 0;
    double _registerAgainAt = 0.0;
    bool _ticketing = false;
    int _ticketFailures = 0;
    double _ticketAgainAt = 0.0;
    bool _sending = false;
    std::optional<ServiceTicket> _nextTicket;
    std::optional<ServiceTicket> _gameTicket;  // claimed by the game in progress
    std::vector<CheckingRun> _checking;

    // The board screen: which board, what the latest answers said, and a count that tells a
    // late answer for a board no longer shown from a current one.
    struct BoardRow {
        int64_t rank = 0;
        std::string player;
        std::string name;
        std::string score;
        std::string run;
    };
    Board _board = Board::AllTime;
    uint64_t _boardAsk = 0;
    int _boardAnswersDue = 0;
    bool _boardFailed = false;
    std::vector<BoardRow> _top;
    std::vector<BoardRow> _around;
};
